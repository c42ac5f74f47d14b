// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/text/Cp1251.h"
#include "tests/engine/text/SystemCp1251.h"
#include "tests/support/Cp1251.h"

namespace vorpex {
namespace {

// Checks the Windows-1251 decoder against the system's converter for each of the 256 byte values,
// then on whole texts, and then uses it to check the encoder that other tests build their input
// with.
TEST(Cp1251, EveryByteDecodesAsTheSystemConverterDecodesIt) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<unsigned char>(byte);
        const std::optional<char16_t> system = testing::SystemCp1251Char(value);
        const char16_t ours = engine::Cp1251Char(value);
        if (byte == 0x98 && !system) {
            // The C library refuses the one unassigned byte; Windows keeps it as U+0098.
            EXPECT_EQ(ours, u'\u0098');
            continue;
        }
        ASSERT_TRUE(system) << "byte " << byte;
        EXPECT_EQ(int{ours}, int{*system}) << "byte " << byte;
    }
}

TEST(Cp1251, DecodesWholeTextsByteForByte) {
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; as a plain C string it would end at the zero byte in
    // the middle.
    const std::string bytes = "\xCF\xF0\xE8\xE2\xE5\xF2 \x98\xB8\x00\xFF+"s;
    const std::u16string text = engine::DecodeCp1251(bytes);
    EXPECT_EQ(text, std::u16string(u"Привет \u0098ё") + u'\0' + u"я+");
    EXPECT_EQ(engine::DecodeCp1251({}), u"");
}

TEST(Cp1251, TheTestsOwnEncoderIsTheDecoderReversed) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    EXPECT_EQ(testing::Cp1251FromUtf16(engine::DecodeCp1251(all)), all);
    // The expected literal is split after \xB9 because a hex escape takes every hex digit that
    // follows, and "1" would become part of it.
    EXPECT_EQ(testing::Cp1251("Вопрос №1 — «да»"),
              "\xC2\xEE\xEF\xF0\xEE\xF1 \xB9"
              "1 \x97 \xAB\xE4\xE0\xBB");
    // A character without a byte has to throw, not turn into a substitute.
    EXPECT_THROW(testing::Cp1251("日本"), std::runtime_error);
}

}  // namespace
}  // namespace vorpex
