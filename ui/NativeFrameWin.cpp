// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QGuiApplication>
#include <QWindow>

#include "ui/NativeFrame.h"

namespace vorpex::ui {

std::optional<QSize> NativeFrameOf(const QWindow& window) {
    // Only Qt's Windows platform gives real windows; the offscreen one has none.
    if (QGuiApplication::platformName() != QLatin1String("windows") || window.handle() == nullptr)
        return std::nullopt;
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    RECT outer{};
    RECT client{};
    if (!GetWindowRect(hwnd, &outer) || !GetClientRect(hwnd, &client)) return std::nullopt;
    const qreal ratio = window.devicePixelRatio();
    return QSize(qRound((outer.right - outer.left - client.right) / ratio),
                 qRound((outer.bottom - outer.top - client.bottom) / ratio));
}

}  // namespace vorpex::ui
