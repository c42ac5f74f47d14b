// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/InputText.h"
#include "engine/file/TestFileError.h"
#include "tests/support/Cp1251.h"

namespace vorpex::authoring {
namespace {

// Checks how DecodeText turns raw bytes into UTF-8 text, names the encoding and notes a doubtful
// choice. A table of cases goes through one parameterised test that compares text, encoding and at
// most one note, while malformed UTF-16 must throw instead. Utf16 writes its inputs byte by byte
// behind a byte-order mark, so they come out the same whatever the machine's own byte order.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        // U+0412 goes out as 12 04 in little-endian order and as 04 12 in big-endian.
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

// The name becomes part of the test's name, so it must be unique and hold only ASCII letters and
// digits.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string utf8;
    std::string encoding;
    std::size_t noteLine;  // 0: no note
    std::string note;      // what the note begins with
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a dump
// of the struct's bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, TakesTheEncodingAndSaysWhatItGuessed) {
    const DecodeCase& c = GetParam();
    std::vector<Note> notes;
    const DecodedText text = DecodeText(c.bytes, notes);
    EXPECT_EQ(text.Text(), c.utf8);
    EXPECT_EQ(text.encoding, c.encoding);
    if (c.noteLine == 0) {
        // The message is evaluated only on failure, when notes[0] exists.
        EXPECT_TRUE(notes.empty()) << notes[0].message;
    } else {
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].line, c.noteLine);
        EXPECT_EQ(notes[0].message.rfind(c.note, 0), 0u) << notes[0].message;
    }
}

// The 18 in the stray-byte case is the count of its whole Cyrillic letters: 7 + 6 + 3 + 2, without
// the broken one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decoding,
    ::testing::Values(
        DecodeCase{"Ascii", "Q {=a ~b}", "Q {=a ~b}", "UTF-8", 0, ""},
        DecodeCase{"Utf16Little", Utf16(u"Вопрос {=да ~нет}\r\n", false), "Вопрос {=да ~нет}\r\n",
                   "UTF-16LE", 0, ""},
        DecodeCase{"Utf16Big", Utf16(u"Вопрос 😀", true), "Вопрос 😀", "UTF-16BE", 0, ""},
        DecodeCase{"Windows1251", testing::Cp1251("Столица? {=Москва ~Казань}"),
                   "Столица? {=Москва ~Казань}", "Windows-1251", 0, ""},
        // One stray byte in a UTF-8 file: the file stays UTF-8 and the byte's line is told.
        DecodeCase{"Utf8WithStrayByte", "Столица?\n{=Москва\n~Каз\xE0нь}\n",
                   "Столица?\n{=Москва\n~Каз\uFFFDнь}\n", "UTF-8", 3,
                   "файл взят как UTF-8 (знаков UTF-8 в файле 18), но байт 0xE0"},
        DecodeCase{"MarkedUtf8WithStrayByte", "\xEF\xBB\xBF\r\nQ\r\n\xFF {=a ~b}",
                   "\r\nQ\r\n\uFFFD {=a ~b}", "UTF-8", 3,
                   "файл взят как UTF-8 (файл начинается с метки UTF-8)"},
        // Windows-1251 with a pair of letters that happens to be valid UTF-8 ("Рё" is "ё").
        DecodeCase{"Windows1251ThatLooksUtf8Once", testing::Cp1251("Рё и ещё вопрос") + "\n",
                   "Рё и ещё вопрос\n", "Windows-1251", 1, "файл взят как Windows-1251"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Decoding, BrokenUtf16IsRefusedWithItsReason) {
    std::vector<Note> notes;
    // The extra "x" leaves half a code unit at the end; below, a high surrogate stands before "Q"
    // without its low half.
    EXPECT_THROW(DecodeText(Utf16(u"Q", false) + "x", notes), TestFileError);
    EXPECT_THROW(DecodeText(Utf16(u"\xD800Q", false), notes), TestFileError);
}

}  // namespace
}  // namespace vorpex::authoring
