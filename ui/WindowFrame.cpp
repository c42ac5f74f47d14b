// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowFrame.h"

#include <QMargins>
#include <QWidget>
#include <QWindow>

#include "ui/NativeFrame.h"

namespace vorpex::ui {

QSize FrameOf(const QWidget& window) {
    // The window's own margins are current; the widget's copy of them is refreshed only
    // when the widget itself moves or is resized.
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) return {};
    if (const std::optional<NativeFrame> native = NativeFrameOf(*handle)) return native->frame;
    const QMargins margins = handle->frameMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

QRect OuterRectOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) return window.frameGeometry();
    if (const std::optional<NativeFrame> native = NativeFrameOf(*handle)) return native->outer;
    return handle->frameGeometry();
}

}  // namespace vorpex::ui
