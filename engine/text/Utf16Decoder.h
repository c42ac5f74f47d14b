// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorpex {

enum class Utf16Order { LittleEndian, BigEndian };

// The UTF-16 byte-order mark that `start` begins with, if any.
std::optional<Utf16Order> Utf16MarkAt(std::string_view start);
inline constexpr std::size_t kUtf16MarkSize = 2;

// Turns UTF-16 bytes into UTF-8, piece by piece as they are read: a character may be cut
// between two pieces. What is no character (an unpaired surrogate, an odd last byte)
// becomes U+FFFD, so the result is always well-formed.
class Utf16Decoder {
  public:
    explicit Utf16Decoder(Utf16Order order) : order_(order) {}

    void Decode(std::string_view bytes, std::string& out);
    // The end of the text: what is left over becomes U+FFFD.
    void Finish(std::string& out);

  private:
    char* Unit(char16_t unit, char* to);
    template <Utf16Order order>
    char* Units(const unsigned char* from, const unsigned char* end, char* to);

    Utf16Order order_;
    std::optional<unsigned char> pendingByte_;
    char16_t pendingHigh_ = 0;  // a high surrogate waiting for its low one, or 0
};

}  // namespace vorpex
