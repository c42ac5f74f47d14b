// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QGuiApplication>
#include <QWindow>

#include "ui/NativeFrame.h"

namespace vorpex::ui {

// Measures the window through Windows itself and returns the results in Qt's logical pixels, or
// nothing when either measurement fails.
std::optional<NativeFrame> NativeFrameOf(const QWindow& window) {
    // Only Qt's Windows platform gives real windows; the offscreen one has none.
    if (QGuiApplication::platformName() != QLatin1String("windows") || window.handle() == nullptr)
        return std::nullopt;
    // winId() would create a native window if there were none, so the handle is checked first.
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    RECT outer{};
    RECT client{};
    if (!GetWindowRect(hwnd, &outer) || !GetClientRect(hwnd, &client)) return std::nullopt;
    const qreal ratio = window.devicePixelRatio();
    const auto logical = [ratio](LONG pixels) { return qRound(pixels / ratio); };
    // A client rectangle starts at 0,0, so its right and bottom are its size. The frame is rounded
    // once, after subtracting: 16 pixels at ratio 1.5 give 11.
    return NativeFrame{
        QRect(QPoint(logical(outer.left), logical(outer.top)),
              QSize(logical(outer.right - outer.left), logical(outer.bottom - outer.top))),
        QSize(logical(outer.right - outer.left - client.right),
              logical(outer.bottom - outer.top - client.bottom))};
}

}  // namespace vorpex::ui
