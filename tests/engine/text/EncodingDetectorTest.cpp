// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/text/EncodingDetector.h"
#include "engine/text/Utf8BlockScan.h"

namespace vorpex {
namespace {

// UTF-8 by its definition, code point by code point: the shortest form only, no
// surrogates, nothing past U+10FFFF. Stops at the first NUL.
bool ReferenceValid(const std::string& s, bool& multiByte) {
    multiByte = false;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // What follows a NUL is not looked at, so the text counts as valid with whatever was found
        // before it.
        if (b == 0) return true;
        std::size_t n = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            // n is the length the lead byte announces, and c starts with the lead's own payload
            // bits.
            n = 2, c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3, c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4, c = b & 0x07;
        } else {
            // Either a continuation byte with no lead in front of it, or F8 to FF, which start no
            // sequence.
            return false;
        }
        // A sequence cut off by the end of the text is invalid. The subtraction cannot wrap, since
        // i is below the size here.
        if (s.size() - i < n) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            c = c << 6 | (t & 0x3F);
        }
        // Indexed by length: the smallest code point that needs n bytes. C1 BF decodes to 0x7F,
        // below the 0x80 that two bytes start at, so it is refused as too long a form.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        // Set only after a whole well-formed sequence, so plain ASCII stays valid but without a
        // sign of UTF-8.
        multiByte = true;
        i += n;
    }
    return true;
}

TextEncoding Detect(const std::string& s, std::mt19937& rng) {
    EncodingDetector detector;
    for (std::size_t at = 0; at < s.size();) {
        // Now and then a piece long enough for runs of plain ASCII to be skipped whole.
        const std::size_t most = rng() % 4 == 0 ? 2000 : 150;
        // At least one byte, so the loop ends, and no more than what is left. Sequences are often
        // split between two pieces, and the detector has to carry them over.
        const std::size_t n = std::min<std::size_t>(s.size() - at, 1 + rng() % most);
        detector.Feed(s.data() + at, n);
        at += n;
    }
    return detector.Result();
}

// Mostly well-formed text with the edge forms of every length, now and then a piece
// that breaks it or a NUL, fed in pieces of any size: the 64-byte path and the byte
// path must agree with the definition wherever a block or a piece ends.
TEST(EncodingDetector, AgreesWithTheDefinitionOnRandomTexts) {
    // Mostly the first and last code points of each length and of the gap around the surrogates:
    // C2 80 is U+0080, DF BF is U+07FF, ED 9F BF is U+D7FF, EE 80 80 is U+E000 and F4 8F BF BF is
    // U+10FFFF. The long ASCII pieces give whole blocks without a high byte.
    const std::vector<std::string> good = {
        "a",
        "bcdefgh",
        "\r\n",
        "\xD0\x96",
        "\xC2\x80",
        "\xDF\xBF",
        "\xE0\xA0\x80",
        "\xED\x9F\xBF",
        "\xEE\x80\x80",
        "\xEF\xBF\xBF",
        "\xF0\x90\x80\x80",
        "\xF4\x8F\xBF\xBF",
        "\xF3\xBF\xBF\xBF",
        "\xE2\x82\xAC",
        "\xEF\xBB\xBF",
        "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij",
        std::string(300, 'q')};
    // Many are one step past those limits: ED A0 80 would be U+D800 and F4 90 80 80 would be
    // U+110000. Others are cut short, and the NUL ends the text instead of breaking it. What a
    // text is worth is decided by ReferenceValid(), not by this list, since neighbouring pieces
    // can complete each other.
    const std::vector<std::string> bad = {"\x80",
                                          "\xBF",
                                          "\xC0\x80",
                                          "\xC1\xBF",
                                          "\xE0\x9F\xBF",
                                          "\xED\xA0\x80",
                                          "\xF0\x8F\xBF\xBF",
                                          "\xF4\x90\x80\x80",
                                          "\xF5\x80\x80\x80",
                                          "\xFF",
                                          "\xE2\x82",
                                          "\xD0",
                                          "\xF0\x90\x80",
                                          std::string(1, '\0')};
    std::mt19937 rng(1251);
    int utf8 = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string s;
        const std::size_t pieces = rng() % 200;
        for (std::size_t i = 0; i < pieces; ++i) {
            // One piece in 400 on average, with at most 199 pieces to a text, so that many texts
            // stay valid to their end.
            s += rng() % 400 == 0 ? bad[rng() % bad.size()] : good[rng() % good.size()];
        }
        bool multiByte = false;
        const bool valid = ReferenceValid(s, multiByte);
        // Valid alone is not enough: a text of plain ASCII reads the same in both encodings and is
        // reported as Windows-1251.
        const TextEncoding expected =
            valid && multiByte ? TextEncoding::Utf8 : TextEncoding::Windows1251;
        utf8 += expected == TextEncoding::Utf8 ? 1 : 0;
        ASSERT_EQ(Detect(s, rng), expected) << "round " << round;
    }
    EXPECT_GT(utf8, 5000);  // both answers well represented
    EXPECT_LT(utf8, 19000);
}

// Each edge form at every place in and across two blocks, read in one piece.
TEST(EncodingDetector, EdgeFormsAtEveryOffset) {
    const std::vector<std::string> forms = {"\xE0\xA0\x80",
                                            "\xE0\x9F\xBF",
                                            "\xED\x9F\xBF",
                                            "\xED\xA0\x80",
                                            "\xF0\x90\x80\x80",
                                            "\xF0\x8F\xBF\xBF",
                                            "\xF4\x8F\xBF\xBF",
                                            "\xF4\x90\x80\x80",
                                            "\xC2\x80",
                                            "\xC1\xBF",
                                            "\xE2\x82",
                                            "\xE2\x82\xAC\xAC",
                                            "\xD0\x96\xD0\x96\xD0"};
    std::mt19937 rng(7);
    for (const std::string& form : forms) {
        // Offsets 0 to 139 move the form over the block ends at 64 and 128. At offset 62 the first
        // two bytes of E0 A0 80 end one block and the third starts the next. The 70 bytes after it
        // are more than a block, so the text never ends right behind the form.
        for (std::size_t offset = 0; offset < 140; ++offset) {
            const std::string s = std::string(offset, 'a') + form + std::string(70, 'b');
            bool multiByte = false;
            const bool valid = ReferenceValid(s, multiByte);
            EncodingDetector detector;
            detector.Feed(s.data(), s.size());
            EXPECT_EQ(detector.Result(), valid ? TextEncoding::Utf8 : TextEncoding::Windows1251)
                << offset << " " << form.size();
        }
    }
}

bool SameMasks(const Utf8BlockMasks& a, const Utf8BlockMasks& b) {
    // Every mask has to match; a field added to Utf8BlockMasks needs a line here, or a difference
    // in it would go unseen.
    return a.high == b.high && a.from90 == b.from90 && a.fromA0 == b.fromA0 &&
           a.fromC0 == b.fromC0 && a.fromC2 == b.fromC2 && a.fromE0 == b.fromE0 &&
           a.fromF0 == b.fromF0 && a.fromF5 == b.fromF5 && a.e0 == b.e0 && a.ed == b.ed &&
           a.f0 == b.f0 && a.f4 == b.f4 && a.nul == b.nul;
}

// Every scan the processor can run gives the masks the plain one gives.
TEST(EncodingDetector, BlockScansAgree) {
    std::mt19937 rng(64);
    unsigned char block[64];
    for (int round = 0; round < 5000; ++round) {
        const unsigned spread = round % 3 == 0 ? 0x80 : 256;  // ASCII-only blocks too
        for (unsigned char& b : block) b = static_cast<unsigned char>(rng() % spread);
        // Puts a byte from E0 to FF in every fifth block, so that otherwise plain ASCII blocks
        // with a single high byte come up too.
        if (round % 5 == 0) block[rng() % 64] = static_cast<unsigned char>(0xE0 + rng() % 32);
        const Utf8BlockMasks plain = ScanUtf8BlockBytewise(block);
        EXPECT_TRUE(SameMasks(ScanUtf8Block(block), plain)) << round;
#if defined(VORPEX_SCAN_AVX2)
        // The AVX2 scan may be built in on a machine that lacks the instructions, and calling it
        // there would crash the test.
        if (CpuHasAvx2()) {
            EXPECT_TRUE(SameMasks(ScanUtf8BlockAvx2(block), plain)) << round;
        }
#endif
    }
}

TEST(EncodingDetector, MarkDecidesWithoutLooking) {
    EncodingDetector detector;
    // Once the mark is found the answer is settled: FF FE is no valid UTF-8, and the result stays
    // Utf8. A detector that was given nothing answers Windows-1251.
    detector.MarkFound();
    detector.Feed("\xFF\xFE", 2);
    EXPECT_EQ(detector.Result(), TextEncoding::Utf8);
    EXPECT_EQ(EncodingDetector().Result(), TextEncoding::Windows1251);
}

}  // namespace
}  // namespace vorpex
