// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a window manager that holds every window inside the screen, as
// some desktops' do, and refuses a resize beyond it by leaving the window as it was. The
// test starts that manager itself on the lane's display, which has none at that point.
#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "tests/app/StartupFixture.h"
#include "tests/support/qt/Find.h"
#include "tests/ui/X11Properties.h"
#include "ui/Unit1.h"

namespace vorpex::app {
namespace {

using vorpex::testing::Find;
using vorpex::ui::testing::X11Properties;

constexpr int kSettle = 5000;

class ScreenBoundPlacementTest : public StartupFixture {
  protected:
    ScreenBoundPlacementTest() {
        manager.setProgram(QStringLiteral(VORPEX_SCREEN_BOUND_WM));
        manager.start();
        EXPECT_TRUE(manager.waitForReadyRead(kSettle) && manager.readLine().startsWith("ready"))
            << manager.readAllStandardError().toStdString();
    }

  public:
    ~ScreenBoundPlacementTest() override {
        form.reset();
        manager.kill();
        manager.waitForFinished(kSettle);
    }

  protected:
    QProcess manager;
};

TEST_F(ScreenBoundPlacementTest, AStoredSizeBeyondTheScreenGetsWhatTheManagerAllows) {
    ASSERT_EQ(manager.state(), QProcess::Running);
    WriteDefaultTest();
    WriteSettings("\"Width\"=\"1300\"\n\"Height\"=\"1100\"\n\"winmax\"=\"0\"");
    form = std::make_unique<ui::TForm1>(links, std::string(), &startup);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QSize screen = form->screen()->size();
    ASSERT_EQ(screen, QSize(1280, 1024)) << "not the lane's screen";

    // Given time to hear the manager out; what Qt then thinks is what the server has.
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form->size() == screen && X11Properties::ServerSize(*form) == screen; },
        kSettle))
        << ::testing::PrintToString(form->size()) << " in a window of "
        << ::testing::PrintToString(X11Properties::ServerSize(*form));
    // Laid out for it: every command on the screen.
    for (const char* name : {"Button2", "NewTest", "Next"}) {
        const auto& button = Find<QPushButton>(*form, name);
        const QRect inWindow(button.mapTo(form.get(), QPoint(0, 0)), button.size());
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(inWindow))
            << name << ' ' << ::testing::PrintToString(inWindow);
    }

    // The close stores what the window has.
    EXPECT_EQ(form->OuterSize(), screen);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Stored("Width"), "1280");
    EXPECT_EQ(Stored("Height"), "1024");
}

}  // namespace
}  // namespace vorpex::app
