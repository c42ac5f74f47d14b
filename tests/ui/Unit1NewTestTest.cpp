// SPDX-License-Identifier: GPL-3.0-or-later
// "Новый тест": the question before abandoning a run, the open dialog, failed loads.
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/ui/MainWindowFixture.h"
#include "ui/OpenTestDialog.h"

namespace vorpex::ui::testing {
namespace {

class NewTestTest : public MainWindowTest {
  protected:
    static void Choose(QWidget& dialog, const QString& path) {
        // Typed in, as a user would: the name box has the focus.
        Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    }
    static void Cancel(QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }
    static void Answer(QWidget& dialog, QMessageBox::StandardButton button) {
        static_cast<QMessageBox&>(dialog).button(button)->click();
    }

    // "Новый тест" brings the open dialog at once, and cancelling it changes nothing.
    void ExpectOpenDialogAtOnceThatCancelsCleanly() {
        const Shown before = Take();
        bool fileDialog = false;
        driver.Then([&](QWidget& dialog) {
            fileDialog = qobject_cast<OpenTestDialog*>(&dialog) != nullptr;
            Cancel(dialog);
        });
        Press(NewTestButton());
        EXPECT_TRUE(fileDialog);
        EXPECT_EQ(Take(), before);
    }

    void ToSecondQuestion() {
        LoadTest(kThreeQuestions);
        Pick(0);
        Press(NextButton());
        ASSERT_EQ(form->Run().QuestionIndex(), 2);
    }
};

TEST_F(NewTestTest, OnTheFirstQuestionTheOpenDialogComesAtOnceAndCancelChangesNothing) {
    Create();
    LoadTest(kThreeQuestions);
    ExpectOpenDialogAtOnceThatCancelsCleanly();
}

TEST_F(NewTestTest, FromTheSecondQuestionItAsksFirstWithAnOwnerlessYesNoBox) {
    Create();
    ToSecondQuestion();
    const Shown before = Take();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    bool owned = true, blocksMainWindow = true;
    driver.Then([&](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        byDefault = box.standardButton(box.defaultButton());
        owned = box.parentWidget() != nullptr;
        blocksMainWindow = box.isModal() || QApplication::activeModalWidget() != nullptr;
        Answer(dialog, QMessageBox::No);
    });
    Press(NewTestButton());

    EXPECT_EQ(title, QStringLiteral("Новый тест!"));
    EXPECT_EQ(text, QStringLiteral("Вы хотите прервать текущий тест и начать новый?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(byDefault, QMessageBox::Yes);
    EXPECT_FALSE(owned);
    EXPECT_FALSE(blocksMainWindow);
    EXPECT_EQ(Take(), before);  // No: the run goes on untouched
}

TEST_F(NewTestTest, YesThenAFileStartsTheNewTest) {
    Create();
    ToSecondQuestion();
    const QString other = WriteTest(QStringLiteral("other.tst"), kTwoQuestions);
    driver.Then([](QWidget& box) { Answer(box, QMessageBox::Yes); }).Then([&](QWidget& dialog) {
        Choose(dialog, other);
    });
    Press(NewTestButton());
    EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
    EXPECT_EQ(Status(), QStringLiteral("Текущий результат: вопрос 1 из 2, ответов 0"));
    EXPECT_EQ(form->Run().QuestionIndex(), 1);
}

TEST_F(NewTestTest, YesThenCancelLeavesTheRunAsItWas) {
    Create();
    ToSecondQuestion();
    const Shown before = Take();
    driver.Then([](QWidget& box) { Answer(box, QMessageBox::Yes); }).Then(Cancel);
    Press(NewTestButton());
    EXPECT_EQ(Take(), before);
}

TEST_F(NewTestTest, WalkingToTheLastQuestionWhileAskedCancelsTheCommand) {
    // The main window stays usable under the question; on the last question "Новый тест"
    // cannot be pressed, so a late Yes must not load (the load would end the new pass
    // at once).
    Create("/not");
    ToSecondQuestion();
    const QString other = WriteTest(QStringLiteral("other.tst"), kTwoQuestions);
    driver.Then([&](QWidget& box) {
        Pick(0);
        Press(NextButton());  // reaches the main window: it is not blocked
        Answer(box, QMessageBox::Yes);
    });
    Press(NewTestButton());
    EXPECT_EQ(Question(), QStringLiteral("Третий?"));
    EXPECT_FALSE(NewTestButton().isEnabled());
    EXPECT_EQ(Page(), 0);
    Pick(0);
    Press(NextButton());
    EXPECT_EQ(Value("LabelCount"), QStringLiteral("3"));
    EXPECT_EQ(Value("LabelOtvet"), QStringLiteral("3"));
}

TEST_F(NewTestTest, ClosingTheMainWindowWhileAskedEndsTheProgramAsIfNo) {
    Create();
    ToSecondQuestion();
    const Shown before = Take();
    // The program ends when no window of it is left on screen.
    QStringList leftOnScreen;
    driver.Then([&](QWidget& box) {
        ASSERT_TRUE(form->close());
        QTimer::singleShot(100, &box, [&box, &leftOnScreen] {
            for (const QWindow* window : QGuiApplication::topLevelWindows()) {
                if (window->isVisible()) leftOnScreen << window->title();
            }
            // Were it left open, answer it so the test ends.
            if (box.isVisible()) Answer(box, QMessageBox::No);
        });
    });
    Press(NewTestButton());

    EXPECT_TRUE(leftOnScreen.isEmpty()) << leftOnScreen.join(", ").toStdString();
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
    EXPECT_EQ(Take(), before);  // nothing was loaded
}

TEST_F(NewTestTest, OnTheResultsPageTheOpenDialogComesAtOnce) {
    Create("/not");
    LoadTest(QStringLiteral("Only\r\nyes+"));
    EXPECT_FALSE(NewTestButton().isEnabled());  // a one-question test starts on its last
    Press(NextButton());
    ASSERT_EQ(Page(), 1);
    ExpectOpenDialogAtOnceThatCancelsCleanly();
}

TEST_F(NewTestTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    Create();
    LoadTest(kThreeQuestions);
    Pick(0);
    const Shown before = Take();

    // The folder the user is in stays: nothing was opened from the file's.
    const QString elsewhere = QDir(QDir::tempPath()).canonicalPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere));
    const QString missing = files.PathOf(QStringLiteral("missing.tst"));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    driver.Then([&](QWidget& dialog) { Choose(dialog, missing); }).Then([&](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        title = box.windowTitle();
        text = SeenText(box);
        icon = box.icon();
        Answer(dialog, QMessageBox::Ok);
    });
    Press(NewTestButton());

    EXPECT_EQ(text, QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(missing) + u'.');
    EXPECT_EQ(title, QStringLiteral("Универсальный ворпекс!"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), elsewhere);
}

}  // namespace
}  // namespace vorpex::ui::testing
