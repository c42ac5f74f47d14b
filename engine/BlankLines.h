#pragma once

#include <cstddef>
#include <cstdint>

#include "PodList.h"

namespace vorpex {

// Which lines are blank: one bit per line, bit i % 64 of word i / 64 for line i. With
// the count of blank lines before each word, and the word that holds every 64th blank
// line, the j-th blank line is found by a short binary search between two of those words.
// A bit per line keeps a text of nothing but breaks small.
class BlankLines {
  public:
    using Words = PodList<std::uint64_t>;

    BlankLines() = default;
    // Words past the end of `words` are taken as zero.
    explicit BlankLines(Words words);

    std::size_t Count() const { return count_; }
    bool IsBlank(std::size_t line) const;
    // The line of blank line number j, counted from 0; j < Count().
    std::size_t Find(std::size_t j) const;

  private:
    static constexpr std::size_t kSampleEvery = 64;

    Words words_;
    PodList<std::uint32_t> before_;   // per word: the blank lines before it
    PodList<std::uint32_t> samples_;  // per kSampleEvery blank lines: the word of the first
    std::size_t count_ = 0;
};

}  // namespace vorpex
