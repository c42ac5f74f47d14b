// SPDX-License-Identifier: GPL-3.0-or-later
// Questions with very many answers: only what is drawn is laid out, each row is measured
// once when first needed, and a question past what the list may hold is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>

#include "tests/support/qt/RecordingLinks.h"
#include "ui/htmllist/HtmlListBox.h"
#include "ui/htmllist/HtmlListDocument.h"
#include "ui/htmllist/HtmlListModel.h"

namespace vorpex::ui {
namespace {

class HtmlListVolumeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(13);
        list.setFont(font);
        list.resize(536, 298);  // the main window's list at its default size
    }

    const HtmlListModel& Model() const { return *qobject_cast<HtmlListModel*>(list.model()); }
    int MeasuredRows() const {
        int measured = 0;
        for (int row = 0; row < list.Count(); ++row) measured += Model().IsMeasured(row) ? 1 : 0;
        return measured;
    }
    void ShowAndDraw() {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        (void)list.viewport()->grab();
    }
    // Every row the viewport shows is measured and as tall as the view has it.
    void ExpectDrawnRowsMeasured() {
        const QRect shown = list.viewport()->rect();
        for (int row = 0; row < list.Count(); ++row) {
            const QRect rect = list.visualRect(list.IndexOf(row));
            if (!rect.intersects(shown)) continue;
            EXPECT_TRUE(Model().IsMeasured(row)) << row;
            EXPECT_EQ(rect.height(), list.RowHeight(row)) << row;
        }
    }

    vorpex::testing::RecordingLinks links;
    HtmlListBox list{links};
};

TEST_F(HtmlListVolumeTest, OnlyTheRowsDrawnAreLaidOut) {
    // Each used to keep a laid-out document of its own: 1.5 GB for 100,000 of these.
    for (int i = 0; i < 100000; ++i) {
        list.AddItem(i % 2 ? QStringLiteral("<b>%1</b> ответ").arg(i)
                           : QStringLiteral("%1 ответ ").arg(i).repeated(6));
    }
    ShowAndDraw();
    EXPECT_EQ(list.Count(), 100000);
    EXPECT_GT(MeasuredRows(), 5);
    EXPECT_LT(MeasuredRows(), 100);
    ExpectDrawnRowsMeasured();
    EXPECT_EQ(list.Item(99999), QStringLiteral("<b>99999</b> ответ"));
    EXPECT_EQ(list.PlainText(99999), QStringLiteral("99999 ответ"));
}

TEST_F(HtmlListVolumeTest, RowsAddedWhileHiddenAreMeasuredOnlyOnceShown) {
    for (int i = 0; i < 2000; ++i) list.AddItem(QStringLiteral("ответ %1").arg(i));
    QApplication::processEvents();
    EXPECT_EQ(MeasuredRows(), 0);
    ShowAndDraw();
    const int drawn = MeasuredRows();
    EXPECT_GT(drawn, 5);
    EXPECT_LT(drawn, 100);
    // Asked for, a row far down is measured then and keeps that height.
    EXPECT_FALSE(Model().IsMeasured(1500));
    const int height = list.RowHeight(1500);
    EXPECT_TRUE(Model().IsMeasured(1500));
    EXPECT_EQ(MeasuredRows(), drawn + 1);
    EXPECT_EQ(list.RowHeight(1500), height);
}

TEST_F(HtmlListVolumeTest, KeysReachTheLastAnswerWholeThoughRowsWereGuessed) {
    // Guessed as one line each, they wrap onto three: the view settles as they are drawn.
    const QString words = QStringLiteral(" запись журнала: соединение закрыто сервером,");
    for (int i = 0; i < 5000; ++i) list.AddItem(QString::number(i) + words.repeated(i % 3 + 1));
    ShowAndDraw();
    list.setFocus();
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End}) {
        QTest::keyClick(&list, key);
        (void)list.viewport()->grab();
        ExpectDrawnRowsMeasured();
    }
    const QRect last = list.visualRect(list.IndexOf(4999));
    EXPECT_TRUE(list.viewport()->rect().contains(last)) << last.top() << " " << last.bottom();
    EXPECT_EQ(list.CurrentRow(), 4999);
    QTest::keyClick(&list, Qt::Key_Home);
    (void)list.viewport()->grab();
    EXPECT_EQ(list.visualRect(list.IndexOf(0)).top(), 0);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
}

TEST_F(HtmlListVolumeTest, TypeAheadFindsMarkupAnswersByTheirWords) {
    for (int i = 0; i < 100000; ++i) list.AddItem(QStringLiteral("<b>%1</b> ответ").arg(i));
    ShowAndDraw();
    list.setFocus();
    QTest::keyClicks(&list, QStringLiteral("77777"));
    EXPECT_EQ(list.currentIndex().row(), 77777);
}

TEST(HtmlListRoughTextTest, MatchesTheDocumentForSimpleMarkup) {
    for (const char* markup :
         {"<b>1</b> ответ", "a &amp; b &lt;c&gt; &quot;d&quot;", "<font color=\"red\">x</font> y",
          "<i>x</i><u>y</u>", "x&nbsp;y", "<a href=\"http://e.org\">link</a> text"}) {
        const QString text = QString::fromUtf8(markup);
        EXPECT_EQ(RoughPlainText(text), HtmlListDocument::PlainTextOf(text)) << markup;
    }
}

TEST(HtmlListQuestionLimitsTest, AnswersPastTheLimitsAreRefusedAndThoseBeforeKept) {
    struct Case {
        HtmlListQuestionLimits limits;
        int accepted = 0;
    };
    // Answers of 5 characters: the rows or the characters run out first.
    for (const Case& c : {Case{{3, 1000}, 3}, Case{{1000, 12}, 2}, Case{{1000, 15}, 3}}) {
        HtmlListModel model(nullptr, c.limits);
        HtmlListGeometry geometry{QFont(), 100, 100, 100, 10};
        int added = 0;
        try {
            for (; added < 10; ++added) model.Append(QStringLiteral("abcde"), geometry);
        } catch (const std::length_error& refused) {
            EXPECT_STREQ(refused.what(), "Too many answers in one question to show");
        }
        EXPECT_EQ(added, c.accepted);
        model.Commit();
        EXPECT_EQ(model.rowCount(), c.accepted);
        EXPECT_EQ(model.Markup(c.accepted - 1), QStringLiteral("abcde"));
    }
}

}  // namespace
}  // namespace vorpex::ui
