// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/Printers.h"
#include "ui/Fonts.h"
#include "ui/QuestionLabel.h"

namespace vorpex::ui {
namespace {

TEST(QuestionLabel, MnemonicMarksAreDroppedFromWhatIsSeen) {
    struct Case {
        QString written;
        QString seen;
    };
    const Case cases[] = {
        {"&File", "File"},
        {"Tom && Jerry", "Tom & Jerry"},
        {"a&", "a"},
        {"&&&x", "&x"},
        {"no marks", "no marks"},
        {"", ""},
        {"&&", "&"},
        {"a&&&&b", "a&&b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestionLabel::WithoutMnemonics(c.written), c.seen) << c.written.toStdString();
    }
}

class QuestionLabelLook : public ::testing::Test {
  protected:
    void SetUp() override { vorpex::testing::App(); }

    template <typename Label>
    QImage Draw(Label& label) {
        label.setFont(PixelFont(QStringLiteral("Verdana"), 13, true));
        label.resize(360, 90);
        return label.grab().toImage();
    }

    QImage DrawQuestion(const QString& text) {
        QuestionLabel label;
        label.SetText(text);
        return Draw(label);
    }

    // What the text looks like drawn as it stands, without mnemonic handling.
    QImage DrawPlain(const QString& text) {
        QLabel label(text);
        label.setTextFormat(Qt::PlainText);
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return Draw(label);
    }

    // First and last pixel rows with any ink.
    static std::pair<int, int> InkRows(const QImage& image) {
        const QRgb background = image.pixel(image.width() - 1, 0);
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
            }
        }
        return {first, last};
    }
};

TEST_F(QuestionLabelLook, DoubleMarkShowsOneAmpersandAndATrailingMarkShowsNothing) {
    EXPECT_EQ(DrawQuestion("Tom && Jerry"), DrawPlain("Tom & Jerry"));
    EXPECT_EQ(DrawQuestion("Question&"), DrawPlain("Question"));
}

TEST_F(QuestionLabelLook, ASingleMarkUnderlinesTheNextCharacterInsteadOfShowing) {
    const QImage marked = DrawQuestion("&Question");
    EXPECT_NE(marked, DrawPlain("Question"));  // the underline
    EXPECT_NE(marked, DrawPlain("&Question"));
}

TEST_F(QuestionLabelLook, TextIsCentredVertically) {
    const QImage image = DrawQuestion("Short question");
    const auto [first, last] = InkRows(image);
    ASSERT_GE(first, 0);
    const int above = first;
    const int below = image.height() - 1 - last;
    EXPECT_NEAR(above, below, 4);
}

TEST_F(QuestionLabelLook, ATooTallQuestionLosesItsFirstAndLastLinesAlike) {
    QString lines;
    for (int i = 0; i < 12; ++i) lines += QStringLiteral("line%1 ").arg(i);
    QuestionLabel label;
    label.SetText(lines);
    label.setFont(PixelFont(QStringLiteral("Verdana"), 13, true));
    label.resize(60, 90);  // one word per line: far taller than 90
    const QImage image = label.grab().toImage();
    const auto [first, last] = InkRows(image);
    // Ink right to both edges: neither the top nor the bottom is left blank.
    EXPECT_LE(first, 2);
    EXPECT_GE(last, image.height() - 3);
}

TEST_F(QuestionLabelLook, ATooTallQuestionIsCutEquallyAboveAndBelow) {
    QString words;
    for (int i = 0; i < 12; ++i) words += QStringLiteral("line%1 ").arg(i);
    QuestionLabel header, tall;
    for (QuestionLabel* label : {&header, &tall}) {
        label->SetText(words);
        label->setFont(PixelFont(QStringLiteral("Verdana"), 13, true));
    }
    header.resize(60, 90);  // one word a line: far taller than 90
    tall.resize(60, 400);   // room for all of it
    const QImage cut = header.grab().toImage();
    const QImage whole = tall.grab().toImage();
    // Centred, the header shows the middle band of the whole text; top-aligned, it would
    // show the first lines.
    const int middle = (whole.height() - cut.height()) / 2;
    bool matched = false;
    for (int shift = -1; shift <= 1 && !matched; ++shift) {
        matched = whole.copy(0, middle + shift, cut.width(), cut.height()) == cut;
    }
    EXPECT_TRUE(matched);
}

// Qt keeps a second, rich-text copy of a focusable label's text; this one draws itself.
TEST(QuestionLabel, IsNoTabStopAndBuildsNoTextDocument) {
    testing::App();
    QWidget window;
    auto* label = new QuestionLabel(&window);
    label->SetText("First question?");
    window.show();
    label->SetText("Second question?");
    EXPECT_TRUE(label->findChildren<QObject*>().isEmpty());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(label->text(), QStringLiteral("Second question?"));
}

TEST(QuestionLabel, ScreenReadersGetTheSeenText) {
    vorpex::testing::App();
    QuestionLabel label;
    label.SetText("&What is 2 && 2?");
    EXPECT_EQ(label.accessibleName(), QStringLiteral("What is 2 & 2?"));
}

}  // namespace
}  // namespace vorpex::ui
