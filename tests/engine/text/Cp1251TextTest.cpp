// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Cp1251.h"
#include "engine/text/Cp1251Text.h"

namespace vorpex {
namespace {

// Checks the conversion from characters back to Windows-1251 bytes. Byte 0x98 makes the round trip
// like the others, although it alone counts as undefined.
TEST(Cp1251Text, EveryByteComesBackFromItsCharacter) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(UnicodeToCp1251(engine::Cp1251Char(byte)), byte) << b;
        EXPECT_EQ(IsCp1251Defined(byte), b != 0x98) << b;
    }
    EXPECT_EQ(Cp1251ToUtf8("\xCF\xF0\xE8 \xB9 \x97"), "При № —");
}

// Characters outside the code page give no value, so a caller can tell them from real bytes.
TEST(Cp1251Text, HasNoByteForOtherCharacters) {
    for (const char32_t c :
         {U'\u00E9', U'\u0100', U'\uFFFD', U'\U0001F600', U'\u04D8', U'\u2060'}) {
        EXPECT_FALSE(UnicodeToCp1251(c).has_value()) << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace vorpex
