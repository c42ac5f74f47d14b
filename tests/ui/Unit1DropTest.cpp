// SPDX-License-Identifier: GPL-3.0-or-later
// A file dragged onto the main window: a test opens as "Новый тест" opens one, anything
// else is refused without a word.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "tests/ui/MainWindowFixture.h"

namespace vorpex::ui::testing {
namespace {

// Sends made-up drag-enter and drop events to the main window and checks what it does with them.
// Drop delivers the pair and tells whether the file was taken; Files wraps the dragged paths. A
// test that expects nothing to change takes a snapshot with Take before the drop and compares it
// afterwards. A reply to the question box must be queued on driver before Drop, because the box
// comes up while Drop is still running.
const QString kOther = QStringLiteral("Другой?\r\nда+\r\nнет\r\n");

class DropTest : public MainWindowTest {
  protected:
    // The events keep only a pointer to this data, so it must outlive Drop. In Drop(*Files(...))
    // the temporary lives to the end of the full expression, which covers the wait inside Drop.
    static std::unique_ptr<QMimeData> Files(const QStringList& paths) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return data;
    }

    // Dragged over the window and let go, as a user does; whether it was taken.
    bool Drop(const QMimeData& data) {
        const QPoint at = form->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        // As in a real drag, a window that does not accept the enter event gets no drop, so a
        // refusal shows here already.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        // The test opens once the drop has ended.
        QTest::qWait(50);
        return drop.isAccepted();
    }

    // The cast is unchecked and button() returns null for a button the box lacks, so pass a
    // QMessageBox that has this button.
    static void Answer(QWidget& dialog, QMessageBox::StandardButton button) {
        static_cast<QMessageBox&>(dialog).button(button)->click();
    }
};

TEST_F(DropTest, ATestOpensAtOnceWhileNoTestIsUnderWay) {
    Create();
    LoadTest(kThreeQuestions);  // the first question: nothing to abandon yet
    // The capital extension checks that the file name is matched whatever its case.
    const QString other = WriteTest(QStringLiteral("other.TST"), kOther);
    EXPECT_TRUE(Drop(*Files({other})));
    EXPECT_EQ(Question(), QStringLiteral("Другой?"));
    // Opening a test also moves the working directory. Both sides are made canonical so that a
    // folder reached through a symbolic link still compares equal.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(),
              QDir(files.PathOf(QString())).canonicalPath());
    EXPECT_TRUE(driver.AllHandled());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
}

TEST_F(DropTest, UnderWayTheQuestionComesFirst) {
    Create();
    LoadTest(kThreeQuestions);
    Pick(0);
    Press(NextButton());  // the second question: a test under way
    const QString other = WriteTest(QStringLiteral("other.tst"), kOther);
    const Shown before = Take();

    QString asked;
    driver.Then([&](QWidget& box) {
        asked = static_cast<QMessageBox&>(box).text();
        Answer(box, QMessageBox::No);
    });
    // True although the answer is No: the result tells that the window took the file, not that the
    // test was opened.
    EXPECT_TRUE(Drop(*Files({other})));
    EXPECT_TRUE(driver.AllHandled());
    EXPECT_EQ(asked, QStringLiteral("Вы хотите прервать текущий тест и начать новый?"));
    EXPECT_EQ(Take(), before);

    driver.Then([](QWidget& box) { Answer(box, QMessageBox::Yes); });
    EXPECT_TRUE(Drop(*Files({other})));
    EXPECT_TRUE(driver.AllHandled());
    EXPECT_EQ(Question(), QStringLiteral("Другой?"));
}

TEST_F(DropTest, AnythingElseIsRefusedWithoutAMessage) {
    Create();
    LoadTest(kThreeQuestions);
    const QString test = WriteTest(QStringLiteral("a.tst"), kOther);
    // Same content as a.tst, so only the name can be the reason for refusing it.
    const QString text = WriteTest(QStringLiteral("notes.txt"), kOther);
    // Asserted, because a folder that was not made would be refused as a missing path and prove
    // nothing about folders.
    ASSERT_TRUE(QDir().mkpath(files.PathOf(QStringLiteral("folder.tst"))));
    const Shown before = Take();

    auto web = std::make_unique<QMimeData>();
    web->setUrls({QUrl(QStringLiteral("https://example.com/a.tst"))});
    auto plain = std::make_unique<QMimeData>();
    plain->setText(test);
    const struct {
        const char* what;
        std::unique_ptr<QMimeData> data;
    } cases[] = {
        {"not a test", Files({text})},
        {"two tests", Files({test, test})},
        {"a folder named like a test", Files({files.PathOf(QStringLiteral("folder.tst"))})},
        {"a web address", std::move(web)},
        {"the name as text", std::move(plain)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Drop(*c.data));
        EXPECT_EQ(Take(), before);
    }
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
}

TEST_F(DropTest, OnTheLastQuestionATestIsRefusedAsTheButtonIs) {
    Create();
    // One question only, so the first is also the last and the button is already disabled.
    LoadTest(QStringLiteral("Only\r\nyes+"));
    ASSERT_FALSE(NewTestButton().isEnabled());
    const Shown before = Take();
    EXPECT_FALSE(Drop(*Files({WriteTest(QStringLiteral("other.tst"), kOther)})));
    EXPECT_EQ(Take(), before);
}

}  // namespace
}  // namespace vorpex::ui::testing
