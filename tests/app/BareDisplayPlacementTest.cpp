// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement on a display with no window manager (a kiosk, a bare X
// server): no frame, so the outer size is the window's own, and nothing maximises it.
// Runs in the desktop lane before a window manager starts.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

#include "tests/app/StartupFixture.h"
#include "ui/OuterGeometry.h"
#include "ui/Unit1.h"

namespace vorpex::app {
namespace {

constexpr int kSettle = 5000;

struct BareCase {
    const char* name;
    const char* settings;
    QSize outer;  // on the lane's 1280 x 1024 screen
};

void PrintTo(const BareCase& c, std::ostream* out) {
    *out << c.name;
}

class BareDisplayPlacementTest : public StartupFixture,
                                 public ::testing::WithParamInterface<BareCase> {};

TEST_P(BareDisplayPlacementTest, TheWindowHasTheStoredSizeCentred) {
    WriteDefaultTest();
    WriteSettings(GetParam().settings);
    form = std::make_unique<ui::TForm1>(links, std::string(), &startup);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect desktop = form->screen()->availableGeometry();
    ASSERT_EQ(desktop.size(), QSize(1280, 1024)) << "not the lane's bare screen";
    const QRect expected(ui::OuterGeometry::CentredOn(desktop, GetParam().outer), GetParam().outer);
    // Given time to drift: a size that is right at first and then changes is wrong too.
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() == expected; }, kSettle))
        << ::testing::PrintToString(form->frameGeometry()) << " for "
        << ::testing::PrintToString(expected);
    EXPECT_EQ(form->OuterSize(), GetParam().outer);

    // A close stores the size the window has, as it was stored.
    ASSERT_TRUE(form->close());
    if (!form->IsMaximised()) {
        EXPECT_EQ(Stored("Width"), std::to_string(GetParam().outer.width()));
        EXPECT_EQ(Stored("Height"), std::to_string(GetParam().outer.height()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stored, BareDisplayPlacementTest,
    ::testing::Values(
        BareCase{"Design", "", {552, 475}},
        BareCase{"ScreenSized", "\"Width\"=\"1280\"\n\"Height\"=\"1024\"", {1280, 1024}},
        // Larger than the screen and still as stored, held at the screen's top-left.
        BareCase{"BeyondTheScreen", "\"Width\"=\"1300\"\n\"Height\"=\"1100\"", {1300, 1100}},
        // Nothing maximises it: the window keeps the size it comes back to.
        BareCase{
            "Maximised", "\"Width\"=\"700\"\n\"Height\"=\"600\"\n\"winmax\"=\"1\"", {700, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorpex::app
