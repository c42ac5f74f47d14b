// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <optional>

class QWindow;

namespace vorpex::ui {

// The frame as the system itself measures it, where Qt's frame margins leave part of it
// out (on Windows, the invisible resize borders that GetWindowRect counts); nothing
// where Qt's margins are the whole frame.
std::optional<QSize> NativeFrameOf(const QWindow& window);

}  // namespace vorpex::ui
