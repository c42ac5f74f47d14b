// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "authoring/TestChecker.h"
#include "engine/file/TestFileReader.h"
#include "engine/run/QuestionLimits.h"
#include "tests/support/Cp1251.h"
#include "tests/support/TempDir.h"

namespace vorpex::authoring {
namespace {

using namespace std::string_literals;

// Runs CheckTest over small tests held as byte strings and compares what it reports: line numbers,
// messages, counts and the encoding. Check decodes the bytes with TestText::FromBytes and hands
// over their count beside the text. A table of cases, each expected to give exactly one finding,
// drives a parameterised test through it; tests that need limits, a sink or a picture folder call
// CheckTest directly. Cyrillic in the inputs goes through W where Windows-1251 bytes are wanted
// and is spelled out in escapes where the bytes are in another encoding.
std::string W(const char* utf8) {
    return testing::Cp1251(utf8);
}

CheckReport Check(const std::string& bytes) {
    return CheckTest(TestText::FromBytes(bytes), bytes.size());
}

struct OneFinding {
    const char* name;
    std::string bytes;
    // Counted from 1, blank lines included.
    std::size_t line;
    std::string message;  // the start of it
};

// GoogleTest finds this overload by the argument's type; without it a failure would show the case
// as a dump of the struct's bytes.
void PrintTo(const OneFinding& c, std::ostream* os) {
    *os << c.name;
}

// A Windows-1251 test of `questions` sound questions (four lines each).
std::string Windows1251Questions(int questions) {
    std::string test;
    for (int k = 0; k < questions; ++k) test += W("Вопрос?\r\nда+\r\nнет\r\n\r\n");
    return test;
}

std::vector<OneFinding> OneFindingCases() {
    const std::string ok = "Q\r\na\r\nb+\r\n\r\n";  // two lines of a sound question
    const std::string utf8Question = "\xD0\x92\xD0\xBE\xD0\xBF\xD1\x80\xD0\xBE\xD1\x81?";
    return {
        {"NoAnswers", ok + "Alone\r\n\r\nR\r\nx+\r\ny", 5, "вопрос без ответов"},
        {"NoMark", ok + "R\r\nx\r\ny", 5, "ни один ответ не отмечен"},
        {"SeveralMarks", ok + "R\r\nx+\r\ny+", 5,
         "отмечено ответов: 2; верным считается последний (строка 7)"},
        {"PlusThenSpace", ok + "R\r\nx+\r\ny+ ", 7, "ответ кончается на «+» с пробелом"},
        {"PlusThenTab", ok + "R\r\nx+\t\r\ny+", 6, "ответ кончается на «+» с пробелом"},
        {"LongLine", ok + "R\r\n" + std::string(4097, 'x') + "\r\ny+", 6, "строка длиннее 4096"},
        {"TextAfterNul", ok + "R\r\ny\r\nx+\0tail"s, 7, "байт NUL"},
        {"NulOnALineOfItsOwn", ok + "R\r\ny\r\nx+\r\n\0tail"s, 8, "байт NUL"},
        {"BlankRun", ok + "\r\nR\r\nx+\r\ny", 5, "две пустые строки подряд"},
        {"BlankFirstLine", "\r\n" + ok + "R\r\nx+\r\ny", 1, "файл начинается с пустой строки"},
        {"BlankRunAtTheEnd", ok + "R\r\ny\r\nx+\r\n\r\n\r\n", 9, "лишняя пустая строка"},
        {"SpacesForAQuestion", ok + "  \t\r\nx+\r\ny", 5, "текст вопроса — одни пробелы"},
        {"LfCr", ok + "R\r\ny\r\nx+\n\r", 7, "переводы строки LF CR"},
        {"WrongCppIsNoStrayMark", ok + "R\r\nx\r\nC++ ", 5, "ни один ответ не отмечен"},
        {"UndefinedByte", ok + "R\r\ny\r\nx\x98+", 7, "байт 0x98"},
        {"StrayLessThan", ok + "R\r\n1 < 2+\r\ny", 6, "знак «<» не открывает тег"},
        {"UnclosedTag", ok + "R\r\n<b bold+\r\ny", 6, "знак «<» не открывает тег"},
        {"WebPicture", ok + "R\r\n<img src=\"https://example.org/a.png\">+\r\ny", 6,
         "картинка не с этого компьютера"},
        {"DeadLink", ok + "R\r\n<a href=\"ftp://example.org\">x</a>+\r\ny", 6,
         "ссылка не откроется"},
        {"BrokenUtf8AfterTheMark", "\xEF\xBB\xBF" + ok + "R\r\n\xD0+\r\ny", 6,
         "байты не по правилам UTF-8"},
        {"EmptyFile", "", 1, "файл пуст"},
        {"OneAnswer", ok + "R\r\nx+", 5, "у вопроса один ответ"},
        {"MarkOnTheQuestion", ok + "R+\r\nx+\r\ny", 5, "текст вопроса кончается на «+»"},
        {"TagInTheQuestion", ok + "R <b>x</b>?\r\nx+\r\ny", 5, "в тексте вопроса разметка"},
        {"AmpersandInTheQuestion", ok + "AT&T?\r\nx+\r\ny", 5,
         "знак «&» в тексте вопроса не виден и подчёркивает"},
        {"AmpersandAtTheQuestionsEnd", ok + "R&&S &\r\nx+\r\ny", 5, "знак «&» в конце"},
        // Spaces taken for a blank line: the next block is this question's answers.
        {"SpacesBetweenQuestions", ok + "R\r\nx+\r\ny\r\n \t\r\nS\r\nz\r\nw", 8,
         "строка из одних пробелов или табуляций — не пустая"},
        {"SpacesForTheLastLine", ok + "R\r\nx+\r\ny\r\n  ", 8, "ответ из одних пробелов"},
        // One stray byte makes the whole UTF-8 test Windows-1251.
        {"BrokenUtf8", "\xD0\x92\xD0\xBE?\r\n\xD0\xB4\xD0\xB0+\r\n\xFF\xD0\xBD\xD0\xB5", 3,
         "байт не по правилам UTF-8, а до него текст в UTF-8"},
        {"Utf8AmongWindows1251", W("Вопрос?\r\nда+\r\nнет\r\n\r\n") + "\xD0\x92?\r\nx+\r\ny", 5,
         "строка в UTF-8, а файл читается как Windows-1251"},
        // Found wherever it is, in answers too, and a run of them told once.
        {"Utf8DeepAmongWindows1251",
         Windows1251Questions(64) + utf8Question + "\r\nx+\r\ny\r\n\r\n" + Windows1251Questions(5),
         257,
         "строка в UTF-8, а файл читается как Windows-1251 (в нём есть байты не по правилам "
         "UTF-8, первые — в строке 1): её буквы"},
        {"Utf8Answer",
         Windows1251Questions(2) + W("Вопрос?\r\nда+\r\n") + "\xD0\xBD\xD0\xB5\xD1\x82", 11,
         "строка в UTF-8, а файл читается как Windows-1251"},
        {"Utf8Run",
         Windows1251Questions(1) + utf8Question + "\r\n1+\r\n\xE2\x80\x94 2\r\n\r\n" +
             Windows1251Questions(1),
         5, "строки в UTF-8 с этой по 7, а файл читается как Windows-1251"},
        {"Koi8r",
         "\xF3\xCB\xCF\xCC\xD8\xCB\xCF \xC2\xD5\xC4\xC5\xD4 \xC4\xD7\xC1 \xD0\xCC\xC0\xD3 "
         "\xC4\xD7\xC1?\r\n4+\r\n5",
         1, "текст вопроса, видимо, не в Windows-1251"},
        {"Dos866", "\x91\xAA\xAE\xAB\xEC\xAA\xAE \xA1\xE3\xA4\xA5\xE2 \xA4\xA2\xA0?\r\n4+\r\n5", 1,
         "текст вопроса, видимо, не в Windows-1251"},
        {"SameAnswerTwice", ok + "R\r\nx\r\ny+\r\nx", 8, "ответ тот же, что в строке 6"},
        {"SameAnswerMarkedOrNot", ok + "R\r\nx+\r\ny\r\nx", 8, "ответ тот же, что в строке 6"},
        {"UnclosedBold", ok + "R\r\n<b>bold+\r\ny", 6, "тег «<b>» не закрыт"},
        {"AnAnswerOfSpaces", ok + "R\r\nx+\r\n   \r\ny", 7,
         "строка из одних пробелов или табуляций — не пустая"},
    };
}

class OneFindingEach : public ::testing::TestWithParam<OneFinding> {};

TEST_P(OneFindingEach, AtTheRightLine) {
    const OneFinding& c = GetParam();
    const CheckReport report = Check(c.bytes);
    // Stops the test here on any other count, because findings[0] is read below and would be out
    // of range in an empty list.
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].line, c.line);
    // Compares only as many bytes as the case gives, so a case may leave out the rest of a long
    // message; the full message is printed on failure.
    EXPECT_EQ(report.findings[0].message.substr(0, c.message.size()), c.message)
        << report.findings[0].message;
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OneFindingEach, ::testing::ValuesIn(OneFindingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Gathers what looks like a fault but is none: a plus inside a question, a question ending in C++,
// an unmarked answer "C++ " with its space, a doubled ampersand, a closed tag, an https link and a
// relative picture path. No picture folder is passed, so pics/a.png need not exist.
TEST(TestChecker, ASoundTestHasNoFinding) {
    const std::string sound =
        W("Сколько будет 2+2?\r\n3\r\n4+\r\n5\r\n\r\nКакое число простое?\r\n7+\r\n9\r\n"
          "\r\nВыберите жирный\r\n<b>да</b>+\r\n<a href=\"https://example.org\">нет</a>\r\n"
          "C++ \r\n<img src=\"pics/a.png\">\r\n\r\nПишите && так?\r\nда+\r\nнет\r\n\r\nЧто такое "
          "C++\r\nязык+\r\nостров\r\n");
    const CheckReport report = Check(sound);
    // The streamed part is evaluated only when the check fails, so findings[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(report.findings.empty()) << report.findings[0].message;
    EXPECT_EQ(report.questions, 5u);
    // By question: 3 + 2 + 4 + 2 + 2 answers.
    EXPECT_EQ(report.answers, 13u);
    EXPECT_EQ(report.encoding, TextEncoding::Windows1251);
    EXPECT_EQ(Check("\xEF\xBB\xBFQ\r\n\xD0\x94\xD0\xB0+").encoding, TextEncoding::Utf8);
}

// 4,096 characters is the limit in UTF-8 too, whatever their bytes.
// The program reads a UTF-16 test as the text it stands for: so does the checker.
TEST(TestChecker, AUtf16TestIsCheckedAsItsText) {
    // Both strings hold the same text, little-endian after FF FE and big-endian after FE FF. The s
    // suffix keeps the zero bytes, which make up half of every ASCII character in UTF-16.
    for (const std::string& bytes :
         {"\xFF\xFEQ\0?\0\r\0\n\0a\0+\0\r\0\n\0b\0"s, "\xFE\xFF\0Q\0?\0\r\0\n\0a\0+\0\r\0\n\0b"s}) {
        const CheckReport report = Check(bytes);
        EXPECT_TRUE(report.findings.empty()) << report.findings.front().message;
    }
}

TEST(TestChecker, LongUtf8LinesCountInCharacters) {
    std::string ya;
    // Two bytes a letter, so the line is 8,192 bytes long: a limit counted in bytes would refuse
    // it even without the extra x.
    for (int i = 0; i < 4096; ++i) ya += "\xD1\x8F";
    EXPECT_EQ(Check("Q\r\n" + ya + "x\r\nb+\r\n").findings.size(), 1u);  // 4,097 characters
    EXPECT_TRUE(Check("Q\r\n" + ya + "\r\nb+\r\n").findings.empty());
}

// A question the window would refuse to show is told at its text, with the window's reason;
// characters are counted as shown, in UTF-16 units and without the mark.
TEST(TestChecker, AQuestionPastWhatTheWindowHolds) {
    // Turns each finding into "line: message", so that one comparison covers the number of
    // findings, their lines, their order and their full text.
    const auto findings = [](const std::string& bytes, QuestionLimits limits) {
        std::vector<std::string> told;
        // The range is a data member of the temporary report, which keeps the whole report alive
        // for the loop.
        for (const Finding& f :
             CheckTest(TestText::FromBytes(bytes), bytes.size(), limits).findings)
            told.push_back(std::to_string(f.line) + ": " + f.message);
        return told;
    };
    using Told = std::vector<std::string>;
    const std::string three = "Q\r\na+\r\nb\r\nc\r\n\r\nR\r\nx+\r\ny";
    EXPECT_EQ(findings(three, {2, 100}), Told{"1: вопрос нельзя показать: в нём больше 2 ответов"});
    EXPECT_EQ(findings(three, {3, 100}), Told{});
    // The answers hold 3 + 2 = 5 letters in 10 bytes. A limit of 5 passes only if neither the
    // bytes nor the closing plus is counted.
    const std::string ya = "\xEF\xBB\xBFQ\r\n\xD1\x8F\xD1\x8F\xD1\x8F+\r\n\xD1\x8F\xD1\x8F";
    EXPECT_EQ(findings(ya, {10, 4}),
              Told{"1: вопрос нельзя показать: в его ответах больше 4 знаков"});
    EXPECT_EQ(findings(ya, {10, 5}), Told{});
}

// Several findings come out in line order, each once, even where blocks overlap.
TEST(TestChecker, FindingsInLineOrderAndEachOnce) {
    const CheckReport report = Check("Q\r\na <\r\nb\r\n\r\n\r\nR\r\nc <\r\n");
    std::vector<std::size_t> lines;
    for (const Finding& f : report.findings) lines.push_back(f.line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 5, 6, 7})) << report.findings.size();
    // A UTF-8 "И" is 0x98 in Windows-1251, which the stray byte after it makes this file.
    lines.clear();
    for (const Finding& f : Check("Q\r\n\xD0\x98+\r\nb\r\n\r\nR\r\n\xFF+\r\nc").findings) {
        lines.push_back(f.line);
    }
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 6}));
}

// LF CR found wherever it falls against the 64-byte blocks the scan takes; CR LF CR and
// LF LF are not that pair.
TEST(TestChecker, LfCrAtEveryPlace) {
    // The LF stands at offset pad + 4. At pad 59 it is byte 63 and its CR byte 64, so the pair is
    // split between two blocks; pad 123 does the same at bytes 127 and 128.
    for (std::size_t pad = 0; pad < 140; ++pad) {
        const std::string bytes = "Q\r\n" + std::string(pad, 'a') + "+\n\rb\r\n\rc\n\nd";
        const CheckReport report = CheckTest(TestText::FromBytes(bytes), bytes.size());
        std::size_t lfCr = 0;
        for (const Finding& f : report.findings) {
            if (f.message.find("LF CR") != std::string::npos) {
                ++lfCr;
                EXPECT_EQ(f.line, 2u) << pad;
            }
        }
        // Other findings are let pass; a count of two would mean that the CR LF CR further on was
        // taken for the pair as well.
        EXPECT_EQ(lfCr, 1u) << pad;
    }
}

// Pictures are looked for beside the test, by exactly the names the answers give.
TEST(TestChecker, PicturesBesideTheTest) {
    vorpex::testing::TempDir dir;
    dir.Write("a.png", "png");
    std::filesystem::create_directory(dir.Path() / "pics");
    dir.Write("pics/b.png", "png");
    const std::string bytes =
        W("Какая картинка?\r\n<img src=\"a.png\">+\r\n<img src=\"pics\\b.png\">\r\n"
          "<img src=\"A.PNG\">\r\n<img src=\"нет.png\">\r\n");
    // Given the folder itself, so the names in the answers are resolved against it and not against
    // the working directory.
    PictureFolder pictures(dir.Path());
    std::vector<std::string> told;
    // This form of CheckTest hands each finding to a sink instead of returning a report, so the
    // order in told is the order of the calls.
    const FindingSink keep = [&](const Finding& f) {
        told.push_back(std::to_string(f.line) + ": " + f.message);
    };
    const TestText text = TestText::FromBytes(bytes);
    const QuestionScan scan = ScanQuestions(text);
    CheckTest(text, bytes.size(), &scan, keep, kAnswersListLimits, &pictures);
    EXPECT_EQ(told, (std::vector<std::string>{
                        "4: картинка «A.PNG» названа не так, как файл «a.png»: буквы разного "
                        "регистра, найдётся она только в Windows",
                        "5: картинки «нет.png» нет рядом с тестом: на её месте будет пусто"}));
}

TEST(TestChecker, TheBundledDemoTestHasNoFinding) {
    const CheckReport report =
        CheckTest(ReadTestFile(VORPEX_DEMO_TEST), std::filesystem::file_size(VORPEX_DEMO_TEST));
    // One failure for each finding, so a single run lists everything that is wrong with the demo.
    for (const Finding& f : report.findings) ADD_FAILURE() << f.line << ": " << f.message;
    // A demo read as one single block would fail here even if it gave no finding.
    EXPECT_GT(report.questions, 1u);
}

}  // namespace
}  // namespace vorpex::authoring
