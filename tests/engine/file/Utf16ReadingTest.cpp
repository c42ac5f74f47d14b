// SPDX-License-Identifier: GPL-3.0-or-later
// A test saved in UTF-16 reads as the same test saved in UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/file/FileSource.h"
#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"
#include "engine/file/TestText.h"
#include "engine/text/Utf8.h"
#include "tests/engine/file/LinesOf.h"
#include "tests/support/ScriptedSource.h"
#include "tests/support/TempDir.h"

namespace vorpex {
namespace {

using testing::LinesOf;
using testing::ScriptedSource;
using Lines = std::vector<std::string>;
using namespace std::string_literals;

// Encodes UTF-8 samples as UTF-16 in either byte order and checks that reading them gives the
// lines of the UTF-8 original. Samples are read both whole and through a source that returns small
// pieces, so units, pairs and the mark get split between reads. Further tests cover malformed
// units, bytes that only resemble a mark, and the size limit, which applies to the file and to the
// converted text.
void AppendUnit(std::string& to, char32_t unit, Utf16Order order) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    to += order == Utf16Order::LittleEndian ? std::string{low, high} : std::string{high, low};
}

// UTF-8 text as an editor saves it in UTF-16: the mark, then the units.
std::string Utf16(const std::string& utf8, Utf16Order order) {
    std::string bytes;
    AppendUnit(bytes, 0xFEFF, order);
    for (std::size_t at = 0; at < utf8.size();) {
        // Also moves the position past the character, which is why the loop has no step of its
        // own.
        const char32_t c = NextUtf8(utf8, at);
        if (c < 0x10000) {
            AppendUnit(bytes, c, order);
        } else {
            // Characters from U+10000 up take two units. For U+1F600 the remainder is 0xF600: its
            // upper part 0x3D gives 0xD83D, and its low ten bits 0x200 give 0xDE00.
            AppendUnit(bytes, 0xD800 + ((c - 0x10000) >> 10), order);
            AppendUnit(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF), order);
        }
    }
    return bytes;
}

constexpr Utf16Order kOrders[] = {Utf16Order::LittleEndian, Utf16Order::BigEndian};

TEST(Utf16Reading, ReadsAsTheSameTextInUtf8WhateverPiecesTheReadsReturn) {
    std::string large;
    while (large.size() < 600 * 1024) large += "Вопрос №1?\r\nответ+\r\nдругой\r\n\r\n";
    const std::string texts[] = {
        "Сколько будет 2+2?\r\n3\r\n4+\r\n\r\nЧто такое π?\r\nчисло+\r\n",
        "Unix\nline\n\nends\n",
        "old\rMac\r\rends",
        "LF CR\n\rtwo breaks",
        "\xF0\x9F\x98\x80 past U+FFFF\r\n\xF0\x9F\x98\x80+",
        std::string(4000, 'a') +
            "яяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяя"
            "яяяяяяяяяяяяяяяяяяяя+\r\nnext",
        "",
        "\r\n\r\n",
        large,
    };
    for (const std::string& utf8 : texts) {
        // The mark is needed: without it a sample of plain ASCII would be taken as Windows-1251,
        // while UTF-16 input is always reported as UTF-8.
        const TestText expected = TestText::FromBytes("\xEF\xBB\xBF" + utf8);
        for (const Utf16Order order : kOrders) {
            const std::string bytes = Utf16(utf8, order);
            SCOPED_TRACE(utf8.substr(0, 20) + (order == Utf16Order::BigEndian ? " BE" : " LE"));
            const TestText whole = TestText::FromBytes(bytes);
            EXPECT_EQ(LinesOf(whole), LinesOf(expected));
            EXPECT_EQ(whole.FileUtf16Order(), order);
            // Odd sizes end a read in the middle of a two-byte unit, and size 1 also splits the
            // mark.
            for (const std::size_t piece : {1, 2, 3, 5, 4097, 1 << 20}) {
                ScriptedSource source(bytes, bytes.size(), piece);
                const TestText read = ReadFileSource(source, kTextCapacity);
                EXPECT_EQ(read.Encoding(), TextEncoding::Utf8) << piece;
                EXPECT_TRUE(read.HadByteOrderMark()) << piece;
                EXPECT_EQ(read.FileUtf16Order(), order) << piece;
                EXPECT_EQ(read.BlankCount(), expected.BlankCount()) << piece;
                EXPECT_EQ(LinesOf(read), LinesOf(expected)) << piece;
            }
        }
    }
}

TEST(Utf16Reading, WhatIsNoCharacterShowsAsTheReplacementAndANulEndsTheText) {
    // U+FFFD, the replacement character, as UTF-8.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string bytes;  // little-endian, after the mark
        Lines lines;
        bool endedAtNul = false;
    };
    // The end is a whole zero unit, not a zero byte: in the second case the bytes are q 0, 0 0, x
    // 0, and only the middle pair ends the text. A surrogate without its partner is replaced by
    // itself, and the letter after it is kept.
    const Case cases[] = {
        {"mark alone", "", {}},
        {"a NUL ends the text", "q\0\0\0x\0"s, {"q"}, true},
        {"odd last byte", "q\0\x42"s, {"q" + fffd}},
        {"high surrogate alone", "q\0\x3D\xD8r\0"s, {"q" + fffd + "r"}},
        {"high surrogate at the end", "q\0\x3D\xD8"s, {"q" + fffd}},
        {"low surrogate alone", "\x00\xDCq\0"s, {fffd + "q"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = "\xFF\xFE" + c.bytes;
        for (const std::size_t piece : {1, 3, 4097}) {
            ScriptedSource source(bytes, bytes.size(), piece);
            const TestText read = ReadFileSource(source, kTextCapacity);
            EXPECT_EQ(LinesOf(read), c.lines) << piece;
            EXPECT_EQ(read.EndedAtNul(), c.endedAtNul) << piece;
        }
        EXPECT_EQ(LinesOf(TestText::FromBytes(bytes)), c.lines);
    }
}

TEST(Utf16Reading, OnlyAWholeMarkAtTheStartCounts) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
    };
    // Half a mark, a wrong second byte or a mark after other text leaves the file as Windows-1251.
    // In the last case the UTF-8 mark comes first and decides, so FF FE is ordinary content.
    const Case cases[] = {
        {"\xFF", TextEncoding::Windows1251},
        {"\xFE", TextEncoding::Windows1251},
        {"\xFF\xFD\xFE\xFF", TextEncoding::Windows1251},
        {"q\xFF\xFE", TextEncoding::Windows1251},
        {"\xEF\xBB\xBF\xFF\xFE", TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        ScriptedSource source(c.bytes, c.bytes.size(), 1);
        const TestText read = ReadFileSource(source, kTextCapacity);
        EXPECT_EQ(read.Encoding(), c.encoding) << c.bytes;
        EXPECT_EQ(read.FileUtf16Order(), std::nullopt) << c.bytes;
        // Only the three-byte UTF-8 mark is dropped; the rest comes back byte for byte, even where
        // it is not valid UTF-8.
        EXPECT_EQ(LinesOf(read), Lines{c.bytes.substr(c.encoding == TextEncoding::Utf8 ? 3 : 0)});
    }
}

TEST(Utf16Reading, AFileOnDiskAndItsLimitCountTheTextAsRead) {
    const testing::TempDir dir;
    const std::string utf8 = "Вопрос?\r\nда+\r\nнет";
    const TestText text = ReadTestFile(dir.Write("utf16.tst", Utf16(utf8, Utf16Order::BigEndian)));
    EXPECT_EQ(LinesOf(text), (Lines{"Вопрос?", "да+", "нет"}));
    // The file is held to the store's limit, and so is the UTF-8 text it is held as: a
    // euro sign takes two bytes in the file and three in the store.
    std::string euros;
    for (int i = 0; i < 100; ++i) euros += "\xE2\x82\xAC";
    // A hundred units of two bytes, and two bytes of mark.
    const std::string bytes = Utf16(euros, Utf16Order::LittleEndian);  // 202 bytes
    ScriptedSource fits(bytes, bytes.size(), 7);
    // The converted text is 100 times 3 bytes and fits exactly, so the mark takes no room in it.
    EXPECT_EQ(LinesOf(ReadFileSource(fits, 300)), Lines{euros});
    ScriptedSource over(bytes, bytes.size(), 7);
    // The file's 202 bytes are within 250, but the 300 bytes of text are not.
    EXPECT_THROW(ReadFileSource(over, 250), TestFileError);
    ScriptedSource file(bytes, bytes.size(), 7);
    // One less than the size of the file itself.
    EXPECT_THROW(ReadFileSource(file, 201), TestFileError);
}

}  // namespace
}  // namespace vorpex
