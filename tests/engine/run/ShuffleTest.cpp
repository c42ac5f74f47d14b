// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/run/RandomSource.h"
#include "engine/run/TestRun.h"
#include "tests/engine/run/RecordingEffects.h"
#include "tests/engine/run/ScriptedDraws.h"
#include "tests/engine/run/SwitchRun.h"
#include "tests/support/Cp1251.h"

namespace vorpex {
namespace {

using testing::RecordingEffects;
using Shown = std::vector<std::string>;
using ScriptedSource = testing::ScriptedDraws;

class Shuffle : public ::testing::Test {
  protected:
    void Start(std::vector<std::uint64_t> script, const std::string& test) {
        source_ = std::make_unique<ScriptedSource>(std::move(script));
        run_ = std::make_unique<TestRun>(effects_, source_.get());
        run_->LoadText(TestText::FromBytes(test));
    }
    int PositionOf(const std::string& text) {
        for (std::size_t i = 0; i < effects_.shown.size(); ++i) {
            if (effects_.shown[i] == text) return static_cast<int>(i);
        }
        ADD_FAILURE() << text << " not shown";
        return -1;
    }

    RecordingEffects effects_;
    std::unique_ptr<ScriptedSource> source_;
    std::unique_ptr<TestRun> run_;
};

// Three answers take two draws: 0 then 0 moves the last to the front and then swaps.
TEST_F(Shuffle, ShowsTheAnswersInTheDrawnOrderAndRawLinesAlongside) {
    Start({0, 0}, "Q\r\na\r\nb+\r\nc");
    EXPECT_EQ(effects_.shown, (Shown{"b", "c", "a"}));
    EXPECT_EQ(run_->RawAnswers(), (std::vector<std::string_view>{"b+", "c", "a"}));
    EXPECT_EQ(run_->FilePositions(), (std::vector<std::size_t>{1, 2, 0}));
}

struct RightCase {
    const char* name;
    std::string answers;
    std::vector<std::uint64_t> script;
    std::string pick;  // the text selected
    bool right;
    std::string dialog;  // what the wrong-answer dialog shows
};

void PrintTo(const RightCase& c, std::ostream* os) {
    *os << c.name;
}

class ShuffleRight : public Shuffle, public ::testing::WithParamInterface<RightCase> {};

TEST_P(ShuffleRight, TheRightAnswerFollowsItsText) {
    const RightCase& c = GetParam();
    Start(c.script, "Q\r\n" + c.answers);
    effects_.selected = PositionOf(c.pick);
    run_->NextClick();
    EXPECT_EQ(run_->RightCount(), c.right ? 1 : 0);
    EXPECT_EQ(effects_.dialogsShown, c.right ? 0 : 1);
    if (!c.right) {
        EXPECT_EQ(effects_.wrong, Shown{c.dialog});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShuffleRight,
    ::testing::Values(
        RightCase{"MarkedMovedToTheFront", "a\r\nb\r\nc+\r\n", {0, 0}, "c", true, ""},
        RightCase{
            "WhatNowStandsWhereTheMarkWasIsWrong", "a\r\nb\r\nc+\r\n", {0, 0}, "b", false, "c"},
        RightCase{"LaterMarkInTheFileCountsShownLast", "a+\r\nb+\r\nc\r\n", {1, 0}, "b", true, ""},
        RightCase{"EarlierMarkShownSecondIsWrong", "a+\r\nb+\r\nc\r\n", {1, 0}, "a", false, "b"},
        RightCase{"NoMarkTheFirstOfTheFileCounts", "a\r\nb\r\nc\r\n", {0, 0}, "a", true, ""},
        RightCase{"NoMarkWhatIsShownFirstIsWrong", "a\r\nb\r\nc\r\n", {0, 0}, "b", false, "a"}),
    [](const auto& info) { return std::string(info.param.name); });

// The walk, the counts and the grade are those of the file order.
TEST_F(Shuffle, APassPickingTheRightTextsGradesFive) {
    std::string test;
    for (int q = 0; q < 5; ++q) test += "Q" + std::to_string(q) + "\r\nw1\r\nright+\r\nw2\r\n\r\n";
    Start({2, 1, 0, 0, 1, 1, 2, 0, 0, 1}, test);
    for (int q = 0; q < 5; ++q) {
        effects_.selected = PositionOf("right");
        run_->NextClick();
    }
    const std::vector<std::string> calls = effects_.Take();
    EXPECT_EQ(run_->RightCount(), 5);
    EXPECT_EQ(run_->BlankCount(), 5);
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "grade:" + testing::Cp1251("5 (Отлично)") + " rgb(0,128,0)"),
              calls.end());
}

TEST_F(Shuffle, OneAnswerOrNoneDrawsNothing) {
    Start({}, "Q\r\nonly+\r\n\r\nR\r\n");
    EXPECT_EQ(effects_.shown, Shown{"only"});
    run_->NextClick();
    EXPECT_TRUE(effects_.shown.empty());
}

// Fresh for each question: over many questions every order of three answers turns up,
// each about as often as the others.
TEST(ShuffleSystemSource, GivesEveryOrder) {
    RecordingEffects effects;
    SystemRandomSource source;
    TestRun run(effects, &source);
    std::string test;
    for (int q = 0; q < 3000; ++q) test += "Q\r\na\r\nb\r\nc\r\n\r\n";
    run.LoadText(TestText::FromBytes(test));
    std::map<Shown, int> seen;
    for (int q = 0; q < 3000; ++q) {
        ++seen[effects.shown];
        run.NextClick();
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_GT(count, 300) << order[0] << order[1];
}

// "/shufflequestions": the order is drawn once per load, before the first question; with
// "/shuffle" too, each question's answers are drawn after it, from the same source.
class ShuffleQuestions : public testing::SwitchRun {
  protected:
    void StartDrawing(std::vector<std::uint64_t> script, bool answersToo) {
        draws_ = std::make_unique<ScriptedSource>(std::move(script));
        RunOptions options;
        options.questionOrder = draws_.get();
        if (answersToo) options.answerOrder = draws_.get();
        Start(options);
    }
    std::unique_ptr<ScriptedSource> draws_;
};

TEST_F(ShuffleQuestions, AsksEachQuestionOnceInTheDrawnOrderCountingAsInFileOrder) {
    // [A B C] drawn 1, 0: the first draw swaps C and B (A C B), the second A and C (C A B).
    StartDrawing({1, 0}, false);
    Load("A\r\nда+\r\nнет\r\n\r\nB\r\nда+\r\n\r\nC\r\nнет\r\nда+");
    std::vector<std::string> asked, status;
    for (int i = 0; i < 3; ++i) {
        asked.push_back(Question());
        status.push_back(Status());
        EXPECT_EQ(effects.newTestEnabled, i < 2);
        AnswerWith("да");
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(status.back(), testing::Cp1251("Текущий результат: вопрос 3 из 3, ответов 2"));
    EXPECT_EQ(LastText("count:"), "3");
    EXPECT_EQ(LastText("otvet:"), "3");
    ASSERT_EQ(effects.logs.size(), 1u);
    EXPECT_EQ(effects.logs[0].questions[0].number, 3);
    EXPECT_TRUE(draws_->AllDrawn());
}

TEST_F(ShuffleQuestions, AnswersAreDrawnToo) {
    // Order first ([A B] drawn 0 -> B A), then B's two answers (drawn 0 -> swapped).
    StartDrawing({0, 0}, true);
    Load("A\r\nx+\r\n\r\nB\r\nда+\r\nнет");
    EXPECT_EQ(Question(), "B");
    EXPECT_EQ(effects.shown, (Shown{testing::Cp1251("нет"), testing::Cp1251("да")}));
    EXPECT_TRUE(draws_->AllDrawn());
}

// Each run is a fresh order of all the questions.
TEST_F(ShuffleQuestions, EveryRunAsksEachOnceInAFreshOrder) {
    SystemRandomSource source;
    RunOptions options;
    options.questionOrder = &source;
    Start(options);
    std::string test;
    for (char q = 'A'; q <= 'H'; ++q) test += std::string(1, q) + "\r\n\r\n";
    std::set<std::string> orders;
    for (int pass = 0; pass < 5; ++pass) {
        run->LoadText(TestText::FromBytes(test));
        std::string asked;
        for (int q = 0; q < 8; ++q) {
            asked += Question();
            Answer(-1);
        }
        std::string sorted = asked;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "ABCDEFGH");
        orders.insert(asked);
    }
    EXPECT_GT(orders.size(), 1u);  // 8! orders: five the same is one chance in 10^18
}

}  // namespace
}  // namespace vorpex
