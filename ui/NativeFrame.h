// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

class QWindow;

namespace vorpex::ui {

// A window's outer rectangle and frame as the system itself measures them.
struct NativeFrame {
    QRect outer;
    QSize frame;  // what the outer rectangle adds to the client area
};

// Where Qt's frame margins leave part of the frame out (on Windows, the invisible resize
// borders that GetWindowRect counts on the left, right and bottom); nothing where Qt's
// margins are the whole frame.
std::optional<NativeFrame> NativeFrameOf(const QWindow& window);

}  // namespace vorpex::ui
