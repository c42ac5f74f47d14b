// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run/Clock.h"

namespace vorpex {

// Truncates the steady clock's time since its epoch to whole milliseconds, dropping any fraction.
std::chrono::milliseconds SteadyClock::Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace vorpex
