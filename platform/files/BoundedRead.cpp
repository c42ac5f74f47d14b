// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/BoundedRead.h"

#include <algorithm>

namespace vorpex::platform {

std::optional<std::string> ReadToEnd(std::size_t sizeHint, std::size_t maxBytes,
                                     const std::function<long long(char*, std::size_t)>& read) {
    // One byte beyond the claimed size shows at once whether the source has grown.
    std::string bytes(std::min(sizeHint, maxBytes) + 1, '\0');
    std::size_t taken = 0;
    for (;;) {
        if (taken == bytes.size()) {
            if (bytes.size() > maxBytes) return std::nullopt;
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2 + 4096));
        }
        const long long got = read(bytes.data() + taken, bytes.size() - taken);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        taken += static_cast<std::size_t>(got);
    }
    bytes.resize(taken);
    return bytes;
}

}  // namespace vorpex::platform
