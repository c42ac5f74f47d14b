// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/storage/PodList.h"

namespace vorpex {

// How many lines end, and how many blank lines end, before each span of kSpan bytes of
// the text: 8 bytes per span, whatever the lines are like, so a text of nothing but breaks
// costs no more than any other. A line is then found by a binary search over the spans
// and a scan of one span.
class LineDirectory {
  public:
    static constexpr std::size_t kSpan = 512;
    // Per span, in order: line ends before it in the low half, blank-line ends in the
    // high half; one entry more holds the totals.
    using Entries = PodList<std::uint64_t>;

    static std::uint64_t Entry(std::uint64_t lines, std::uint64_t blanks) {
        return lines | blanks << 32;
    }

    LineDirectory() = default;
    explicit LineDirectory(Entries entries) : entries_(std::move(entries)) {}

    std::size_t LineEnds() const { return entries_.Empty() ? 0 : Lines(entries_.Back()); }
    std::size_t BlankEnds() const { return entries_.Empty() ? 0 : Blanks(entries_.Back()); }

    // The span that holds line end number i (i < LineEnds()), and the line ends before it.
    std::size_t SpanOfLineEnd(std::size_t i) const { return LastAtMost(i, 0); }
    std::size_t SpanOfBlankEnd(std::size_t j) const { return LastAtMost(j, 32); }
    std::size_t LinesBefore(std::size_t span) const { return Lines(entries_[span]); }
    std::size_t BlanksBefore(std::size_t span) const { return Blanks(entries_[span]); }

  private:
    static std::size_t Lines(std::uint64_t e) { return static_cast<std::uint32_t>(e); }
    static std::size_t Blanks(std::uint64_t e) { return static_cast<std::uint32_t>(e >> 32); }

    // The last span with no more than n counted before it, in the half at `shift`.
    std::size_t LastAtMost(std::size_t n, unsigned shift) const {
        std::size_t low = 0;
        std::size_t high = entries_.Size() - 1;
        while (low < high) {
            const std::size_t mid = low + (high - low + 1) / 2;
            if (static_cast<std::uint32_t>(entries_[mid] >> shift) <= n) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        return low;
    }

    Entries entries_;
};

}  // namespace vorpex
