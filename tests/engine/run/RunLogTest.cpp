// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished run hands on for its record: each question as the learner met it, and
// the totals as the results page shows them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/TestRun.h"
#include "tests/engine/run/ScriptedDraws.h"
#include "tests/engine/run/SwitchRun.h"
#include "tests/support/Cp1251.h"
#include "tests/support/TempDir.h"

namespace vorpex {
namespace {

using namespace std::chrono_literals;
using testing::Cp1251;
using testing::ScriptedDraws;

// Four questions: "4" right, "7" right, one without answers, "да" right.
const char* const kFour =
    "Сколько будет 2+2?\r\n3\r\n4+\r\n5\r\n\r\nКакое число простое?\r\n7+\r\n9\r\n\r\n"
    "Пусто?\r\n\r\nНичего?\r\nда+";

// The compared part of an AnsweredQuestion. It owns its strings, and the defaulted equality lets a
// test compare a whole run as one vector.
struct Row {
    std::int32_t number;
    std::string question;
    std::optional<std::string> picked, right;
    bool isRight;
    std::chrono::milliseconds spent;
    friend bool operator==(const Row&, const Row&) = default;
};

// GoogleTest finds this overload by the argument's type and uses it to print rows that differ; the
// time comes out in milliseconds.
void PrintTo(const Row& r, std::ostream* out) {
    *out << r.number << " " << r.question << " picked=" << r.picked.value_or("-")
         << " right=" << r.right.value_or("-") << " " << r.isRight << " " << r.spent.count();
}

std::vector<Row> Rows(const RunLog& log) {
    std::vector<Row> rows;
    for (const AnsweredQuestion& q : log.questions) {
        // Row has no field for this flag, so it is checked here for every question of a finished
        // run.
        EXPECT_TRUE(q.answered);
        // The values fill Row by position. In the source, rightAnswer is the text and right is the
        // verdict, so their order must match Row's.
        rows.push_back({q.number, q.question, q.picked, q.rightAnswer, q.right, q.spent});
    }
    return rows;
}

class Log : public testing::SwitchRun {};

TEST_F(Log, EachQuestionWithThePickTheRightAnswerAndItsSeconds) {
    Start();
    Load(kFour);
    // Position 1 is "4", and the 3s given here comes back as the time spent on the first row.
    Answer(1, 3s);
    Answer(1, 5s);      // "9"
    // Position 0 is selected, but the question has no answers, so the log must hold no pick.
    Answer(0, 1500ms);  // nothing to pick
    // Three of four questions are answered, and nothing is handed on until the last one is.
    EXPECT_TRUE(effects.logs.empty());
    Answer(-1, 2s);
    ASSERT_EQ(effects.logs.size(), 1u);
    const RunLog& log = effects.logs[0];
    EXPECT_EQ(Rows(log), (std::vector<Row>{
                             {1, "Сколько будет 2+2?", "4", "4", true, 3s},
                             {2, "Какое число простое?", "9", "7", false, 5s},
                             {3, "Пусто?", std::nullopt, std::nullopt, false, 1500ms},
                             {4, "Ничего?", std::nullopt, "да", false, 2s},
                         }));
    EXPECT_EQ(log.questionCount, 4);
    EXPECT_EQ(log.rightCount, 1);
    // Everything not right is an error, including the question without answers and the one left
    // unpicked: 4 - 1 = 3.
    EXPECT_EQ(log.errorCount, 3);
    // 1 of 4 is 25 percent, below the 40 needed for a 3.
    EXPECT_EQ(log.grade, 2);
    // Compared without Cp1251: the log carries UTF-8, unlike the grade text sent to the window.
    EXPECT_EQ(log.gradeText, "2 (не удовлетворительно)");
    EXPECT_FALSE(log.timeRanOut);
    EXPECT_EQ(log.timeLimitMinutes, std::nullopt);
    EXPECT_EQ(log.retryRound, 0);
    // The sum of the four times: 3 + 5 + 1.5 + 2 seconds.
    EXPECT_EQ(log.duration, 11500ms);
    EXPECT_TRUE(log.file.empty());
}

// The results are on screen when the window hears of them, and it hears once.
TEST_F(Log, TheWindowIsToldOnceTheResultsShow) {
    Start();
    Load("Q\r\na+");
    Answer(0, 1s);
    EXPECT_EQ(effects.lastCallBeforeFinish, "page=1");
    ASSERT_EQ(effects.logs.size(), 1u);
    EXPECT_EQ(effects.logs[0].grade, 5);
    EXPECT_EQ(effects.logs[0].gradeText, "5 (Отлично)");
}

// The texts of the shuffled answer follow the answer, not its place on screen; the
// numbers are the file's.
TEST_F(Log, ShuffledAnswersAreLoggedByTheirText) {
    // The first 0 swaps c with a, giving c b a; the second swaps c with b, giving b c a.
    ScriptedDraws draws({0, 0});
    RunOptions options;
    options.answerOrder = &draws;
    Start(options);
    Load("Q\r\na\r\nb+\r\nc");  // shown b, c, a
    ASSERT_EQ(effects.shown, (std::vector<std::string>{"b", "c", "a"}));
    // Place 2 on screen holds "a", although "c" is at that place in the file.
    Answer(2, 1s);
    ASSERT_EQ(effects.logs.size(), 1u);
    EXPECT_EQ(Rows(effects.logs[0]), (std::vector<Row>{{1, "Q", "a", "b", false, 1s}}));
}

TEST_F(Log, EachPassHasItsOwnLogAndTheFileItCameFrom) {
    testing::TempDir dir;
    // The file is written in windows-1251, yet the rows below expect its texts in UTF-8.
    const auto file = dir.Write("t.tst", Cp1251("Первый?\r\nда+\r\nнет"));
    Start();
    run->LoadTest(file);
    Answer(0, 4s);
    // Loading the same file again starts a new pass, whose log must not carry over the right
    // answer of the first.
    run->LoadTest(file);
    Answer(1, 2s);
    ASSERT_EQ(effects.logs.size(), 2u);
    EXPECT_EQ(effects.logs[0].file, file);
    EXPECT_EQ(Rows(effects.logs[0]), (std::vector<Row>{{1, "Первый?", "да", "да", true, 4s}}));
    EXPECT_EQ(Rows(effects.logs[1]), (std::vector<Row>{{1, "Первый?", "нет", "да", false, 2s}}));
    EXPECT_EQ(effects.logs[1].rightCount, 0);
}

TEST_F(Log, Utf8TestTextsStandAsWritten) {
    Start();
    // The leading bytes are the UTF-8 mark. Quotes and tags must reach the log unescaped, with
    // only the mark and the closing plus removed.
    run->LoadText(TestText::FromBytes("\xEF\xBB\xBFЧто «это»?\r\n<b>жирный</b>+\r\nнет"));
    Answer(1, 1s);
    ASSERT_EQ(effects.logs.size(), 1u);
    EXPECT_EQ(Rows(effects.logs[0]),
              (std::vector<Row>{{1, "Что «это»?", "нет", "<b>жирный</b>", false, 1s}}));
    // With no right answer at all the grade is 1, not the 2 given for a low share.
    EXPECT_EQ(effects.logs[0].gradeText, "1 (нет верных ответов)");
}

}  // namespace
}  // namespace vorpex
