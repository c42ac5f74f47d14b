#include "BlankLines.h"

#include <bit>
#include <utility>

namespace vorpex {

namespace {

// The place of the set bit of `word` that has r set bits below it (r < its popcount):
// the byte is found from the running byte counts, the bit within it one at a time.
unsigned SelectInWord(std::uint64_t word, unsigned r) {
    constexpr std::uint64_t kBytes = 0x0101010101010101;
    std::uint64_t counts = word - ((word >> 1) & 0x5555555555555555);
    counts = (counts & 0x3333333333333333) + ((counts >> 2) & 0x3333333333333333);
    counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0F;
    const std::uint64_t running = counts * kBytes;  // byte k: set bits in bytes 0..k
    unsigned byte = 0;
    while (((running >> (8 * byte)) & 0xFF) <= r) ++byte;
    if (byte != 0) r -= static_cast<unsigned>((running >> (8 * (byte - 1))) & 0xFF);
    auto bits = static_cast<std::uint8_t>(word >> (8 * byte));
    for (; r != 0; --r) bits &= static_cast<std::uint8_t>(bits - 1);
    return 8 * byte + static_cast<unsigned>(std::countr_zero(bits));
}

}  // namespace

BlankLines::BlankLines(Words words) : words_(std::move(words)) {
    before_.Reserve(words_.Size());
    for (std::size_t w = 0; w < words_.Size(); ++w) {
        const auto here = static_cast<std::size_t>(std::popcount(words_[w]));
        for (std::size_t next = samples_.Size() * kSampleEvery; next < count_ + here;
             next += kSampleEvery) {
            samples_.PushBack(static_cast<std::uint32_t>(w));
        }
        before_.PushBack(static_cast<std::uint32_t>(count_));
        count_ += here;
    }
}

bool BlankLines::IsBlank(std::size_t line) const {
    const std::size_t w = line / 64;
    return w < words_.Size() && ((words_[w] >> (line % 64)) & 1) != 0;
}

std::size_t BlankLines::Find(std::size_t j) const {
    // Blank line j lies between the words of the samples either side of it: the last
    // word there with no more than j blank lines before it.
    const std::size_t sample = j / kSampleEvery;
    std::size_t low = samples_[sample];
    std::size_t high = sample + 1 < samples_.Size() ? samples_[sample + 1] : words_.Size() - 1;
    while (low < high) {
        const std::size_t mid = low + (high - low + 1) / 2;
        if (before_[mid] <= j) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low * 64 + SelectInWord(words_[low], static_cast<unsigned>(j - before_[low]));
}

}  // namespace vorpex
