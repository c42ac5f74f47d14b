// SPDX-License-Identifier: GPL-3.0-or-later
// "/review": the missed questions listed with the results, and a run of only those.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/run/ScriptedDraws.h"
#include "tests/engine/run/SwitchRun.h"

namespace vorpex {
namespace {

using testing::Cp1251;
using Lines = std::vector<std::string>;

// Four questions; the right answers are "да", "4", none (no answers), "7".
const char* const kFour =
    "Первый?\r\nда+\r\nнет\r\n\r\nДважды два?\r\n3\r\n4+\r\n\r\nПусто?\r\n\r\n"
    "Простое?\r\n9\r\n7+";

class Review : public testing::SwitchRun {
  protected:
    void SetUp() override {
        RunOptions options;
        options.review = true;
        Start(options);
    }
    // "number|question|picked|right", "-" for none, texts as UTF-8.
    static std::string Item(const char* utf8) { return Cp1251(utf8); }
};

TEST_F(Review, ResultsListTheMissedInFileOrderThenRetryTakesOnlyThose) {
    Load(kFour);
    AnswerWith("да");
    AnswerWith("3");
    Answer(-1);  // nothing to pick
    Answer(-1);  // nothing picked
    const Lines calls = effects.Take();
    // Set before the page shows, so the page is whole when it does.
    const auto missedAt = std::find(calls.begin(), calls.end(), "missed:3");
    ASSERT_NE(missedAt, calls.end());
    EXPECT_LT(missedAt, std::find(calls.begin(), calls.end(), "page=1"));
    EXPECT_EQ(effects.missed,
              (Lines{Item("2|Дважды два?|3|4"), Item("3|Пусто?|-|-"), Item("4|Простое?|-|7")}));
    ASSERT_TRUE(run->CanRetry());

    ASSERT_TRUE(run->RetryMissed());
    EXPECT_EQ(Question(), Cp1251("Дважды два?"));
    EXPECT_EQ(Status(), Cp1251("Текущий результат: вопрос 1 из 3, ответов 0"));
    EXPECT_EQ(run->BlankCount(), 2);
    EXPECT_EQ(run->QuestionIndex(), 1);
    EXPECT_EQ(run->RightCount(), 0);
    EXPECT_TRUE(effects.newTestEnabled);
    AnswerWith("4");
    EXPECT_EQ(Question(), Cp1251("Пусто?"));
    Answer(-1);
    EXPECT_EQ(Question(), Cp1251("Простое?"));
    EXPECT_FALSE(effects.newTestEnabled);  // the last of the retry
    AnswerWith("7");
    EXPECT_EQ(LastText("count:"), "3");
    EXPECT_EQ(LastText("otvet:"), "2");
    EXPECT_EQ(LastText("error:"), "1");
    EXPECT_EQ(effects.missed, Lines{Item("3|Пусто?|-|-")});
    ASSERT_EQ(effects.logs.size(), 2u);
    EXPECT_EQ(effects.logs[1].retryRound, 1);
    EXPECT_EQ(effects.logs[1].questionCount, 3);

    // Until nothing is missed: a test with a question that has no answers never gets there,
    // so here the last round is one that is all right.
    Load("Q\r\nда+\r\nнет");
    AnswerWith("нет");
    ASSERT_TRUE(run->RetryMissed());
    AnswerWith("да");
    EXPECT_TRUE(effects.missed.empty());
    EXPECT_FALSE(run->CanRetry());
    effects.Take();
    EXPECT_FALSE(run->RetryMissed());
    EXPECT_TRUE(effects.Take().empty());
    EXPECT_EQ(effects.logs.back().retryRound, 1);
}

TEST_F(Review, NoRetryMidRunOrAfterANewLoad) {
    Load(kFour);
    AnswerWith("нет");
    EXPECT_FALSE(run->CanRetry());  // the run is not over
    effects.Take();
    EXPECT_FALSE(run->RetryMissed());
    EXPECT_TRUE(effects.Take().empty());
    Load("Q\r\nда+");
    AnswerWith("да");
    EXPECT_EQ(effects.logs.back().retryRound, 0);
    EXPECT_FALSE(run->CanRetry());
}

TEST(ReviewOff, NeitherListsNorRetries) {
    testing::RecordingEffects effects;
    TestRun run(effects);
    run.LoadText(TestText::FromBytes("Q\r\na+\r\nb"));
    effects.selected = 1;
    run.NextClick();
    for (const std::string& call : effects.Take()) EXPECT_NE(call.rfind("missed:", 0), 0u) << call;
    EXPECT_FALSE(run.CanRetry());
    EXPECT_FALSE(run.RetryMissed());
}

TEST_F(Review, WithQuestionsShuffledTheRetryDrawsAFreshOrderOfTheMissed) {
    // Load: [A B C D] drawn 0 0 0 gives B C D A. Retry: all four missed, [A B C D] drawn
    // 1 1 1 gives A C D B.
    testing::ScriptedDraws draws({0, 0, 0, 1, 1, 1});
    RunOptions options;
    options.review = true;
    options.questionOrder = &draws;
    Start(options);
    const auto walk = [this] {
        std::string asked;
        for (int i = 0; i < 4; ++i) {
            asked += Question();
            Answer(-1);
        }
        return asked;
    };
    Load("A\r\n\r\nB\r\n\r\nC\r\n\r\nD");
    EXPECT_EQ(walk(), "BCDA");
    ASSERT_TRUE(run->RetryMissed());
    EXPECT_EQ(walk(), "ACDB");
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(effects.missed.front().substr(0, 4), "1|A|");  // listed in file order
}

}  // namespace
}  // namespace vorpex
