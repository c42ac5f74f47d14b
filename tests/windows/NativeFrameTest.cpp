// SPDX-License-Identifier: GPL-3.0-or-later
// The outer size and place on a real Windows desktop (Wine on a virtual display in the
// Windows lane): what the window keeps as its outer size, and centres, is the rectangle
// Windows gives it, invisible resize borders included, which Qt's own frame margins leave
// out.
#include <windows.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <ostream>

#include "tests/support/qt/Application.h"
#include "ui/NativeFrame.h"
#include "ui/OuterGeometry.h"

namespace vorpex::ui {
namespace {

QRect WindowRect(const QWidget& widget) {
    RECT rect{};
    if (!GetWindowRect(reinterpret_cast<HWND>(widget.winId()), &rect)) return {};
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}
QSize WindowRectSize(const QWidget& widget) {
    return WindowRect(widget).size();
}

// Within a pixel of the work area's centre, as Windows counts the window's rectangle; a
// window larger than the work area at its top-left.
bool CentredOnWorkArea(const QRect& window) {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return false;
    const auto centredIn = [](int at, int start, int free) {
        return free < 0 ? at == start : std::abs(2 * (at - start) - free) <= 2;
    };
    return centredIn(window.x(), area.left, area.right - area.left - window.width()) &&
           centredIn(window.y(), area.top, area.bottom - area.top - window.height());
}

struct OuterCase {
    const char* name;
    QSize before;  // asked for before the first showing
    QSize after;   // then asked for on screen; empty for none
};

void PrintTo(const OuterCase& sizes, std::ostream* out) {
    *out << sizes.name;
}

class NativeFrameTest : public ::testing::TestWithParam<OuterCase> {};

TEST_P(NativeFrameTest, TheWindowRectIsTheOuterSizeAskedFor) {
    // Qt's Windows platform, on the display; Wine hands no QT_ variable on from Linux.
    qputenv("QT_QPA_PLATFORM", "windows");
    vorpex::testing::App();
    QWidget window;
    OuterGeometry outer(window, QSize(500, 475));
    outer.SetOuterSize(GetParam().before);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return WindowRectSize(window) == GetParam().before; }, 10000))
        << WindowRectSize(window).width() << "x" << WindowRectSize(window).height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return CentredOnWorkArea(WindowRect(window)); }, 10000))
        << WindowRect(window).x() << "," << WindowRect(window).y();

    if (!GetParam().after.isEmpty()) {
        outer.SetOuterSize(GetParam().after);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return WindowRectSize(window) == GetParam().after; }, 10000))
            << WindowRectSize(window).width() << "x" << WindowRectSize(window).height();
    }
    EXPECT_EQ(outer.OuterSize(), WindowRectSize(window));

    // The frame is the window rectangle less the client area, as Windows counts both.
    RECT client{};
    ASSERT_TRUE(GetClientRect(reinterpret_cast<HWND>(window.winId()), &client));
    const std::optional<NativeFrame> native = NativeFrameOf(*window.windowHandle());
    ASSERT_TRUE(native.has_value());
    EXPECT_EQ(native->frame, WindowRectSize(window) - QSize(client.right, client.bottom));
    EXPECT_EQ(native->outer, WindowRect(window));
}

INSTANTIATE_TEST_SUITE_P(Sizes, NativeFrameTest,
                         ::testing::Values(OuterCase{"DesignSize", {552, 475}, {}},
                                           OuterCase{"Stored", {708, 587}, {}},
                                           // The lane's screen; it may reach under a task bar.
                                           OuterCase{"ScreenSized", {1280, 1024}, {}},
                                           // Beyond it, held at the work area's top-left.
                                           OuterCase{"BeyondTheScreen", {1300, 1100}, {}},
                                           OuterCase{"ResizedOnScreen", {552, 475}, {700, 600}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorpex::ui
