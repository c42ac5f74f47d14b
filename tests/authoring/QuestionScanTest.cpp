// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's fast pass, whole, cut in two or following a read on its own thread,
// against its plain walk: the same findings, the same counts.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "authoring/CheckBlockScan.h"
#include "authoring/QuestionScan.h"
#include "authoring/QuestionScanThread.h"
#include "authoring/TestChecker.h"
#include "engine/file/FileSource.h"
#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"
#include "tests/support/ScriptedSource.h"

namespace vorpex::authoring {
namespace {

bool operator==(const CheckMasks& a, const CheckMasks& b) {
    return a.cr == b.cr && a.lf == b.lf && a.plus == b.plus && a.blank == b.blank &&
           a.rare == b.rare && a.undefined == b.undefined && a.lead == b.lead &&
           a.continuation == b.continuation;
}

template <bool kCp1251>
void ExpectEveryScanAgrees(unsigned seed) {
    std::mt19937 rng(seed);
    const char alphabet[] = {'\r',   '\n', '+',    ' ',  '\t',   '<',    '&',
                             '\x98', 'a',  '\xE0', '\0', '\xBF', '\xC0', '\x7F'};
    std::string block(64, ' ');
    for (int round = 0; round < 20000; ++round) {
        for (char& c : block) c = alphabet[rng() % sizeof alphabet];
        const CheckMasks expected = ScanCheckBlockBytewise<kCp1251>(block.data());
        ASSERT_TRUE(ScanCheckBlock<kCp1251>(block.data()) == expected) << round;
#if defined(VORPEX_SCAN_AVX2)
        if (CpuHasAvx2()) {
            ASSERT_TRUE(ScanCheckBlockAvx2<kCp1251>(block.data()) == expected) << round;
        }
#endif
    }
}

TEST(CheckBlockScan, EveryPathAgreesWithTheBytewiseScan) {
    ExpectEveryScanAgrees<true>(17);
    ExpectEveryScanAgrees<false>(19);
}

// Texts made of the pieces findings are made of, of every length around the 64-byte
// blocks: runs of breaks of every kind, marks with and without blanks after them, "<", "&",
// the undefined byte and UTF-8, now and then a long line, a NUL or the byte-order mark.
std::string RandomText(std::mt19937& rng) {
    static const char* const pieces[] = {
        "\r\n",
        "\r\n",
        "\r\n",
        "\n",
        "\r",
        "\n\r",
        "+",
        "+",
        "++",
        " ",
        "\t",
        "+ ",
        "a",
        "bc",
        "Q?",
        "<",
        "<b>",
        "\x98",
        "\xD0\x98",
        "\xD1\x8F",
        "\xE0",
        " +",
        "&",
        "&&",
        " \t",
        // UTF-8 of three and four bytes, and what only looks like it
        "\xE2\x80\x94",
        "\xF0\x9F\x98\x80",
        "\xC0\x80",
        "\xED\xA0\x80",
        "\xBF",
        "\xD0",
    };
    std::string text;
    if (rng() % 8 == 0) text = "\xEF\xBB\xBF";
    const std::size_t count = rng() % 160;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned roll = rng() % 400;
        if (roll == 0) {
            text += std::string(4090 + rng() % 12, 'x');
        } else if (roll == 1) {
            text += '\0';
        } else if (roll < 40) {
            text += "\r\n\r\n";  // a question ends
        } else {
            text += pieces[rng() % std::size(pieces)];
        }
    }
    return text;
}

void ExpectSameReport(const CheckReport& plain, const CheckReport& fast) {
    EXPECT_EQ(fast.questions, plain.questions);
    EXPECT_EQ(fast.answers, plain.answers);
    EXPECT_EQ(fast.encoding, plain.encoding);
    const auto told = [](const CheckReport& report) {
        std::string lines;
        for (const Finding& f : report.findings)
            lines += std::to_string(f.line) + ": " + f.message + "\n";
        return lines;
    };
    ASSERT_EQ(fast.findings.size(), plain.findings.size()) << told(plain) << "---\n" << told(fast);
    for (std::size_t i = 0; i < fast.findings.size(); ++i) {
        EXPECT_EQ(fast.findings[i].line, plain.findings[i].line) << i;
        EXPECT_EQ(fast.findings[i].message, plain.findings[i].message) << i;
    }
}

// kept: how many lines each of the scan's lists keeps before the checker goes on alone.
void ExpectSameReport(const std::string& bytes, const QuestionLimits& limits = kAnswersListLimits,
                      std::size_t kept = kKeptLines) {
    const TestText text = TestText::FromBytes(bytes);
    ExpectSameReport(CheckTestLineByLine(text, bytes.size(), limits, 0),
                     CheckTest(text, bytes.size(), ScanQuestions(text, limits, kept), limits, 0));
}

// The window's limits, and some that the random texts' questions pass now and then.
const QuestionLimits kSomeLimits[] = {kAnswersListLimits, {3, 1000}, {100, 12}, {1, 0}};

QuestionLimits SomeLimits(std::mt19937& rng) {
    return kSomeLimits[rng() % std::size(kSomeLimits)];
}

TEST(QuestionScan, FindsWhatThePlainWalkFinds) {
    std::mt19937 rng(23);
    for (int round = 0; round < 20000; ++round) {
        const std::string bytes = RandomText(rng);
        SCOPED_TRACE(round);
        ExpectSameReport(bytes, SomeLimits(rng), round % 3 == 0 ? rng() % 4 : kKeptLines);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

// A sound question in every place against the blocks, so that its blank line, its text
// and its marked answer each fall on a block's first and last bytes.
TEST(QuestionScan, SoundQuestionsAtEveryPlace) {
    for (std::size_t pad = 0; pad < 130; ++pad) {
        SCOPED_TRACE(pad);
        const std::string lead = "Q\r\n" + std::string(pad, 'a') + "+\r\n\r\n";
        ExpectSameReport(lead + "R\r\nb\r\nc+\r\n\r\nS\r\nd+");
        ExpectSameReport(lead + "R+\r\nb\r\nc+\n\nS\rd+\r");
        ExpectSameReport(lead + "\r\n\r\nR\r\nc+ \r\n");
    }
}

// Cut at every place a second scan may start, the two scans together find what one does.
TEST(QuestionScan, TwoScansOnEitherSideOfACutFindWhatOneFinds) {
    std::mt19937 rng(29);
    int cuts = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = RandomText(rng);
        const TestText text = TestText::FromBytes(bytes);
        const std::string_view all = text.Bytes();
        const QuestionLimits limits = SomeLimits(rng);
        const CheckReport plain = CheckTestLineByLine(text, bytes.size(), limits, 0);
        for (std::size_t from = 0; from < all.size(); from = CutAfter(all, from + 1)) {
            const std::size_t cut = CutAfter(all, from);
            if (cut == all.size()) break;
            ++cuts;
            SCOPED_TRACE(::testing::Message() << "round " << round << ", cut " << cut);
            const std::size_t kept = round % 3 == 0 ? rng() % 4 : kKeptLines;
            ExpectSameReport(
                plain, CheckTest(text, bytes.size(), ScanQuestionsInTwo(text, cut, limits, kept),
                                 limits, 0));
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(cuts, 10000);  // the texts do have places to cut
}

// The scan on its own thread, following reads of every size, with the reading thread
// taking the second half of what is left at the end, or not.
TEST(QuestionScanThread, FindsWhatThePlainWalkFindsAsTheTextIsRead) {
    std::mt19937 rng(31);
    const std::size_t pieces[] = {1, 3, 64, 65, 200, 4097};
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = RandomText(rng);
        const std::size_t piece = pieces[rng() % std::size(pieces)];
        SCOPED_TRACE(::testing::Message() << "round " << round << ", piece " << piece);
        vorpex::testing::ScriptedSource source(bytes, bytes.size(), piece);
        const QuestionLimits limits = SomeLimits(rng);
        QuestionScanThread thread(limits, rng() % 2 == 0 ? 0 : std::size_t{1} << 20);
        const TestText text = ReadFileSource(source, kTextCapacity, &thread);
        const std::optional<QuestionScan> scan = thread.Take(text);
        ASSERT_TRUE(scan.has_value());
        ExpectSameReport(CheckTestLineByLine(text, bytes.size(), limits, 0),
                         CheckTest(text, bytes.size(), *scan, limits, 0));
        if (HasFailure()) return;
    }
}

// Stopped by a read that moves or drops the bytes, it has nothing to give, and a text it
// did not follow is not taken for the one it did.
TEST(QuestionScanThread, GivesNothingOnceStoppedOrForAnotherText) {
    std::string bytes;
    while (bytes.size() < 700 * 1024) bytes += "Q\r\na\r\nb+\r\n\r\n";
    {
        vorpex::testing::ScriptedSource grows(bytes, 1000, 4096);
        QuestionScanThread thread;
        const TestText text = ReadFileSource(grows, kTextCapacity, &thread);
        EXPECT_FALSE(thread.Take(text).has_value());
    }
    {
        vorpex::testing::ScriptedSource fails(bytes, bytes.size(), 4096, 300 * 1024);
        QuestionScanThread thread;
        EXPECT_THROW(ReadFileSource(fails, kTextCapacity, &thread), TestFileError);
    }
    {
        vorpex::testing::ScriptedSource source(bytes, bytes.size(), 4096);
        QuestionScanThread thread;
        const TestText read = ReadFileSource(source, kTextCapacity, &thread);
        EXPECT_FALSE(thread.Take(TestText::FromBytes(bytes)).has_value());
    }
}

}  // namespace
}  // namespace vorpex::authoring
