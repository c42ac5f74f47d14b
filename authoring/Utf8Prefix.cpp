// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/Utf8Prefix.h"

#include <cstdint>
#include <cstring>

#include "engine/text/Utf8Sequence.h"

namespace vorpex::authoring {

// Walks the bytes once, skipping ASCII eight at a time and checking each multi-byte sequence in
// full, and stops at the first lead byte whose sequence fails.
Utf8Prefix FirstBrokenUtf8(std::string_view bytes) {
    Utf8Prefix prefix{bytes.size(), false};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t at = 0; at < n;) {
        if (at + 8 <= n) {
            std::uint64_t word = 0;
            std::memcpy(&word, p + at, 8);
            // No high bit set means eight ASCII bytes; otherwise the bytes are taken singly.
            if ((word & 0x8080808080808080u) == 0) {
                at += 8;
                continue;
            }
        }
        if (p[at] < 0x80) {
            ++at;
            continue;
        }
        const Utf8Lead rule = Utf8LeadRule(p[at]);
        // The length is tested before the second byte is read, so a sequence cut short by the end
        // counts as broken and nothing past it is touched.
        bool ok = rule.length > 1 && at + rule.length <= n && p[at + 1] >= rule.low &&
                  p[at + 1] <= rule.high;
        for (std::size_t k = 2; ok && k < rule.length; ++k)
            ok = p[at + k] >= 0x80 && p[at + k] <= 0xBF;
        if (!ok) {
            prefix.broken = at;
            return prefix;
        }
        prefix.multiByte = true;
        at += rule.length;
    }
    return prefix;
}

}  // namespace vorpex::authoring
