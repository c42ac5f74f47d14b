// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "authoring/TstTextEncoder.h"
#include "tests/support/Cp1251.h"

namespace vorpex::authoring {
namespace {

using testing::Cp1251;

// Checks how text is encoded for a test file, by kind of piece and by target encoding, UTF-8 or
// Windows-1251. The table gives exact bytes and flags for chosen texts, each run at vector widths
// 32, 16 and 0. A random test then takes width 0, the bytewise way, as the reference and holds the
// two wider ones to it. So the table fixes what is right, and the random texts show that the fast
// ways agree.
struct EncodeCase {
    const char* name;
    TstPiece piece;
    bool utf8;
    std::string text;
    std::string bytes;
    bool lost;
    bool nul;
};

void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}

class TstTextEncoding : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(TstTextEncoding, WritesWhatTheProgramReadsBack) {
    const EncodeCase& c = GetParam();
    for (const unsigned vectors : {32u, 16u, 0u}) {
        // The x must survive in front: the encoder appends to what is there and does not start
        // afresh.
        std::string out = "x";
        // New flags for each width, so that one set by an earlier pass cannot hide a later pass
        // that fails to set it.
        TstTextFlags flags;
        AppendTstTextWith(vectors, out, c.text, c.piece, c.utf8, flags);
        EXPECT_EQ(out, "x" + c.bytes) << vectors;
        EXPECT_EQ(flags.lost, c.lost);
        EXPECT_EQ(flags.nul, c.nul);
    }
}

// 46 letters of two bytes each and 10 other characters make 102 bytes of UTF-8: three full 32-byte
// blocks and a tail of 6.
const std::string kLetters = "Съешь же ещё этих мягких французских булок, да выпей чаю";

// In QuestionAmpersand each & is doubled, CR LF gives two spaces and a lone CR or LF one, so line
// breaks cannot split the piece. In Lost a character missing from the code page gives one question
// mark whatever its length in bytes, so the four-byte emoji is a single "?". In Nul the 16 letters
// fill exactly 32 bytes, which puts the zero byte first in the next block; it is written as it is
// and only sets the flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, TstTextEncoding,
    ::testing::Values(
        EncodeCase{"Russian", TstPiece::QuestionText, false, kLetters, Cp1251(kLetters), false,
                   false},
        EncodeCase{"RussianAsUtf8", TstPiece::PlainAnswer, true, kLetters, kLetters, false, false},
        EncodeCase{"CapitalsAndYo", TstPiece::PlainAnswer, false, "ЁЛКА Ёжик ёлка АБВГДЕЖЗИЯЮЭ",
                   Cp1251("ЁЛКА Ёжик ёлка АБВГДЕЖЗИЯЮЭ"), false, false},
        EncodeCase{"OtherLetters", TstPiece::PlainAnswer, false,
                   "Ђ Ѓ ѓ Љ Њ Ќ Ћ Џ ђ љ њ ќ ћ џ Ў ў Ј Ґ Є Ї І і ґ є ј Ѕ ѕ ї",
                   Cp1251("Ђ Ѓ ѓ Љ Њ Ќ Ћ Џ ђ љ њ ќ ћ џ Ў ў Ј Ґ Є Ї І і ґ є ј Ѕ ѕ ї"), false, false},
        EncodeCase{"Signs", TstPiece::PlainAnswer, false, "— – «№5» € ™ … © ° ±\u00A0§",
                   Cp1251("— – «№5» € ™ … © ° ±\u00A0§"), false, false},
        EncodeCase{"QuestionAmpersand", TstPiece::QuestionText, false,
                   "Tom & Jerry & Спайк&\r\nдалее\nи\rещё",
                   Cp1251("Tom && Jerry && Спайк&&  далее и ещё"), false, false},
        EncodeCase{"PlainAnswerMarkup", TstPiece::PlainAnswer, true, "1 < 2 & «три» <b>",
                   "1 &lt; 2 &amp; «три» &lt;b>", false, false},
        EncodeCase{"HtmlAnswerAsItIs", TstPiece::HtmlAnswer, false, "<b>жир</b> &amp;\nx",
                   Cp1251("<b>жир</b> &amp; x"), false, false},
        EncodeCase{"Lost", TstPiece::PlainAnswer, false, "ǅ Ω 日本 😀 ok", "? ? ?? ? ok", true,
                   false},
        EncodeCase{"LostKeptInUtf8", TstPiece::PlainAnswer, true, "ǅ Ω 😀", "ǅ Ω 😀", false, false},
        // A broken sequence is one character the code page lacks, as the program would
        // read a lone byte.
        EncodeCase{"BrokenBytes", TstPiece::PlainAnswer, false,
                   "\xD0 \xD1\xD0\xB0\x80 ааааааааааааааа\xD0", Cp1251("? ?а? ааааааааааааааа?"),
                   true, false},
        EncodeCase{"Nul", TstPiece::QuestionText, false, "абвгдежзийклмноп" + std::string("\0q", 2),
                   Cp1251("абвгдежзийклмноп") + std::string("\0q", 2), false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The vectors take 32 or 16 bytes at a time, a letter cut at a block's end, a stop
// anywhere in it: on texts of every mix and length they write what the bytewise way writes.
TEST(TstTextEncoding, VectorsWriteWhatTheBytewiseWayWrites) {
    // The first nine entries are the letters and the space that the mostly Russian texts draw
    // from. п and р are neighbours with different lead bytes, D0 BF and D1 80; the lone bytes near
    // the end make broken sequences.
    const std::vector<std::string> pieces = {
        "а", "я", "п",  "р",  "Ж", "ё", "Ё", "ї", " ",    "x",    "7",    "+",
        "&", "<", "\r", "\n", "—", "€", "ǅ", "😀", "\xD0", "\x80", "\xFF", std::string(1, '\0')};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const unsigned length = rng() % 100;
        const bool russian = rng() % 2 == 0;  // mostly letters and spaces, as a real test
        for (unsigned i = 0; i < length; ++i) {
            // In a Russian text seven picks in eight come from the first nine entries; the rest,
            // and all picks in other texts, come from the whole list.
            text += russian && rng() % 8 != 0 ? pieces[rng() % 9] : pieces[rng() % pieces.size()];
        }
        // Relies on TstPiece having the values 0, 1 and 2.
        const auto piece = static_cast<TstPiece>(rng() % 3);
        const bool utf8 = rng() % 4 == 0;
        std::string slow = "prefix";
        TstTextFlags slowFlags;
        AppendTstTextWith(0, slow, text, piece, utf8, slowFlags);
        for (const unsigned vectors : {32u, 16u}) {
            std::string fast = "prefix";
            TstTextFlags fastFlags;
            AppendTstTextWith(vectors, fast, text, piece, utf8, fastFlags);
            ASSERT_EQ(fast, slow) << vectors << ": " << ::testing::PrintToString(text);
            ASSERT_EQ(fastFlags.lost, slowFlags.lost) << ::testing::PrintToString(text);
            ASSERT_EQ(fastFlags.nul, slowFlags.nul) << ::testing::PrintToString(text);
        }
    }
}

TEST(TstTextEncoding, ManyEntitiesInOneLongTextGrowTheOutput) {
    const std::string text(100000, '&');
    std::string out;
    TstTextFlags flags;
    AppendTstText(out, text, TstPiece::PlainAnswer, false, flags);
    // Each & becomes the five bytes of &amp;, so 100,000 bytes grow to 500,000, far past any room
    // reserved by the input's length.
    ASSERT_EQ(out.size(), 5 * text.size());
    // The last ten bytes are two whole entities, so the end was neither cut nor overwritten.
    EXPECT_EQ(out.substr(out.size() - 10), "&amp;&amp;");
}

}  // namespace
}  // namespace vorpex::authoring
