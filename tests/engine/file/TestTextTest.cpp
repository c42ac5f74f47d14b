// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/file/TestFileError.h"
#include "engine/file/TestText.h"
#include "tests/engine/file/LinesOf.h"
#include "tests/engine/file/ReferenceModel.h"

namespace vorpex {
namespace {

using testing::LinesOf;

using testing::ReferenceBlankCount;
using testing::ReferenceLines;
using testing::ReferenceQuestionTextLine;
using Lines = std::vector<std::string>;
using namespace std::string_literals;

// Checks how a text is split into lines, how its blank lines are counted and how a question's
// first line is found. A table of small inputs with written-out answers is run through both the
// store and the reference model, which ties the model to fixed results. The random tests then rely
// on that model for inputs too large or too many to write out. Question lookup is tried on layouts
// of blank and text lines, rendered to bytes first. The random generators have fixed seeds, so a
// failure can be repeated.
struct ReadingCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

std::vector<ReadingCase> ReadingCases() {
    // One byte short of the limit, so whatever is appended first is the 4096th byte: a "+" there
    // is kept, while in "b+" the "+" is the 4097th and is lost.
    const std::string a4095(4095, 'a');
    return {
        {"CrLf", "a\r\nb\r\nc", {"a", "b", "c"}},
        {"LoneLf", "a\nb\nc", {"a", "b", "c"}},
        {"LoneCr", "a\rb\rc", {"a", "b", "c"}},
        {"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
        {"CrBeforeCrLf", "a\r\r\nb", {"a", "", "b"}},
        {"MixedBreaks", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
        {"FinalBreakOpensNoLine", "a\r\n", {"a"}},
        {"FinalLoneCr", "a\r", {"a"}},
        {"TwoFinalBreaksLeaveOneEmptyLine", "a\r\n\r\n", {"a", ""}},
        {"OnlyABreak", "\r\n", {""}},
        {"EmptyFile", "", {}},
        {"NulEndsTheText", "a\r\nb\0c\r\nd"s, {"a", "b"}},
        {"NulFirst", "\0a\r\nb"s, {}},
        {"NulBetweenCrAndLf", "a\r\0\nb"s, {"a"}},
        {"SpacesAndTabsAreNotBlank", "q\r\n \r\n\t\r\nx", {"q", " ", "\t", "x"}},
        {"BytesKeptAsTheyAre", "q\xE0\xFF\x01\xBB\xBF\r\n\x7F", {"q\xE0\xFF\x01\xBB\xBF", "\x7F"}},
        {"LineOf4096Kept", std::string(4096, 'x') + "\r\ny", {std::string(4096, 'x'), "y"}},
        {"LineOf4097Cut", std::string(4097, 'x') + "\r\ny", {std::string(4096, 'x'), "y"}},
        {"LineOf5000Cut", std::string(5000, 'x'), {std::string(4096, 'x')}},
        {"MarkLookedForIn4096th", a4095 + "+tail+\r\nb", {a4095 + "+", "b"}},
        {"MarkBeyond4096Lost", a4095 + "b+\r\nc", {a4095 + "b", "c"}},
        {"LongBlankRun", "\n\n\r\r\n\r\n", {"", "", "", "", ""}},
    };
}

// GoogleTest finds this by the type's namespace and uses it to print a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

class Reading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, SplitsByTheFileRules) {
    const ReadingCase& c = GetParam();
    const TestText text = TestText::FromBytes(c.bytes);
    EXPECT_EQ(LinesOf(text), c.lines);
    EXPECT_EQ(ReferenceLines(c.bytes), c.lines) << "reference model disagrees";
    // Asking for a line past the last is allowed and gives an empty string, both right after the
    // end and further on.
    EXPECT_EQ(text.Line(text.LineCount()), "");
    EXPECT_EQ(text.Line(text.LineCount() + 7), "");
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, Reading, ::testing::ValuesIn(ReadingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Random bytes rich in breaks, NULs rare, long lines now and then; short and long texts
// so that the slices the store is built from end anywhere, breaks split across them.
std::string RandomBytes(std::mt19937& rng, std::size_t size) {
    std::string s;
    s.reserve(size);
    std::uniform_int_distribution<int> pick(0, 99);
    while (s.size() < size) {
        const int p = pick(rng);
        if (p < 12) {
            s += '\r';
        } else if (p < 24) {
            s += '\n';
        } else if (p < 30) {
            s += "\r\n";
        } else if (p < 32) {
            s += '+';
        } else if (p == 32 && pick(rng) < 3) {
            // Needs two rolls, 1 in 100 and then 3 in 100, so about 3 picks in 10,000. The first
            // NUL ends the text, and frequent ones would leave little of it to check.
            s += '\0';
        } else if (p == 33 && pick(rng) < 10) {
            // Gives 4000 to 4297 bytes, lengths on both sides of the 4096-byte limit.
            s.append(4000 + static_cast<std::size_t>(pick(rng)) * 3, 'L');
        } else {
            // Also takes the picks of 32 and 33 whose second roll failed. A run can be 0 to 39
            // bytes long.
            s.append(static_cast<std::size_t>(pick(rng) % 40), static_cast<char>('a' + p % 26));
        }
    }
    return s;
}

void ExpectSameAsReference(const std::string& bytes) {
    const Lines expected = ReferenceLines(bytes);
    const TestText text = TestText::FromBytes(bytes);
    // Must hold before the loop compares line by line. A failed assertion leaves just this helper,
    // and the calling test goes on.
    ASSERT_EQ(text.LineCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(text.Line(i), expected[i]) << "line " << i;
    }
    EXPECT_EQ(text.BlankCount(), ReferenceBlankCount(expected));
}

// A walk from any line reads what Line() reads, past long lines and span ends alike.
void ExpectWalksAsLines(const TestText& text, std::size_t from) {
    // The start may lie past the last line; the loop is then skipped and the cursor must be at its
    // end from the outset.
    TestText::Cursor cursor = text.LinesFrom(from);
    for (std::size_t i = from; i < text.LineCount(); ++i) {
        ASSERT_FALSE(cursor.AtEnd()) << "line " << i;
        ASSERT_EQ(cursor.Next(), text.Line(i)) << "line " << i;
    }
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_EQ(cursor.Next(), "");
}

TEST(ReadingRandom, MatchesTheReferenceModel) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // The first 250 rounds ask for under 3000 bytes, the last 50 for 200,000 to 599,999,
        // enough for some to span several slices.
        const std::size_t size = round < 250 ? static_cast<std::size_t>(rng() % 3000)
                                             : 200000 + static_cast<std::size_t>(rng() % 400000);
        const std::string bytes = RandomBytes(rng, size);
        ExpectSameAsReference(bytes);
        const TestText text = TestText::FromBytes(bytes);
        ExpectWalksAsLines(text, 0);
        // An empty text has no line to pick, and the remainder by zero would be undefined.
        if (text.LineCount() != 0) ExpectWalksAsLines(text, rng() % text.LineCount());
        ExpectWalksAsLines(text, text.LineCount() + 1);
    }
}

// The store is built in slices of 256 KiB; what sits at a slice's end must carry over.
TEST(ReadingRandom, BreaksAcrossSliceEnds) {
    constexpr std::size_t kSlice = 256 * 1024;
    const std::vector<std::string> tails = {
        "\r\nnext", "\rnext",    "\n\rnext",
        "\r\r\n",   "\r\nx\0y"s, "+\r\n\r\n",
        "\r",       "\r\0\n"s,   std::string(5000, 'L') + "+\r\nz",
    };
    // How many bytes before the slice end the tail starts. With 1 and a tail of "\r\n", the CR is
    // the last byte of one slice and the LF the first of the next.
    for (std::size_t before : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{17}}) {
        for (const std::string& tail : tails) {
            SCOPED_TRACE(::testing::Message() << "before " << before << " tail " << tail.size());
            std::string bytes;
            while (bytes.size() < kSlice) bytes += "q\r\n\r\nanswer+\r\n";
            // The loop has filled at least a slice, so this cuts the filler to put the tail
            // exactly where it is wanted.
            bytes.resize(kSlice - before, 'w');
            ExpectSameAsReference(bytes + tail + "\r\nend");
        }
    }
    // A line longer than the limit that spans a slice end.
    ExpectSameAsReference("x\r\n" + std::string(kSlice * 2, 'L') + "\r\ny");
}

TEST(ReadingTextStore, HasNoLinesWhenDefault) {
    const TestText text;
    EXPECT_EQ(text.LineCount(), 0u);
    EXPECT_EQ(text.BlankCount(), 0);
    EXPECT_EQ(text.Line(0), "");
    EXPECT_EQ(text.QuestionTextLine(0), 0u);
    EXPECT_EQ(text.QuestionTextLine(1), 0u);
}

TEST(ReadingTextStore, CopiesAreIndependent) {
    TestText original = TestText::FromBytes("q\r\n1+\r\n\r\nr\r\n2");
    const TestText copy = original;
    // Replaces the original's contents, which would show in the copy if the two shared their bytes
    // or line index.
    original = TestText::FromBytes("other");
    EXPECT_EQ(LinesOf(copy), (Lines{"q", "1+", "", "r", "2"}));
    EXPECT_EQ(copy.QuestionTextLine(1), 3u);
}

// Layouts of blank ('.') and text ('x') lines, and whether the file ends in a break.
struct Layout {
    std::string lines;
    bool finalBreak;
};

std::string Render(const Layout& layout) {
    std::string bytes;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i] == 'x') {
            // The line's number is part of its text, so no two text lines are alike.
            bytes += 't';
            bytes += std::to_string(i);
        }
        if (i + 1 < layout.lines.size() || layout.finalBreak) bytes += "\r\n";
    }
    return bytes;
}

void ExpectQuestionsAsTheWalkFindsThem(const Layout& layout) {
    SCOPED_TRACE(layout.lines + (layout.finalBreak ? " +break" : ""));
    const std::string bytes = Render(layout);
    // Taken from the bytes, not from the layout, as the two can differ: "." without a final break
    // renders to nothing and has no lines at all.
    const Lines lines = ReferenceLines(bytes);
    const TestText text = TestText::FromBytes(bytes);
    ASSERT_EQ(text.LineCount(), lines.size());
    ASSERT_EQ(text.BlankCount(), ReferenceBlankCount(lines));
    // Goes past both ends of the valid range. A blank last line is not in BlankCount, but the walk
    // does count it; the next k then gives the line count either way.
    for (std::int32_t k = -2; k <= text.BlankCount() + 3; ++k) {
        ASSERT_EQ(text.QuestionTextLine(k), ReferenceQuestionTextLine(lines, k)) << "k " << k;
    }
}

TEST(QuestionLocation, MatchesTheWalkOnChosenLayouts) {
    const std::vector<Layout> layouts = {
        {"", false},        {".", false},      {"x", false},       {"xxx.xx", false},
        {".xx.xx", false},  {"xx..xx", false}, {"xx.xx.", false},  {"xx.xx..", false},
        {"xx.xx...", true}, {"....", false},   {"....", true},     {"x.x.x.x", true},
        {"..xx", true},     {"x", true},       {"xxxxxxxx", true}, {".x.", true},
    };
    for (const Layout& layout : layouts) ExpectQuestionsAsTheWalkFindsThem(layout);
}

TEST(QuestionLocation, MatchesTheWalkOnRandomLayouts) {
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        // Values in braces are evaluated left to right, so the two draws keep their order and the
        // seed fixes the layouts.
        Layout layout{std::string(rng() % 40, 'x'), rng() % 2 == 0};
        const unsigned blankShare = rng() % 100;
        for (char& c : layout.lines) {
            if (rng() % 100 < blankShare) c = '.';
        }
        ExpectQuestionsAsTheWalkFindsThem(layout);
    }
}

// Long files reach past the first words of the blank-line index and its summary tables.
TEST(QuestionLocation, MatchesTheWalkOnLongLayouts) {
    std::mt19937 rng(29);
    // From almost no blank lines to nothing else, over 3000 to 5999 lines, so the index is tried
    // both sparse and full.
    for (const unsigned blankShare : {1u, 3u, 50u, 97u, 100u}) {
        Layout layout{std::string(3000 + rng() % 3000, 'x'), rng() % 2 == 0};
        for (char& c : layout.lines) {
            if (rng() % 100 < blankShare) c = '.';
        }
        ExpectQuestionsAsTheWalkFindsThem(layout);
    }
}

}  // namespace
}  // namespace vorpex
