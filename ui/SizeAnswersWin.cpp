// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SizeAnswers.h"

namespace vorpex::ui {

// Windows answers a resize at once, and Qt reports the size it gave.
std::unique_ptr<SizeAnswers> WatchSizeAnswers(QWindow&, std::function<void(QSize)>) {
    return nullptr;
}

}  // namespace vorpex::ui
