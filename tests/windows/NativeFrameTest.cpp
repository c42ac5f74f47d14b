// SPDX-License-Identifier: GPL-3.0-or-later
// The outer size on a real Windows desktop (Wine on a virtual display in the Windows
// lane): what the window keeps as its outer size is the rectangle Windows gives it,
// invisible resize borders included, which Qt's own frame margins leave out.
#include <windows.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <ostream>

#include "tests/support/qt/Application.h"
#include "ui/NativeFrame.h"
#include "ui/OuterGeometry.h"

namespace vorpex::ui {
namespace {

QSize WindowRectSize(const QWidget& widget) {
    RECT rect{};
    if (!GetWindowRect(reinterpret_cast<HWND>(widget.winId()), &rect)) return {};
    return {rect.right - rect.left, rect.bottom - rect.top};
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
    const std::optional<QSize> frame = NativeFrameOf(*window.windowHandle());
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(*frame, WindowRectSize(window) - QSize(client.right, client.bottom));
}

INSTANTIATE_TEST_SUITE_P(Sizes, NativeFrameTest,
                         ::testing::Values(OuterCase{"DesignSize", {552, 475}, {}},
                                           OuterCase{"ResizedOnScreen", {552, 475}, {700, 600}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorpex::ui
