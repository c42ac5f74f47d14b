// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement under a real window manager, where the window has a frame:
// the stored sizes are outer sizes, whatever the start path. Runs in the desktop lane.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "tests/app/StartupFixture.h"
#include "tests/support/qt/Find.h"
#include "ui/OpenTestDialog.h"
#include "ui/Unit1.h"

namespace vorpex::app {
namespace {

using vorpex::testing::Find;

// How long the window manager may take to answer on a loaded machine; a passing wait ends
// as soon as the answer is there.
constexpr int kSettle = 10000;

class FramePlacementTest : public StartupFixture {
  protected:
    // Creates and shows the main window as the program does, and waits until the window
    // manager has framed it.
    void StartAndShow() {
        form = std::make_unique<ui::TForm1>(links, std::string(), &startup);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return HasFrame(); }, kSettle))
            << "the window manager gave the window no frame";
    }

    bool HasFrame() const { return form->frameGeometry().size() != form->geometry().size(); }

    QRect Outer() const { return form->frameGeometry(); }

    // Waits for the outer rectangle to settle on the expected one; the window manager
    // answers each move and resize a little later.
    bool OuterBecomes(QSize size) {
        return QTest::qWaitFor([&] { return Outer().size() == size; }, kSettle);
    }

    bool IsCentred() const {
        const QRect desktop = form->screen()->availableGeometry();
        const QPoint offset = Outer().center() - desktop.center();
        return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    }

    bool CentredSoon() {
        return QTest::qWaitFor([this] { return IsCentred(); }, kSettle);
    }

    void CloseAndExpectStored(const std::string& width, const std::string& height) {
        ASSERT_TRUE(form->close());
        EXPECT_EQ(Stored("winmax"), "0");
        EXPECT_EQ(Stored("Width"), width);
        EXPECT_EQ(Stored("Height"), height);
        form.reset();
    }
};

TEST_F(FramePlacementTest, AnOrdinaryStartOpensAtTheStoredOuterSizeCentredAndStoresItAgain) {
    WriteDefaultTest();
    WriteSettings("\"Width\"=\"700\"\n\"Height\"=\"600\"\n\"winmax\"=\"0\"");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        StartAndShow();
        EXPECT_TRUE(OuterBecomes({700, 600})) << Outer().width() << 'x' << Outer().height();
        EXPECT_TRUE(CentredSoon()) << Outer().x() << ',' << Outer().y();
        CloseAndExpectStored("700", "600");
    }
}

TEST_F(FramePlacementTest, AMaximisedStartRestoresToTheStoredOuterSizeCentred) {
    WriteDefaultTest();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        WriteSettings("\"Width\"=\"700\"\n\"Height\"=\"600\"\n\"winmax\"=\"1\"");
        StartAndShow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->isMaximized(); }, kSettle));
        form->showNormal();
        EXPECT_TRUE(OuterBecomes({700, 600})) << Outer().width() << 'x' << Outer().height();
        EXPECT_TRUE(CentredSoon()) << Outer().x() << ',' << Outer().y();
        CloseAndExpectStored("700", "600");
    }
}

TEST_F(FramePlacementTest, AMinimisedStartComesBackAtTheStoredOuterSizeCentred) {
    WriteDefaultTest();
    WriteSettings("\"Width\"=\"640\"\n\"Height\"=\"520\"\n\"winmax\"=\"0\"");
    form = std::make_unique<ui::TForm1>(links, std::string(), &startup);
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->showMinimized();  // as a shortcut set to start minimised does
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->isMinimized(); }, kSettle));
    EXPECT_EQ(form->OuterSize(), QSize(640, 520));
    form->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(OuterBecomes({640, 520})) << Outer().width() << 'x' << Outer().height();
    EXPECT_TRUE(CentredSoon()) << Outer().x() << ',' << Outer().y();
    CloseAndExpectStored("640", "520");
}

TEST_F(FramePlacementTest, AStartThroughTheOpenDialogOpensAtTheDesignSizeCentred) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        driver.Then([](QWidget& dialog) {
            auto* files = qobject_cast<ui::OpenTestDialog*>(&dialog);
            ASSERT_NE(files, nullptr);
            files->reject();
        });
        StartAndShow();
        EXPECT_TRUE(driver.AllHandled());
        EXPECT_TRUE(OuterBecomes({552, 475})) << Outer().width() << 'x' << Outer().height();
        EXPECT_TRUE(CentredSoon()) << Outer().x() << ',' << Outer().y();
        CloseAndExpectStored("552", "475");
    }
}

// Openbox (and IceWM) let a window be larger than the screen; the title bar stays on it.
TEST_F(FramePlacementTest, AStoredSizeBeyondTheScreenComesBackAtItsTopLeftAndIsStoredAgain) {
    WriteDefaultTest();
    WriteSettings("\"Width\"=\"1300\"\n\"Height\"=\"1100\"\n\"winmax\"=\"0\"");
    StartAndShow();
    EXPECT_TRUE(OuterBecomes({1300, 1100})) << Outer().width() << 'x' << Outer().height();
    const QPoint topLeft = form->screen()->availableGeometry().topLeft();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Outer().topLeft() == topLeft; }, kSettle))
        << Outer().x() << ',' << Outer().y();
    CloseAndExpectStored("1300", "1100");
}

// Run with QT_SCALE_FACTOR=3 on the lane's 1280x1024 screen: 426x341 logical pixels, less
// than the window's minimum, which then gives way to the screen.
using ScaledScreenTest = FramePlacementTest;

TEST_F(ScaledScreenTest, OnAScreenSmallerThanTheMinimumTheWindowFitsTheScreen) {
    WriteDefaultTest();
    StartAndShow();
    const QRect desktop = form->screen()->availableGeometry();
    ASSERT_LT(desktop.width(), 500) << "not on a scaled screen";
    ASSERT_LT(desktop.height(), 475);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.contains(Outer()); }, kSettle))
        << ::testing::PrintToString(Outer()) << " on " << ::testing::PrintToString(desktop);
    EXPECT_TRUE(OuterBecomes(desktop.size())) << Outer().width() << 'x' << Outer().height();
    // Every command can be reached.
    for (const char* name : {"Button2", "NewTest", "Next"}) {
        const auto& button = Find<QPushButton>(*form, name);
        const QRect onScreen(button.mapToGlobal(QPoint(0, 0)), button.size());
        EXPECT_TRUE(desktop.contains(onScreen))
            << name << ' ' << ::testing::PrintToString(onScreen);
    }
    // Its close stores the outer size it had, as every close does.
    CloseAndExpectStored(std::to_string(desktop.width()), std::to_string(desktop.height()));
}

}  // namespace
}  // namespace vorpex::app
