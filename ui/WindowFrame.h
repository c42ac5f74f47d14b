// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace vorpex::ui {

// How much the window manager's frame adds to a top-level window's client size, as the
// window system reports it now: nothing while the window has no frame yet.
QSize FrameOf(const QWidget& window);

// The top-level window's outer rectangle as the window system counts it now (on Windows,
// GetWindowRect's): the one whose size is the window's outer size.
QRect OuterRectOf(const QWidget& window);

}  // namespace vorpex::ui
