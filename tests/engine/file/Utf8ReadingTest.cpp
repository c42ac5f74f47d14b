// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/file/TestText.h"
#include "tests/engine/file/LinesOf.h"

namespace vorpex {
namespace {

using testing::LinesOf;

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// Checks how a file without a UTF-16 mark is judged to be UTF-8 or Windows-1251, and how that
// choice sets the unit of the line limit. A table of byte strings gives the expected encoding and,
// where short enough, the lines. Separate tests then cover the order of dropping the mark and
// counting blanks, and the limit of 4096, which counts characters in UTF-8 and bytes in
// Windows-1251.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    // A single entry "(many)" stands for lines too numerous to write out; the test then checks the
    // encoding alone.
    Lines lines;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr TextEncoding kUtf8 = TextEncoding::Utf8;
constexpr TextEncoding kCp1251 = TextEncoding::Windows1251;

// The cases follow one order of decisions: the text ends at the first NUL, a leading mark settles
// on UTF-8 whatever follows, and without one the text must hold a multi-byte character and no
// broken sequence. Plain ASCII therefore stays Windows-1251, and one bad byte after a thousand
// good lines changes the whole file. Literals with a NUL inside need the s suffix, or they would
// be cut there.
std::vector<EncodingCase> EncodingCases() {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string ya = "\xD1\x8F";  // я
    return {
        {"MarkAndAscii", bom + "q\r\na+", kUtf8, {"q", "a+"}},
        {"MarkAlone", bom, kUtf8, {}},
        {"MarkThenBlankLine", bom + "\r\nq", kUtf8, {"", "q"}},
        {"MarkDecidesOverBrokenBytes", bom + "q\xE0\xFF", kUtf8, {"q\xE0\xFF"}},
        {"MultiByteWithoutMark",
         "\xD0\x92\xD0\xB0\r\n" + ya + "+",
         kUtf8,
         {"\xD0\x92\xD0\xB0", ya + "+"}},
        {"FourByteCharacter", "\xF0\x9F\x98\x80", kUtf8, {"\xF0\x9F\x98\x80"}},
        {"MarkNotAtStartIsACharacter", "q" + bom, kUtf8, {"q" + bom}},
        {"AsciiOnlyStaysCp1251", "q\r\na+", kCp1251, {"q", "a+"}},
        {"Cp1251Letters", "\xC2\xEE\xEF\xF0\xEE\xF1", kCp1251, {"\xC2\xEE\xEF\xF0\xEE\xF1"}},
        {"StrayByteAtTheEnd", ya + "\xD1", kCp1251, {ya + "\xD1"}},
        {"StrayContinuation", ya + "\x8F", kCp1251, {ya + "\x8F"}},
        {"Overlong", "\xC0\x80" + ya, kCp1251, {"\xC0\x80" + ya}},
        {"Surrogate", "\xED\xA0\x80", kCp1251, {"\xED\xA0\x80"}},
        {"BeyondU10FFFF", "\xF4\x90\x80\x80", kCp1251, {"\xF4\x90\x80\x80"}},
        {"BrokenAfterAThousandGoodLines",
         Repeat("abcdefghij" + ya + "\r\n", 1000) + "\xFF",
         kCp1251,
         {"(many)"}},
        {"GoodAfterAThousandAsciiLines",
         Repeat("abcdefghijklmnopq\r\n", 1000) + ya,
         kUtf8,
         {"(many)"}},
        // Plain text is passed over until its first byte from 0x80 up, wherever it is.
        {"GoodAfterSlicesOfAscii",
         Repeat("abcdefghijklmnopq\r\n", 40000) + "x" + ya + "\r\n" + Repeat("z", 70),
         kUtf8,
         {"(many)"}},
        {"BrokenAfterSlicesOfAscii",
         Repeat("abcdefghijklmnopq\r\n", 40000) + ya + "\xFF" + Repeat("z", 70),
         kCp1251,
         {"(many)"}},
        {"CutAtTheVeryEndAfterAscii", Repeat("abc\r\n", 100) + "\xD1", kCp1251, {"(many)"}},
        {"GoodInTheLastBytesAfterAscii", Repeat("abc\r\n", 100) + ya, kUtf8, {"(many)"}},
        {"AfterALateNulNeverCounts", Repeat("abc\r\n", 100) + "\0"s + ya, kCp1251, {"(many)"}},
        {"AfterTheNulNeverCounts", ya + "\0\xFF\xFE"s, kUtf8, {ya}},
        {"SequenceCutByTheNul", "\xD1\0\x8F"s, kCp1251, {"\xD1"}},
        {"MarkBeforeTheNul", bom + "\0q"s, kUtf8, {}},
    };
}

class Utf8Reading : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Utf8Reading, DecidesTheEncodingFromTheBytes) {
    const EncodingCase& c = GetParam();
    const TestText text = TestText::FromBytes(c.bytes);
    EXPECT_EQ(text.Encoding(), c.encoding);
    if (c.lines.size() != 1 || c.lines[0] != "(many)") {
        EXPECT_EQ(LinesOf(text), c.lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Reading, ::testing::ValuesIn(EncodingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Reading, MarkDroppedBeforeTheBlankLinesAreCounted) {
    const TestText text = TestText::FromBytes("\xEF\xBB\xBF\r\nq\r\na+\r\n\r\nr");
    // The lines are "", "q", "a+", "" and "r". If the mark were still in place, the first line
    // would not be blank and the count would be 1.
    EXPECT_EQ(text.BlankCount(), 2);
    EXPECT_EQ(text.QuestionTextLine(1), 1u);
    EXPECT_EQ(text.Line(0), "");
}

// 4,096 characters, however many bytes they take; never half a character.
TEST(Utf8Reading, LineLimitCountsCharacters) {
    const std::string ya = "\xD1\x8F";
    const std::string euro = "\xE2\x82\xAC";
    struct Case {
        std::string line;
        std::string kept;
    } cases[] = {
        {Repeat(ya, 5000), Repeat(ya, 4096)},
        {Repeat(ya, 4096), Repeat(ya, 4096)},
        {Repeat(ya, 4095) + "+tail+", Repeat(ya, 4095) + "+"},
        {std::string(4095, 'a') + euro + "b+", std::string(4095, 'a') + euro},
        {std::string(4094, 'a') + "\xF0\x9F\x98\x80" + euro + "x",
         std::string(4094, 'a') + "\xF0\x9F\x98\x80" + euro},
    };
    for (const Case& c : cases) {
        const TestText text = TestText::FromBytes(c.line + "\r\nnext");
        // The limit depends on the encoding, so a wrong guess would make the comparisons below
        // meaningless.
        ASSERT_EQ(text.Encoding(), TextEncoding::Utf8);
        EXPECT_EQ(text.Line(0), c.kept) << c.line.size();
        EXPECT_EQ(text.Line(1), "next");
    }
}

TEST(Utf8Reading, Cp1251LineLimitStaysInBytes) {
    // 0xFF cannot occur in UTF-8, so this is Windows-1251, where each byte is one character and
    // 5000 bytes are cut to 4096.
    const TestText text = TestText::FromBytes(std::string(5000, '\xFF') + "\r\nnext");
    EXPECT_EQ(text.Encoding(), TextEncoding::Windows1251);
    EXPECT_EQ(text.Line(0), std::string(4096, '\xFF'));
}

}  // namespace
}  // namespace vorpex
