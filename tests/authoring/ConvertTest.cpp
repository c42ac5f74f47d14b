// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "authoring/AikenFormat.h"
#include "authoring/GiftFormat.h"
#include "authoring/HtmlText.h"
#include "authoring/InputText.h"
#include "authoring/TstFormat.h"
#include "engine/text/Cp1251.h"
#include "engine/text/Utf8.h"
#include "tests/support/Cp1251.h"

namespace vorpex::authoring {
namespace {

using testing::Cp1251;

// The questions as the program walks them: text line, answer lines with their marks.
std::vector<std::vector<std::string>> Walk(const std::string& bytes) {
    // The strings put into the result are copies, so they outlive this text, which is gone when
    // the function returns.
    const TestText text = TestText::FromBytes(bytes);
    std::vector<std::vector<std::string>> blocks;
    // Blocks are counted by the blank lines between them, so k runs up to BlankCount() inclusive:
    // one blank line gives two blocks. A text without lines would still pass the first condition
    // with k = 0, so the second one makes it yield no block.
    for (std::int32_t k = 0; k <= text.BlankCount() && text.LineCount() != 0; ++k) {
        std::vector<std::string> block;
        for (std::size_t i = text.QuestionTextLine(k); i < text.LineCount(); ++i) {
            // An empty line ends the block, while a line of spaces does not: it is a question text
            // or an answer like others.
            if (text.Line(i).empty()) break;
            block.emplace_back(text.Line(i));
        }
        // A block is kept even when it is empty, as between two blank lines in a row, so that the
        // index in the result stays the k given to QuestionTextLine. Blocks() counts on that.
        blocks.push_back(block);
    }
    return blocks;
}

// Takes the remainder of the raw engine output instead of a standard distribution, whose results
// differ between libraries, so a fixed seed gives the same tests everywhere and a failing round
// can be repeated. The list must not be empty, or the remainder is by zero.
std::string Pick(std::mt19937& rng, const std::vector<std::string>& from) {
    return from[rng() % from.size()];
}

// A test in Windows-1251 with one mark a question, texts drawn from words that need care
// in one format or another; markup only when `markup`.
std::string GeneratedTest(std::mt19937& rng, bool markup) {
    // These words are special to GIFT, to Aiken or to neither, but none ends in "+", so a wrong
    // answer made of them cannot look marked.
    std::vector<std::string> words = {"Вопрос", "ответ", "ёлка",  "a=b",    "{x}",   "~",     "#1",
                                      "1:2",    "C\\D",  "50%",   "it's",   "\"q\"", "a > b", "№5",
                                      "—",      "x",     "слово", "ANSWER", "A)"};
    // A question's ampersand is doubled in a .tst, so "&&" belongs to question texts only.
    // WriteTst doubles it again after the trip, and the bytes come back equal.
    const std::vector<std::string> questionOnly = {"&&", "Tom && Jerry"};
    // Left empty for the trip through Aiken, which has no markup to carry these in. The picker
    // below must then not draw from the list, hence its test for emptiness.
    const std::vector<std::string> answerOnly =
        markup ? std::vector<std::string>{"<b>жирно</b>", "a &amp; b", "1 &lt; 2", "<i>x</i>"}
               : std::vector<std::string>{};
    std::string test;
    const int questions = 1 + static_cast<int>(rng() % 8);
    for (int q = 0; q < questions; ++q) {
        if (q != 0) test += "\r\n";
        // The label in front and the "?" added below keep the drawn words away from both ends of
        // the text, where a form such as "~" or "#1" could mean something else. RiskyTest covers
        // the ends.
        std::string text = "Q" + std::to_string(q);
        for (int w = static_cast<int>(rng() % 5); w > 0; --w) {
            text += " " + Pick(rng, rng() % 4 == 0 ? questionOnly : words);
        }
        test += Cp1251(text + "?") + "\r\n";
        const int answers = 2 + static_cast<int>(rng() % 5);
        const int right = static_cast<int>(rng() % static_cast<unsigned>(answers));
        for (int a = 0; a < answers; ++a) {
            std::string answer = "a" + std::to_string(a);
            for (int w = static_cast<int>(rng() % 3); w > 0; --w) {
                answer +=
                    " " + Pick(rng, !answerOnly.empty() && rng() % 3 == 0 ? answerOnly : words);
            }
            // With the mark added the line ends in "C+++", of which the reader may take off only
            // the last plus. A wrong answer never gets this ending, since its own plus would count
            // as a mark.
            if (a == right && rng() % 4 == 0) answer += " C++";  // a right answer ending in "+"
            test += Cp1251(answer) + (a == right ? "+" : "") + "\r\n";
        }
    }
    return test;
}

// Goes .tst to questions to GIFT to questions to .tst, gathering the notes of all four steps in
// one list. The false asks WriteTst for Windows-1251, the encoding the generated test came in, so
// that the two ends can be compared byte for byte.
std::string ThroughGift(const std::string& tst, std::vector<Note>& notes) {
    const std::vector<Question> read = ReadTst(TestText::FromBytes(tst), notes);
    const std::string gift = WriteGift(read, notes);
    return WriteTst(ReadGift(gift, notes), false, notes);
}

std::string ThroughAiken(const std::string& tst, std::vector<Note>& notes) {
    const std::vector<Question> read = ReadTst(TestText::FromBytes(tst), notes);
    const std::string aiken = WriteAiken(read, notes);
    return WriteTst(ReadAiken(aiken, notes), false, notes);
}

// Nothing in a generated test is beyond GIFT, so besides equal blocks the trip must leave no note
// at all: a single note from any step fails the round. The round number in the message tells which
// test of the seeded sequence broke.
TEST(Convert, TstThroughGiftAndBackKeepsEverything) {
    std::mt19937 rng(13);
    for (int round = 0; round < 300; ++round) {
        const std::string tst = GeneratedTest(rng, true);
        std::vector<Note> notes;
        EXPECT_EQ(Walk(ThroughGift(tst, notes)), Walk(tst)) << round;
        for (const Note& n : notes) ADD_FAILURE() << round << ":" << n.line << ": " << n.message;
    }
}

TEST(Convert, TstThroughAikenAndBackKeepsEverything) {
    std::mt19937 rng(14);
    for (int round = 0; round < 300; ++round) {
        const std::string tst = GeneratedTest(rng, false);
        std::vector<Note> notes;
        EXPECT_EQ(Walk(ThroughAiken(tst, notes)), Walk(tst)) << round;
        for (const Note& n : notes) ADD_FAILURE() << round << ":" << n.line << ": " << n.message;
    }
}

// A test of the forms that mean something to GIFT, Aiken or the program, at the start, the
// end or inside a question or an answer, with one-answer questions among them.
std::string RiskyTest(std::mt19937& rng) {
    // The empty string stands twice here and in the list of ends, which makes plain texts a little
    // more frequent among the risky ones.
    const std::vector<std::string> starts = {"",   "",    "//",       "[html]", "[plain]", "%50%",
                                             "~",  "=",   "#",        "::",     "{}",      " ",
                                             "A)", "B. ", "ANSWER: ", "&",      "<",       "->"};
    const std::vector<std::string> inner = {"->",  "//",     "[html]", "%50%", "{}",       "=",
                                            "~",   "#",      ":",      "&",    "&&",       "<",
                                            "a<b", "x -> y", "\\n",    "ё",    "1 < 2 & 3"};
    const std::vector<std::string> ends = {"", "", " ", "+", "C++", "->", "#", "~", "%"};
    // Builds start, label, up to two inner pieces and an end, for example "//" + "Q0" + " ->" +
    // "~" gives "//Q0 ->~". The label keeps a text from being empty, which would split the block
    // in two.
    const auto text = [&](const std::string& label) {
        std::string t = Pick(rng, starts) + label;
        for (int w = static_cast<int>(rng() % 3); w > 0; --w) t += " " + Pick(rng, inner);
        return t + Pick(rng, ends);
    };
    std::string test;
    const int questions = 1 + static_cast<int>(rng() % 6);
    for (int q = 0; q < questions; ++q) {
        if (q != 0) test += "\r\n";
        // About one question in twelve is three spaces: a line that is not empty, so it still
        // opens a block, but a text the writers refuse and have to tell of.
        test +=
            Cp1251(rng() % 12 == 0 ? std::string("   ") : text("Q" + std::to_string(q))) + "\r\n";
        const int answers = 1 + static_cast<int>(rng() % 4);
        const int right = static_cast<int>(rng() % static_cast<unsigned>(answers));
        for (int a = 0; a < answers; ++a) {
            std::string answer = text("a" + std::to_string(a));
            // A wrong answer ending in "+" would be marked: the program's own form is "&#43;".
            if (a != right && answer.back() == '+') answer.back() = '.';
            // The right answer keeps a plus of its own, so "a0+" becomes "a0++". Exactly one
            // answer of each question ends in "+" after this.
            test += Cp1251(answer) + (a == right ? "+" : "") + "\r\n";
        }
    }
    return test;
}

// One question with its place in the file. The first of the lines is the question's text and the
// others its answers; a block between two blank lines has none.
struct Block {
    std::size_t line;  // from 1
    std::vector<std::string> lines;
};

std::vector<Block> Blocks(const std::string& bytes) {
    const TestText text = TestText::FromBytes(bytes);
    std::vector<Block> blocks;
    const auto walked = Walk(bytes);
    for (std::size_t k = 0; k < walked.size(); ++k) {
        // QuestionTextLine counts lines from 0 and the notes count from 1, so one is added to let
        // the two be compared.
        blocks.push_back({text.QuestionTextLine(static_cast<std::int32_t>(k)) + 1, walked[k]});
    }
    return blocks;
}

// What the window shows of a block: the question as its label draws it, each answer as the
// list draws it, its mark kept.
Block Shown(Block block) {
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        std::string& line = block.lines[i];
        if (i == 0) {
            std::string text;
            for (std::size_t c = 0; c < line.size(); ++c) {
                // A label draws "&&" as one ampersand and takes a single "&" as a prefix that is
                // not drawn: "Tom && Jerry" shows as "Tom & Jerry", and "&Q0" as "Q0". The extra
                // step over the second "&" keeps it from being read as the start of another pair.
                if (line[c] == '&' && c + 1 < line.size() && line[c + 1] == '&') {
                    text += '&';
                    ++c;
                } else if (line[c] != '&') {
                    text += line[c];
                }
            }
            line = text;
            continue;
        }
        // The mark is no part of the answer's text, so it is taken off before the markup is
        // resolved and put back after. Without it, a trip that moved the mark to another answer
        // would pass as equal.
        const bool marked = !line.empty() && line.back() == '+';
        if (marked) line.pop_back();
        line = HtmlToPlain(line) + (marked ? "+" : "");
    }
    return block;
}

// Every question of `before` is in `after`, in order and as the program reads it (or, for
// a format without markup, as the window shows it), or a note at its line says it was
// skipped ("пропущен") or changed.
void ExpectEachBackOrTold(const std::string& before, const std::string& after,
                          const std::vector<Note>& notes, bool asShown, int round) {
    std::vector<Block> was = Blocks(before);
    std::vector<Block> is = Blocks(after);
    if (asShown) {
        for (Block& b : was) b = Shown(b);
        for (Block& b : is) b = Shown(b);
    }
    // j is the place in `after` and moves only when a question of `before` is expected there, so a
    // skipped question does not shift the comparison of those behind it.
    std::size_t j = 0;
    for (const Block& b : was) {
        bool skipped = false, told = false;
        for (const Note& n : notes) {
            // Notes are matched to questions by line alone, so the list passed in must hold line
            // numbers of `before`, not of the file in the middle.
            if (n.line != b.line) continue;
            told = true;
            skipped = skipped || n.message.find("пропущен") != std::string::npos;
        }
        if (skipped) continue;
        // Guards the access to is[j] below. A failure leaves only this function, and the calling
        // test goes on with its next round.
        ASSERT_LT(j, is.size()) << round << ": line " << b.line << " lost without a word";
        // A question with a note that does not say it was skipped must still take its place in
        // `after`, but its lines may differ, so they are not compared.
        if (!told) {
            EXPECT_EQ(is[j].lines, b.lines) << round << ": line " << b.line << " changed";
        }
        ++j;
    }
    // Catches what the loop cannot see: a question split in two or made up on the way leaves
    // blocks over at the end.
    EXPECT_EQ(j, is.size()) << round << ": questions that were not there";
}

TEST(Convert, RiskyFormsComeBackOrAreToldOfByTheirLine) {
    std::mt19937 rng(21);
    for (int round = 0; round < 400; ++round) {
        const std::string tst = RiskyTest(rng);
        for (const bool gift : {true, false}) {
            // Two lists, because the line numbers mean different files: the first has those of the
            // .tst, as both its reader and the writer of the middle format use them, the second
            // those of the middle text.
            std::vector<Note> first, second;
            const std::vector<Question> read = ReadTst(TestText::FromBytes(tst), first);
            const std::string middle = gift ? WriteGift(read, first) : WriteAiken(read, first);
            const std::string back = WriteTst(
                gift ? ReadGift(middle, second) : ReadAiken(middle, second), false, second);
            // GIFT can carry markup, so its result is compared as it stands in the file. Aiken
            // cannot, so there the two sides are compared as the window shows them.
            ExpectEachBackOrTold(tst, back, first, !gift, round);
            // What a writer lets through must be read back without complaint. A note here means it
            // wrote something its own reader takes differently, so the middle text is printed too.
            for (const Note& n : second) {
                ADD_FAILURE() << round << (gift ? " GIFT:" : " Aiken:") << n.line << ": "
                              << n.message << "\n"
                              << middle;
            }
        }
    }
}

// Each kind of GIFT question: what comes over, and what is noted at which line.
struct GiftCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string gift;
    std::string tst;       // UTF-8 here, the expected .tst
    std::size_t noteLine;  // 0: no note
    // Only the beginning of the message, so the rest of its wording can change without touching
    // the cases.
    std::string note;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GiftCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const GiftCase& c, std::ostream* os) {
    *os << c.name;
}

class GiftReading : public ::testing::TestWithParam<GiftCase> {};

TEST_P(GiftReading, TakesWhatItCanAndTellsTheRest) {
    const GiftCase& c = GetParam();
    std::vector<Note> notes;
    // Written as UTF-8, so that the result can be compared directly with the literals of the
    // cases.
    const std::string tst = WriteTst(ReadGift(c.gift, notes), true, notes);
    EXPECT_EQ(tst, c.tst);
    if (c.noteLine == 0) {
        // The message is streamed only when the expectation fails, that is when there is a note,
        // so notes[0] exists whenever it is read.
        EXPECT_TRUE(notes.empty()) << notes[0].message;
    } else {
        // Has to be an ASSERT: with no note at all the two lines below would read past the end of
        // the list.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].line, c.noteLine);
        EXPECT_EQ(notes[0].message.substr(0, c.note.size()), c.note) << notes[0].message;
    }
}

// The expected file of those cases that write the same question in different ways, so that a
// difference in the result can only come from the notation.
const std::string kTwo = "Q\r\nright+\r\nwrong\r\n";

// A case with both text and note is a question taken with something dropped; one with a note and
// an empty text is a question refused. The note's line is that of the question's start:
// "FalseWithFeedback" has two line ends before its "Q", hence 3. Weights alone refuse nothing: 50
// and 50 make two right answers and are refused, while a full "=right" beside 50 and -50 is taken
// and the weights are told.
INSTANTIATE_TEST_SUITE_P(
    Cases, GiftReading,
    ::testing::Values(
        GiftCase{"SingleChoice", "Q {=right ~wrong}", kTwo, 0, ""},
        GiftCase{"OverLines", "// a comment\n::Title::Q\n{\n  =right\n  ~wrong\n}\n", kTwo, 0, ""},
        GiftCase{"Escapes", "a\\=b \\{c\\} \\#1 \\~ 1\\:2 C\\\\D {=x\\=y ~z}",
                 "a=b {c} #1 ~ 1:2 C\\D\r\nx=y+\r\nz\r\n", 0, ""},
        GiftCase{"TrueFalse", "Земля круглая? {T}", "Земля круглая?\r\nВерно+\r\nНеверно\r\n", 0,
                 ""},
        GiftCase{"FalseWithFeedback", "\n\nQ {FALSE#no}", "Q\r\nВерно\r\nНеверно+\r\n", 3,
                 "отзывы"},
        GiftCase{"FeedbackDropped", "Q {=right#yes ~wrong#no}", kTwo, 1, "отзывы"},
        GiftCase{"WeightsDropped", "Q {~%100%right ~%0%wrong}", kTwo, 1, "веса"},
        GiftCase{"SeveralRight", "Q {~%50%a ~%50%b ~%-100%c}", "", 1, "несколько верных"},
        GiftCase{"ShortAnswer", "Q {=one =two}", "", 1, "вопрос с коротким ответом"},
        GiftCase{"Essay", "Q {}", "", 1, "эссе"},
        GiftCase{"Numeric", "Q {#3:0.5}", "", 1, "числовой"},
        GiftCase{"Matching", "Q {=a -> 1 =b -> 2}", "", 1, "вопрос на соответствие"},
        // A "~" makes a choice to Moodle, whatever "->" an answer or its feedback holds.
        GiftCase{"ArrowInAChoice", "Q {=right -> on ~wrong}", "Q\r\nright -> on+\r\nwrong\r\n", 0,
                 ""},
        GiftCase{"HtmlCommentInFeedback", "Q {=right#<!-- ok --> ~wrong}", kTwo, 1, "отзывы"},
        GiftCase{"LowerCaseTrueIsAShortAnswer", "Q {true}", "", 1, "вопрос с коротким ответом"},
        GiftCase{"FormatsOnAnswers", "Q {=[html]<b>r</b> ~[plain]a<b ~[moodle]c}",
                 "Q\r\n<b>r</b>+\r\na&lt;b\r\nc\r\n", 0, ""},
        GiftCase{"FullCreditAmongPartial", "Q {~%50%half =right ~%-50%wrong}",
                 "Q\r\nhalf\r\nright+\r\nwrong\r\n", 1, "веса"},
        GiftCase{"WeightOnlyAfterTilde", "Q {=%50%right ~wrong}", "Q\r\n%50%right+\r\nwrong\r\n", 0,
                 ""},
        GiftCase{"OneAnswerChoice", "Q {~only}", "", 1, "меньше двух ответов"},
        GiftCase{"Description", "Just text", "", 1, "описание"},
        GiftCase{"MissingWord", "Two {=plus ~minus} two is four",
                 "Two _____ two is four\r\nplus+\r\nminus\r\n", 0, ""},
        GiftCase{"Html", "[html]<b>Q</b> {=<i>r</i> ~a &amp; b}", "Q\r\n<i>r</i>+\r\na &amp; b\r\n",
                 1, "разметка в тексте вопроса"},
        GiftCase{"PlainMarkupShowsAsWritten", "[plain]1 < 2 & 3 {=a<b ~c&d}",
                 "1 < 2 && 3\r\na&lt;b+\r\nc&amp;d\r\n", 0, ""},
        GiftCase{"Category", "$CATEGORY: top/x\n\nQ {=right ~wrong}", kTwo, 0, ""},
        // Every line end is one space inside a text, a backslash before one no escape.
        GiftCase{"CrLfLines", "\r\n::T::Q\r\n{\r\n=ri\r\nght\r\n~a\\\r\nb\r\n}\r\n",
                 "Q\r\nri ght+\r\na\\ b\r\n", 0, ""},
        GiftCase{"CrLines", "Q\r{=ri\rght\r~a\\\rb}", "Q\r\nri ght+\r\na\\ b\r\n", 0, ""},
        GiftCase{"CommentInsideAQuestion", "Q {\r\n=right\r\n  // ~not an answer\r\n~wro\r\nng}",
                 "Q\r\nright+\r\nwro ng\r\n", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Convert, AikenReadsAsMoodleAndTellsABrokenQuestion) {
    std::vector<Note> notes;
    const std::vector<Question> read = ReadAiken(
        "Q1\nA) one\nB) two\nANSWER: B\n\nQ2\nA. x\nB.y\nANSWER: A\n\nBad\nA) x\nnot a "
        "choice\nANSWER: A\n\nQ4\nA) x\nB) y\nANSWER: C\n\nQ5\nA) x\n\nOne\nA) x\nANSWER: "
        "A\n\nTwice\nA) x\nA) y\nANSWER: A\n",
        notes);
    ASSERT_EQ(read.size(), 2u);
    // Answers are counted from 0, so "ANSWER: B" gives 1.
    EXPECT_EQ(read[0].right, 1u);
    // The letter may be followed by "." as well as ")", and the space after it may be absent, as
    // in "B.y".
    EXPECT_EQ(read[1].answers, (std::vector<std::string>{"x", "y"}));
    std::vector<std::size_t> lines;
    for (const Note& n : notes) lines.push_back(n.line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{13, 19, 21, 24, 28}));
}

// What GIFT or Aiken would read otherwise is written so that it reads back, or told.
TEST(Convert, WritersKeepMeaningOrTell) {
    const auto question = [](std::string text, std::vector<std::string> answers) {
        Question q;
        q.line = 7;
        q.text = std::move(text);
        q.answers = std::move(answers);
        return q;
    };
    std::vector<Note> notes;
    // Bare, the question would start a GIFT comment and the second answer would name its own
    // format. With "[plain]" in front the reader takes what follows as text, so nothing is lost
    // and no note is due.
    EXPECT_EQ(WriteGift({question("//not a comment", {"%50%a", "[html]b"})}, notes),
              "[plain]//not a comment {\n\t=[plain]%50%a\n\t~[plain][html]b\n}\n");
    EXPECT_TRUE(notes.empty());
    for (const bool gift : {true, false}) {
        // A single answer, a blank text, a blank answer, and a text that Aiken would take for
        // choice A. Each is left out whole, with one note saying so, rather than written in a form
        // that reads back as something else.
        for (const Question& q : {question("Q", {"Yes"}), question("   ", {"a", "b"}),
                                  question("Q", {"a", " "}), question("A) Q", {"a", "b"})}) {
            if (gift && q.text == "A) Q") continue;  // GIFT has nothing against it
            // The writers add to the list they are given, so it is emptied before each call for
            // the count below to hold.
            notes.clear();
            const std::string out = gift ? WriteGift({q}, notes) : WriteAiken({q}, notes);
            EXPECT_EQ(out, "") << q.text << (gift ? " GIFT" : " Aiken");
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].line, 7u);
            EXPECT_NE(notes[0].message.find("пропущен"), std::string::npos) << notes[0].message;
        }
        notes.clear();
        // Spaces around an answer do not survive either format, yet they are no reason to drop the
        // question: it is written without them, and one note covers both answers.
        const Question spaced = question("Q?", {" a", "b "});
        EXPECT_EQ(gift ? WriteGift({spaced}, notes) : WriteAiken({spaced}, notes),
                  gift ? "Q? {\n\t=a\n\t~b\n}\n" : "Q?\nA) a\nB) b\nANSWER: A\n");
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].message.find("пробелы"), std::string::npos);
    }
}

// A UTF-8 file with one broken byte, written as a UTF-8 test, is read by the program as
// UTF-8 with the questions the converter wrote, not as Windows-1251.
TEST(Convert, BrokenByteComesBackAsTheProgramReadsIt) {
    // With and without a byte order mark, since the program has to recognise UTF-8 either way.
    for (const std::string& mark : {std::string(), std::string("\xEF\xBB\xBF")}) {
        std::vector<Note> notes;
        // The byte E0 opens a sequence of three in UTF-8, but a new letter follows it, so it is
        // broken. It becomes U+FFFD, which is valid UTF-8 in the written test; copied as it is, it
        // could make the whole file read as Windows-1251.
        const DecodedText text = DecodeText(mark + "Столица?\n{=Москва ~Каз\xE0нь}\n", notes);
        const std::string tst = WriteTst(ReadGift(text.Text(), notes), true, notes);
        const TestText read = TestText::FromBytes(tst);
        EXPECT_EQ(read.Encoding(), TextEncoding::Utf8);
        EXPECT_EQ(Walk(tst),
                  (std::vector<std::vector<std::string>>{{"Столица?", "Москва+", "Каз\uFFFDнь"}}));
        // The one note comes from the decoding and names the line of the broken byte; reading and
        // writing the repaired text add none.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].line, 2u);
    }
}

// A test the program would read otherwise is never written in silence.
TEST(Convert, TstWriterTellsWhatTheProgramWouldReadOtherwise) {
    Question nul;
    nul.line = 2;
    // The length is given because a literal alone would end at the zero byte and leave just "Q".
    nul.text = std::string("Q\0", 2);
    nul.answers = {"a", "b"};
    Question longAnswer = nul;
    longAnswer.line = 5;
    longAnswer.text = "Q";
    longAnswer.answers = {std::string(4096, 'x'), "b"};
    // One character shorter than the refused answer, to fix the limit from both sides: 4095
    // characters and the mark are written, 4096 and the mark are not.
    Question fits = longAnswer;
    fits.line = 9;
    fits.answers = {std::string(4095, 'x'), "b"};
    for (const bool utf8 : {false, true}) {
        std::vector<Note> notes;
        const std::string tst = WriteTst({nul, longAnswer, fits}, utf8, notes);
        EXPECT_EQ(
            Walk(tst),
            (std::vector<std::vector<std::string>>{{"Q", std::string(4095, 'x') + "+", "b"}}));
        std::vector<std::size_t> lines;
        for (const Note& n : notes) lines.push_back(n.line);
        EXPECT_EQ(lines, (std::vector<std::size_t>{2, 5}));
    }
}

TEST(Convert, WritesTstAsTheListAndTheMarkNeed) {
    Question q;
    q.line = 4;
    q.text = "Tom & Jerry";
    // Each answer needs its own care: the right "C++" just gets its mark, the wrong "C+" has its
    // plus written as "&#43;" so as not to be marked, "<" and "&" become entities, and the empty
    // one becomes a space, because an empty line would end the question. The last letter is not in
    // Windows-1251.
    q.answers = {"C++", "C+", "1 < 2 & 3", "", "ǅ"};
    q.right = 0;
    std::vector<Note> notes;
    EXPECT_EQ(WriteTst({q}, true, notes),
              "Tom && Jerry\r\nC+++\r\nC&#43;\r\n1 &lt; 2 &amp; 3\r\n \r\nǅ\r\n");
    EXPECT_TRUE(notes.empty());
    // The same question in Windows-1251 differs only in the last answer, which turns into "?" and
    // is told of at the question's line.
    EXPECT_EQ(WriteTst({q}, false, notes),
              "Tom && Jerry\r\nC+++\r\nC&#43;\r\n1 &lt; 2 &amp; 3\r\n \r\n?\r\n");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].line, 4u);
}

TEST(Convert, TstQuestionsTheOtherFormatsCannotHoldAreTold) {
    std::vector<Note> notes;
    const std::vector<Question> read =
        ReadTst(TestText::FromBytes("Alone\r\n\r\n\r\nR\r\nx\r\ny\r\n\r\nS\r\na+\r\nb+"), notes);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].right, 0u);
    EXPECT_EQ(read[1].right, 1u);
    std::vector<std::size_t> lines;
    for (const Note& n : notes) lines.push_back(n.line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 3, 4, 8}));
}

// Every byte of Windows-1251 at every place a word of eight can start, and the marks of
// markup wherever they fall: read as the program shows them.
TEST(Convert, TstBytesComeOverAsTheProgramShowsThem) {
    std::string every;
    // Zero is left out, and so are the two line-end bytes, which would cut the answer apart. The
    // last byte is 255, so the line does not end in "+" and stays an unmarked answer.
    for (unsigned b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') every += static_cast<char>(b);
    }
    std::string expected;
    for (const char c : every)
        AppendUtf8(expected, engine::Cp1251Char(static_cast<unsigned char>(c)));
    // Shifting the line by 0 to 8 bytes puts each byte at each offset within a word of eight, so a
    // reader that works by words is tried at all its positions.
    for (std::size_t pad = 0; pad < 9; ++pad) {
        std::vector<Note> notes;
        const std::string line = std::string(pad, 'a') + every;
        const std::vector<Question> read =
            ReadTst(TestText::FromBytes("Q\r\n" + line + "\r\nx+\r\n"), notes);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].answers[0], std::string(pad, 'a') + expected) << pad;
    }
    // The "<" or "&" falls right after a full word of eight, further on, or in a text shorter than
    // one word; the texts without either fill whole words, one of them with a mark behind. The
    // other answer, "right", has no markup, so the flag for the question depends on this one
    // alone.
    const struct {
        std::string answer;
        bool html;
    } cases[] = {{"plain words, twenty-four", false},
                 {"12345678<b>x</b>", true},
                 {"abcdefgh & more", true},
                 {Cp1251("ёёёёёёёё&"), true},
                 {Cp1251("ёx<"), true},
                 {Cp1251("ёёёёёёёёёёёёёёёё+"), false}};
    for (const auto& c : cases) {
        std::vector<Note> notes;
        const std::vector<Question> read =
            ReadTst(TestText::FromBytes("Q\r\nright+\r\n" + c.answer + "\r\n"), notes);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].answersAreHtml, c.html) << c.answer;
    }
}

// Each character GIFT or markup holds for its own, at every place of a text up to past
// two blocks of sixteen, written with its escape.
TEST(Convert, GiftEscapesEveryCharacterWhereverItStands) {
    // Works out the expected text one character at a time, apart from the writer. Entities hold no
    // character that GIFT reserves, so the two kinds of escape do not meet.
    const auto escaped = [](const std::string& text, bool markup) {
        std::string out;
        for (const char c : text) {
            if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos) {
                out += {'\\', c};
            } else if (markup && c == '&') {
                out += "&amp;";
            } else if (markup && c == '<') {
                out += "&lt;";
            } else if (markup && c == '>') {
                out += "&gt;";
            } else {
                out += c;
            }
        }
        return out;
    };
    for (const char c : std::string("~=#{}:\\&<>")) {
        for (std::size_t at = 0; at < 40; ++at) {
            for (const bool markup : {false, true}) {
                // Puts the character at index 1 to 40, with ordinary letters around it. For one
                // length in three a second one ends the text, so that an escape in the last place,
                // after an earlier one, is tried as well.
                std::string answer = "x" + std::string(at, 'a') + c + "b";
                if (at % 3 == 0) answer += std::string(at, 'c') + c;
                Question q;
                q.line = 1;
                q.text = "Q";
                q.answers = {answer, markup ? "<b>r</b>" : "r"};
                q.answersAreHtml = false;
                q.textIsHtml = markup;  // a plain answer among markup takes its escapes
                // Makes the tried answer a wrong one, so it is written after "~", and the second
                // one after "=".
                q.right = 1;
                std::vector<Note> notes;
                const std::string gift = WriteGift({q}, notes);
                // The format is named once, before the question, and the answers take it over. So
                // the plain "<b>r</b>" must come out as "&lt;b&gt;r&lt;/b&gt;", or it would turn
                // into markup.
                const std::string want = std::string(markup ? "[html]" : "") + "Q {\n\t~" +
                                         escaped(answer, markup) +
                                         "\n\t=" + escaped(q.answers[1], markup) + "\n}\n";
                EXPECT_EQ(gift, want) << c << " at " << at;
            }
        }
    }
}

}  // namespace
}  // namespace vorpex::authoring
