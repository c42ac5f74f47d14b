// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NativeFrame.h"

namespace vorpex::ui {

std::optional<NativeFrame> NativeFrameOf(const QWindow&) {
    return std::nullopt;
}

}  // namespace vorpex::ui
