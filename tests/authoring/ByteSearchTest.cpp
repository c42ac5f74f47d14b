// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "authoring/ByteSearch.h"

namespace vorpex::authoring {
namespace {

// Sixteen and 64 bytes at a time, from any place, at any length: the same places as a plain
// search finds, the last block of a text that ends inside one included.
TEST(ByteSearch, FindsWhatAPlainSearchFinds) {
    const std::string_view alphabet = "ab\r\n{}~=#\\\xD0\xB0 ";
    std::mt19937 rng(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (unsigned i = rng() % 200; i > 0; --i) text += alphabet[rng() % alphabet.size()];
        const std::string_view view = text;
        ByteMarks<'\r', '\n', '\\'> marks(view);
        for (std::size_t from = rng() % 8; from <= text.size(); from += 1 + rng() % 9) {
            const std::size_t plain = view.find_first_of("\r\n\\", from);
            EXPECT_EQ((FindByte<'\r', '\n', '\\'>(view, from)), plain) << text << " " << from;
            EXPECT_EQ(marks.From(from), plain == std::string_view::npos ? text.size() : plain)
                << ::testing::PrintToString(text) << " from " << from;
        }
    }
}

}  // namespace
}  // namespace vorpex::authoring
