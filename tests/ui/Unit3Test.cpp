// SPDX-License-Identifier: GPL-3.0-or-later
// The wrong-answer dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/DialogDriver.h"
#include "tests/support/qt/Find.h"
#include "tests/support/qt/Printers.h"
#include "tests/support/qt/RecordingLinks.h"
#include "ui/Unit3.h"
#include "ui/htmllist/HtmlListBox.h"

namespace vorpex::ui {
namespace {

using vorpex::testing::App;
using vorpex::testing::DialogDriver;
using vorpex::testing::Find;
using vorpex::testing::RecordingLinks;

class WrongAnswerTest : public ::testing::Test {
  protected:
    // The owner gets a fixed place and size so that the dialog's centring over it can be measured.
    void SetUp() override {
        App();
        owner.setGeometry(100, 80, 552, 475);
        owner.show();
        (void)wrong.List();  // builds the controls, as the first wrong answer does
    }
    // Runs after each test, so the driver must also report everything handled, and nothing
    // unexpected, in tests that queue no step.
    void TearDown() override {
        EXPECT_TRUE(driver.AllHandled());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    HtmlListBox& List() { return Find<HtmlListBox>(wrong, "ListBox1"); }
    QPushButton& Button() { return Find<QPushButton>(wrong, "Button1"); }

    QApplication& app = App();  // before any widget
    RecordingLinks links;
    QWidget owner;
    // Declared after owner, so it is destroyed first: a QWidget deletes the children it still has,
    // which must not happen to a member of this class.
    TForm3 wrong{links, &owner};
    DialogDriver driver;
};

TEST_F(WrongAnswerTest, ShowsTheRightAnswerUnderItsCaption) {
    EXPECT_EQ(wrong.windowTitle(), QStringLiteral("Ошибка выбора!"));
    EXPECT_EQ(wrong.size(), QSize(416, 202));
    EXPECT_EQ(wrong.minimumSize(), wrong.maximumSize());
    auto& caption = Find<QLabel>(wrong, "Label1");
    EXPECT_EQ(caption.text(), QStringLiteral("Выбранный ответ неверный, правильный вариант:"));
    EXPECT_EQ(caption.pos(), QPoint(16, 16));
    EXPECT_TRUE(caption.font().bold());
    EXPECT_EQ(caption.font().pixelSize(), 13);
    EXPECT_LE(caption.geometry().right(), 416);
    // The list and the button end at the same right edge: 13 + 388 and 296 + 105 are both 401.
    EXPECT_EQ(List().geometry(), QRect(13, 64, 388, 89));
    EXPECT_EQ(Button().text(), QStringLiteral("Продолжить >>>"));
    EXPECT_EQ(Button().geometry(), QRect(296, 166, 105, 25));
}

TEST_F(WrongAnswerTest, ARightAnswerTooLongForTheListIsCutAtItsHeight) {
    QString longAnswer;
    for (int i = 0; i < 60; ++i) longAnswer += QStringLiteral("слово ");
    wrong.List().AddItem(longAnswer);
    // The text counts at most the list's inner height; the row adds its 4-pixel padding.
    EXPECT_LE(List().RowHeight(0), List().height() - 2 * List().frameWidth() + 4);
    // With a frame 1 pixel wide the limit above is 89 - 2 + 4 = 91, so the row must be from 61 to
    // 91 pixels high.
    EXPECT_GT(List().RowHeight(0), 60);  // but it does get the room there is
    // Adding an item selects nothing.
    EXPECT_EQ(List().CurrentRow(), -1);
}

TEST_F(WrongAnswerTest, EscLeavesItOpenAndEnterOnTheButtonClosesIt) {
    QWidget* focused = nullptr;
    bool openAfterEsc = false;
    // The step has to be queued before ShowModal(), which returns only after the step has closed
    // the dialog.
    driver.Then([&](QWidget& dialog) {
        (void)QTest::qWaitForWindowActive(&dialog);  // the focus follows activation
        focused = QApplication::focusWidget();
        QTest::keyClick(focused, Qt::Key_Escape);
        openAfterEsc = dialog.isVisible();
        // If Esc did close the dialog, the next key would go to another window's widget or to
        // none, so the step ends and the checks report it.
        if (!openAfterEsc) return;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    wrong.ShowModal(owner);
    EXPECT_EQ(focused, &Button());  // the button has the focus at the first opening
    EXPECT_TRUE(openAfterEsc);
    EXPECT_FALSE(wrong.isVisible());
    // Accepted shows that the button closed it: QDialog's own handling of Esc or of the close box
    // gives Rejected.
    EXPECT_EQ(wrong.result(), QDialog::Accepted);
}

TEST_F(WrongAnswerTest, EnterOnTheListLeavesItOpen) {
    bool openAfterEnter = false;
    driver.Then([&](QWidget& dialog) {
        List().setFocus();
        QTest::keyClick(&List(), Qt::Key_Return);
        openAfterEnter = dialog.isVisible();
        // Closes the dialog whatever Enter did, so that a failed check is reported instead of
        // ShowModal() waiting on.
        Button().click();
    });
    wrong.ShowModal(owner);
    EXPECT_TRUE(openAfterEnter);  // the button is not the dialog's default
}

TEST_F(WrongAnswerTest, SpaceOnTheButtonClosesIt) {
    driver.Then([](QWidget& dialog) {
        (void)QTest::qWaitForWindowActive(&dialog);
        // The key goes to whatever has the focus, which at a first opening is the button; a
        // QPushButton is clicked by Space without being a default button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    wrong.ShowModal(owner);
    EXPECT_FALSE(wrong.isVisible());
}

TEST_F(WrongAnswerTest, ItKeepsTheFocusAndThePlaceItWasLeftWith) {
    QPoint firstCentre, ownerCentre, second;
    QWidget* focusedAgain = nullptr;
    driver
        .Then([&](QWidget& dialog) {
            // The dialog gives its button the focus when it becomes active; move it after that.
            (void)QTest::qWaitForWindowActive(&dialog);
            firstCentre = dialog.frameGeometry().center();
            // Taken here because the owner moves to (300, 300) before the checks run; its later
            // centre would not match the first opening.
            ownerCentre = owner.frameGeometry().center();
            // Focus and place are both changed from what the first opening gave, so the second can
            // tell keeping them from setting them anew.
            List().setFocus();
            dialog.move(30, 40);
            dialog.close();
        })
        .Then([&](QWidget& dialog) {
            // Read before the wait, so this is the place at which the dialog opens.
            second = dialog.pos();
            (void)QTest::qWaitForWindowActive(&dialog);
            focusedAgain = QApplication::focusWidget();
            Button().click();
        });
    wrong.ShowModal(owner);
    owner.move(300, 300);  // the owner moving does not bring it back
    wrong.ShowModal(owner);

    EXPECT_LE((firstCentre - ownerCentre).manhattanLength(), 1);
    EXPECT_EQ(second, QPoint(30, 40));
    EXPECT_EQ(focusedAgain, &List());
}

}  // namespace
}  // namespace vorpex::ui
