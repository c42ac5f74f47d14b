// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace vorpex::testing {

// Bytes this process has taken in through read calls so far; nothing where the system
// does not say (only Linux does, in /proc/self/io).
std::optional<long long> BytesReadSoFar();

}  // namespace vorpex::testing
