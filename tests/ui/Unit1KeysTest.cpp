// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard, and its link picture.
#include <QTest>

#include "tests/ui/MainWindowFixture.h"
#include "ui/BuildSettings.h"
#include "ui/LinkLabel.h"
#include "ui/OpenTestDialog.h"
#include "ui/PictureButton.h"

namespace vorpex::ui::testing {
namespace {

using KeysTest = MainWindowTest;

// The reply is queued before the key press because the dialog opens during it. The title is read
// while the dialog is up, and the click on Label8 then closes it.
TEST_F(KeysTest, FocusStartsOnAboutSoEnterOpensIt) {
    Create();
    EXPECT_EQ(QApplication::focusWidget(), &AboutButton());
    QString opened;
    driver.Then([&](QWidget& dialog) {
        opened = dialog.windowTitle();
        QTest::mouseClick(&Find<LinkLabel>(dialog, "Label8"), Qt::LeftButton);
    });
    PressKey(Qt::Key_Return);
    EXPECT_EQ(opened, QStringLiteral("О программе..."));
}

TEST_F(KeysTest, TabGoesRoundAboutNewTestNextAnswersAndNothingElse) {
    Create();
    // Next is disabled until a test is loaded, and Tab passes over disabled controls.
    LoadTest(kTwoQuestions);
    AboutButton().setFocus();
    const QWidget* forward[] = {&NewTestButton(), &NextButton(), &Answers(), &AboutButton()};
    for (const QWidget* next : forward) {
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // The forward round has ended on About, so the way back starts there and meets the same
    // controls in reverse.
    const QWidget* backward[] = {&Answers(), &NextButton(), &NewTestButton(), &AboutButton()};
    for (const QWidget* next : backward) {
        PressKey(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(KeysTest, EnterOnTheAnswersPressesNext) {
    Create();
    LoadTest(kTwoQuestions);
    Pick(1);
    ASSERT_EQ(QApplication::focusWidget(), &Answers());
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Question(), QStringLiteral("Какое число простое?"));
    EXPECT_EQ(form->Run().RightCount(), 1);
    Pick(0);
    // From row 0 the Down key moves to row 1, so the answer given is the keyboard's and not the
    // one set by Pick.
    PressKey(Qt::Key_Down);  // the keyboard picks an answer too: "9", wrong
    ASSERT_EQ(Answers().CurrentRow(), 1);
    // The wrong answer brings up a dialog even on the last question; its button has to be pressed
    // before the results page can be checked.
    driver.Then([](QWidget& dialog) { Press(Find<QPushButton>(dialog, "Button1")); });
    // Qt has separate codes for the two Enter keys, so each needs its own press.
    PressKey(Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(form->Run().RightCount(), 1);
}

TEST_F(KeysTest, EnterPressesTheFocusedButtonRatherThanNext) {
    Create();
    LoadTest(kTwoQuestions);
    NewTestButton().setFocus();
    bool fileDialog = false;
    driver.Then([&](QWidget& dialog) {
        fileDialog = qobject_cast<OpenTestDialog*>(&dialog) != nullptr;
        // Rejecting the dialog leaves the loaded test in place, so the question index below still
        // tells whether Next was pressed.
        static_cast<QDialog&>(dialog).reject();
    });
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(fileDialog);
    EXPECT_EQ(form->Run().QuestionIndex(), 1);  // Next was not pressed
}

TEST_F(KeysTest, TheDefaultFrameSitsOnTheButtonEnterWouldPress) {
    Create();
    LoadTest(kTwoQuestions);
    QPushButton* buttons[] = {&AboutButton(), &NewTestButton(), &NextButton()};
    // Lists every framed button, so two frames at once would give "NewTest,Next" and fail the
    // comparison.
    auto framed = [&] {
        QStringList names;
        for (const QPushButton* button : buttons) {
            if (button->isDefault()) names << button->objectName();
        }
        return names.join(u',').toStdString();
    };
    EXPECT_EQ(framed(), "Button2");  // the focus starts there
    NewTestButton().setFocus();
    EXPECT_EQ(framed(), "NewTest");
    // No button has the focus now, so the frame falls to Next.
    Pick(0);  // the answers list: Enter presses "Следующий >>"
    EXPECT_EQ(framed(), "Next");
    AboutButton().setFocus();
    EXPECT_EQ(framed(), "Button2");
}

TEST_F(KeysTest, EnterDoesNothingWhileNextIsDisabled) {
    Create();
    Answers().setFocus();  // no button has the focus
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Question(), QStringLiteral("Откройте файл теста!"));
}

TEST_F(KeysTest, TheHeaderPictureOpensTheMakersPageAndLeavesTheFocusWhereItWas) {
    Create();
    LoadTest(kTwoQuestions);
    // Puts the focus on the answers list, so that a picture that took it on a click would be
    // noticed below.
    Pick(0);
    Press(Control<PictureButton>("Image3"));
    EXPECT_EQ(links.opened, std::vector<QString>{QString::fromUtf8(build::kMakerUrl)});
    EXPECT_EQ(QApplication::focusWidget(), &Answers());
}

}  // namespace
}  // namespace vorpex::ui::testing
