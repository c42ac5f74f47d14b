// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/settings/StoredInteger.h"

namespace vorpex::platform {
namespace {

// Feeds texts to ParseStoredInteger and compares the result with a number or, where the text must
// be refused, with no value. Each row pairs one text with its outcome; a refused text differs from
// a stored 0, which is why the result is optional.
struct Case {
    std::string text;
    std::optional<std::int32_t> expected;
};

// The limits sit next to rows one step beyond them, so an overflow that wraps or clamps would be
// noticed.
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

TEST(ParseStoredInteger, FollowsTheStoredIntegerRules) {
    // Hexadecimal digits fill a 32-bit pattern: $258 is 2*256 + 5*16 + 8 = 600, and $FFFFFFFF sets
    // every bit and reads as -1. Leading zeros do not count towards the width, but $100000000
    // needs 33 bits and is refused. The explicit length of 2 keeps the NUL inside the text, which
    // a plain literal would lose.
    const Case cases[] = {
        // decimal, signs and range
        {"300", 300},
        {"0", 0},
        {"+7", 7},
        {"-1", -1},
        {"-0", 0},
        {"2147483647", kMax},
        {"2147483648", std::nullopt},
        {"-2147483648", kMin},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"0000000000000000000042", 42},
        // leading spaces only, nothing after
        {" 600", 600},
        {"    -5", -5},
        {"600 ", std::nullopt},
        {"\t600", std::nullopt},
        {"- 5", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
        // hexadecimal forms, as a 32-bit pattern
        {"$258", 600},
        {"x258", 600},
        {"X258", 600},
        {"0x258", 600},
        {"0X258", 600},
        {"  $aBcDeF", 0xABCDEF},
        {"$FFFFFFFF", -1},
        {"$80000000", kMin},
        {"$000000000001", 1},
        {"$100000000", std::nullopt},
        {"-$1", std::nullopt},
        {"+0x1", std::nullopt},
        {"$ 1", std::nullopt},
        {"$1g", std::nullopt},
        {"00x1", std::nullopt},
        // no digits at all
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseStoredInteger(c.text), c.expected) << "text: \"" << c.text << '"';
    }
}

}  // namespace
}  // namespace vorpex::platform
