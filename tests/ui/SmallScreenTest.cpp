// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs on a 1280 x 1024 screen at the desktop's scale factor (QT_SCALE_FACTOR: the
// test runs at 1 and at 3, where the screen is 426 x 341): inside the screen with their
// buttons within reach, and at their own size wherever that fits.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <initializer_list>

#include "tests/ui/MainWindowFixture.h"
#include "ui/Unit3.h"

namespace vorpex::ui::testing {
namespace {

QRect GlobalRect(const QWidget& control) {
    return QRect(control.mapToGlobal(QPoint(0, 0)), control.size());
}

// The dialog and the controls that close it, all inside the area.
void ExpectWithin(const QRect& area, QWidget& dialog, std::initializer_list<const char*> buttons) {
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << dialog.objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height() << " on " << area.width() << "x" << area.height();
    for (const char* name : buttons) {
        EXPECT_TRUE(area.contains(GlobalRect(Find<QPushButton>(dialog, name)))) << name;
    }
}

using SmallScreenTest = MainWindowTest;

TEST_F(SmallScreenTest, TheOpenDialogFitsTheScreenWithItsButtonsInReach) {
    Create();
    const QRect area = form->screen()->availableGeometry();
    const bool roomy = area.width() >= 520 && area.height() >= 360;
    for (int opening = 0; opening < 2; ++opening) {
        driver.Then([&](QWidget& dialog) {
            ExpectWithin(area, dialog, {"openButton", "cancelButton"});
            if (roomy) {
                EXPECT_EQ(dialog.size(), QSize(520, 360));
            }
            static_cast<QDialog&>(dialog).reject();
        });
        Press(NewTestButton());
    }
}

// A main window dragged half off the screen: the dialogs centred on it still open whole.
TEST_F(SmallScreenTest, TheDialogsOfAWindowHalfOffTheScreenOpenInsideIt) {
    Create();
    const QRect area = form->screen()->availableGeometry();
    form->move(area.bottomRight() - QPoint(100, 80));
    QTest::qWait(50);
    QSize aboutSize;
    driver.Then([&](QWidget& dialog) {
        ExpectWithin(area, dialog, {"openButton", "cancelButton"});
        static_cast<QDialog&>(dialog).reject();
    });
    Press(NewTestButton());
    driver.Then([&](QWidget& dialog) {
        ExpectWithin(area, dialog, {});  // closed by its close box only
        aboutSize = dialog.size();
        dialog.close();
    });
    Press(AboutButton());
    driver.Then([&](QWidget& dialog) {
        ExpectWithin(area, dialog, {"Button1"});
        EXPECT_EQ(dialog.size(), QSize(416, 202));
        static_cast<QDialog&>(dialog).reject();
    });
    wrong->ShowModal(*form);
    EXPECT_EQ(aboutSize, QSize(392, 185));
}

}  // namespace
}  // namespace vorpex::ui::testing
