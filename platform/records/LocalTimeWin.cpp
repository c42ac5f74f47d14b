// SPDX-License-Identifier: GPL-3.0-or-later
#include <ctime>

#include "platform/records/LocalTime.h"

namespace vorpex::platform {

int UtcOffsetMinutes(std::chrono::system_clock::time_point when) {
    // The local calendar time read back as if it were UTC, less the moment itself.
    const __time64_t seconds = std::chrono::system_clock::to_time_t(when);
    tm local{};
    if (_localtime64_s(&local, &seconds) != 0) return 0;
    const __time64_t asUtc = _mkgmtime64(&local);
    if (asUtc == -1) return 0;
    return static_cast<int>((asUtc - seconds) / 60);
}

}  // namespace vorpex::platform
