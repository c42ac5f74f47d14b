// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's fast pass against its plain walk: the same findings, the same counts.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "authoring/CheckBlockScan.h"
#include "authoring/TestChecker.h"

namespace vorpex::authoring {
namespace {

bool operator==(const CheckMasks& a, const CheckMasks& b) {
    return a.cr == b.cr && a.lf == b.lf && a.plus == b.plus && a.blank == b.blank &&
           a.rare == b.rare && a.undefined == b.undefined;
}

template <bool kCp1251>
void ExpectEveryScanAgrees(unsigned seed) {
    std::mt19937 rng(seed);
    const char alphabet[] = {'\r', '\n', '+', ' ', '\t', '<', '\x98', 'a', '\xE0', '\0'};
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
// blocks: runs of breaks of every kind, marks with and without blanks after them, "<",
// the undefined byte and UTF-8, now and then a long line, a NUL or the byte-order mark.
std::string RandomText(std::mt19937& rng) {
    static const char* const pieces[] = {
        "\r\n", "\r\n", "\r\n", "\n", "\r", "\n\r", "+",    "+",        "++",       " ",    "\t",
        "+ ",   "a",    "bc",   "Q?", "<",  "<b>",  "\x98", "\xD0\x98", "\xD1\x8F", "\xE0", " +",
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

void ExpectSameReport(const std::string& bytes) {
    const TestText text = TestText::FromBytes(bytes);
    const CheckReport fast = CheckTest(text, bytes.size());
    const CheckReport plain = CheckTestLineByLine(text, bytes.size());
    EXPECT_EQ(fast.questions, plain.questions);
    EXPECT_EQ(fast.answers, plain.answers);
    EXPECT_EQ(fast.encoding, plain.encoding);
    ASSERT_EQ(fast.findings.size(), plain.findings.size());
    for (std::size_t i = 0; i < fast.findings.size(); ++i) {
        EXPECT_EQ(fast.findings[i].line, plain.findings[i].line) << i;
        EXPECT_EQ(fast.findings[i].message, plain.findings[i].message) << i;
    }
}

TEST(QuestionScan, FindsWhatThePlainWalkFinds) {
    std::mt19937 rng(23);
    for (int round = 0; round < 20000; ++round) {
        const std::string bytes = RandomText(rng);
        SCOPED_TRACE(round);
        ExpectSameReport(bytes);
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

}  // namespace
}  // namespace vorpex::authoring
