// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vorpex::platform {

// Reads a source to its end through `read` (bytes read into the buffer, 0 at the end,
// negative on failure). Nothing when it fails or holds more than maxBytes. sizeHint is
// the size the source claims; it may be wrong either way.
std::optional<std::string> ReadToEnd(std::size_t sizeHint, std::size_t maxBytes,
                                     const std::function<long long(char*, std::size_t)>& read);

}  // namespace vorpex::platform
