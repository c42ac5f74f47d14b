// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/Utf16Decoder.h"

#include "engine/text/Utf8.h"

namespace vorpex {

namespace {

// Recognises a UTF-16 byte-order mark and turns UTF-16 bytes into UTF-8 across piece boundaries.
// Decode feeds whole units to Units, which writes ASCII directly and hands the rest to Unit, where
// surrogates are paired. An odd byte or an unpaired high surrogate stays in the decoder between
// calls, so pieces must come in order and Finish after the last one.
constexpr char32_t kReplacement = 0xFFFD;

bool IsHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::optional<Utf16Order> Utf16MarkAt(std::string_view start) {
    if (start.starts_with("\xFF\xFE")) return Utf16Order::LittleEndian;
    if (start.starts_with("\xFE\xFF")) return Utf16Order::BigEndian;
    return std::nullopt;
}

namespace {

// Up to four bytes of UTF-8 for `c`, written at `to`; past them.
char* PutUtf8(char* to, char32_t c) {
    if (c < 0x80) {
        *to++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *to++ = static_cast<char>(0xC0 | (c >> 6));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *to++ = static_cast<char>(0xE0 | (c >> 12));
        *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *to++ = static_cast<char>(0xF0 | (c >> 18));
        *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return to;
}

template <Utf16Order order>
char16_t UnitAt(const unsigned char* at) {
    if constexpr (order == Utf16Order::LittleEndian) {
        return static_cast<char16_t>(at[0] | at[1] << 8);
    } else {
        return static_cast<char16_t>(at[0] << 8 | at[1]);
    }
}

}  // namespace

// One unit: a character, half of one, or what is no character.
char* Utf16Decoder::Unit(char16_t unit, char* to) {
    // A waiting high surrogate is settled first: with D83D held, DE00 gives 0x10000 + (0x3D << 10)
    // + 0x200 = U+1F600. Any other unit turns the held one into U+FFFD and is then handled afresh
    // below, since it may itself start a pair.
    if (pendingHigh_ != 0) {
        const char16_t high = pendingHigh_;
        pendingHigh_ = 0;
        if (IsLow(unit))
            return PutUtf8(to, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
        to = PutUtf8(to, kReplacement);
    }
    if (IsHigh(unit)) {
        pendingHigh_ = unit;
        return to;
    }
    return PutUtf8(to, IsLow(unit) ? kReplacement : unit);
}

template <Utf16Order order>
char* Utf16Decoder::Units(const unsigned char* from, const unsigned char* end, char* to) {
    // Testing from + 1 leaves an odd last byte unread, for Decode to keep.
    for (; from + 1 < end; from += 2) {
        const char16_t unit = UnitAt<order>(from);
        // Most text: a character of one unit, outside any pair.
        if (unit < 0x80 && pendingHigh_ == 0) {
            *to++ = static_cast<char>(unit);
        } else {
            to = Unit(unit, to);
        }
    }
    return to;
}

void Utf16Decoder::Decode(std::string_view bytes, std::string& out) {
    const std::size_t start = out.size();
    // Three bytes at most for each unit, the one pending included, and one U+FFFD.
    out.resize(start + (bytes.size() / 2 + 2) * 3);
    char* to = out.data() + start;
    auto from = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto end = from + bytes.size();
    // The byte left over from the last piece pairs with the first of this one. That moves `from`
    // on, and so decides whether the rest has an odd length.
    if (pendingByte_ && from != end) {
        const unsigned char pair[2] = {*pendingByte_, *from++};
        pendingByte_.reset();
        to = order_ == Utf16Order::LittleEndian
                 ? Units<Utf16Order::LittleEndian>(pair, pair + 2, to)
                 : Units<Utf16Order::BigEndian>(pair, pair + 2, to);
    }
    to = order_ == Utf16Order::LittleEndian ? Units<Utf16Order::LittleEndian>(from, end, to)
                                            : Units<Utf16Order::BigEndian>(from, end, to);
    // Units took `from` by value, so it still marks where the whole units began. Five bytes with
    // one already pending leave four here, and nothing is kept.
    if ((end - from) % 2 != 0) pendingByte_ = end[-1];
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void Utf16Decoder::Finish(std::string& out) {
    // Both can be left over at once: D8 3D DE in big-endian order ends as two U+FFFD.
    if (pendingHigh_ != 0) AppendUtf8(out, kReplacement);
    if (pendingByte_) AppendUtf8(out, kReplacement);
    pendingHigh_ = 0;
    pendingByte_.reset();
}

}  // namespace vorpex
