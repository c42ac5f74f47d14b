// SPDX-License-Identifier: GPL-3.0-or-later
// "/time=MINUTES": a countdown from the first question; when it runs out the results show.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/engine/run/SwitchRun.h"

namespace vorpex {
namespace {

using namespace std::chrono_literals;
using testing::Cp1251;
using Calls = std::vector<std::string>;

// Checks the countdown on a clock that moves only when a test advances it: what the time line
// shows, what happens when the limit is reached on a question, inside the dialog or on the last
// question, and that each run starts with its full time. The run looks at the clock in Tick(), so
// Wait() advances and ticks, while Answer() advances and presses. StartTimed() has to come before
// Load(), since it creates the run. Results are read from the effects' log and from the RunLog
// handed over at the end of each run.
const char* const kThree =
    "Первый?\r\nда+\r\nнет\r\n\r\nВторой?\r\nда+\r\nнет\r\n\r\nТретий?\r\nда+";

class TimeLimit : public testing::SwitchRun {
  protected:
    void StartTimed(std::int32_t minutes) {
        RunOptions options;
        options.timeLimitMinutes = minutes;
        options.review = true;
        Start(options);
    }
    // Time passing alone changes nothing on screen; the tick after it makes the run redraw the
    // time or end.
    void Wait(std::chrono::milliseconds by) {
        clock.Advance(by);
        run->Tick();
    }
    static std::string Left(const char* clock) { return Cp1251("Осталось времени: ") + clock; }
};

TEST_F(TimeLimit, CountsDownInWholeSecondsRoundedUp) {
    StartTimed(2);
    Load(kThree);
    EXPECT_EQ(effects.timeLeft, Left("2:00"));
    effects.Take();
    // 119.001 s are left, which rounds up to 120 s and so still reads 2:00. One millisecond more
    // leaves exactly 119 s, or 1:59.
    Wait(999ms);
    EXPECT_TRUE(effects.Take().empty());  // still 2:00 on screen: nothing to redraw
    Wait(1ms);
    EXPECT_EQ(effects.Take(), Calls{"time:" + Left("1:59")});
    // Adds 118.5 s to the 1 s already gone: 0.5 s of the 120 s are left. Rounded up that reads
    // 0:01, so the line does not show 0:00 while there is still time.
    Wait(60s + 58s + 500ms);
    EXPECT_EQ(effects.timeLeft, Left("0:01"));
    EXPECT_EQ(run->TimeLeft(), 500ms);
}

TEST_F(TimeLimit, HoursShowWhenThereAreSome) {
    StartTimed(999);
    Load(kThree);
    // 999 minutes are 16 hours and 39 minutes. With 16:37:59 gone, 61 seconds are left and the
    // hour part disappears: 1:01.
    EXPECT_EQ(effects.timeLeft, Left("16:39:00"));
    Wait(16h + 37min + 59s);
    EXPECT_EQ(effects.timeLeft, Left("1:01"));
}

TEST_F(TimeLimit, RunningOutClosesTheDialogsAndCountsTheRestAsWrong) {
    StartTimed(1);
    Load(kThree);
    AnswerWith("да");  // 1 s
    clock.Advance(20s);
    effects.selected = 0;  // picked but not pressed: not an answer
    effects.Take();
    // 1 s for the first answer, 20 s and 39 s make exactly the minute, so this tick ends the run.
    Wait(39s);
    const Calls& calls = effects.Calls();
    ASSERT_FALSE(calls.empty());
    // Open dialogs are closed before anything of the results is shown, and the change of page
    // comes last.
    EXPECT_EQ(calls.front(), "dialogs.close");
    EXPECT_EQ(LastText("count:"), "3");
    EXPECT_EQ(LastText("otvet:"), "1");
    // The question on screen and the one never reached both count as wrong: 3 questions, 1 right,
    // 2 errors.
    EXPECT_EQ(LastText("error:"), "2");
    EXPECT_EQ(LastText("notice:"), Cp1251("Время вышло!"));
    EXPECT_EQ(LastText("time:"), "");
    EXPECT_EQ(calls.back(), "page=1");
    EXPECT_EQ(run->QuestionIndex(), 0);
    EXPECT_EQ(effects.missed.size(), 2u);
    ASSERT_EQ(effects.logs.size(), 1u);
    const RunLog& log = effects.logs[0];
    EXPECT_TRUE(log.timeRanOut);
    EXPECT_EQ(log.timeLimitMinutes, 1);
    ASSERT_EQ(log.questions.size(), 3u);
    EXPECT_TRUE(log.questions[0].answered);
    EXPECT_FALSE(log.questions[1].answered);
    // The second question came up at 1 s and stayed until 60 s. The third was never shown: it is
    // logged with its number and right answer, but with no time spent.
    EXPECT_EQ(log.questions[1].spent, 59s);
    EXPECT_EQ(log.questions[1].picked, std::nullopt);
    EXPECT_EQ(log.questions[1].rightAnswer, "да");
    EXPECT_FALSE(log.questions[2].answered);
    EXPECT_EQ(log.questions[2].number, 3);
    EXPECT_EQ(log.questions[2].rightAnswer, "да");
    EXPECT_EQ(log.questions[2].spent, 0s);

    effects.Take();
    Wait(10min);  // over: nothing more happens
    EXPECT_TRUE(effects.Take().empty());
    EXPECT_EQ(effects.logs.size(), 1u);
}

// The wrong-answer dialog is modal: the run waits in it while the clock runs on. The time
// running out closes it, and the run ends once it has closed, without a next question.
TEST_F(TimeLimit, RunningOutInTheWrongAnswerDialogEndsTheRunWhenItCloses) {
    StartTimed(1);
    Load(kThree);
    effects.whileDialogOpen = [this] {
        effects.whileDialogOpen = nullptr;
        // The tick comes while NextClick() is still waiting in the dialog, with two minutes gone
        // of a limit of one.
        Wait(2min);
    };
    AnswerWith("нет");
    const Calls& calls = effects.Calls();
    const auto shown = std::find(calls.begin(), calls.end(), "wrong.show");
    // Has to stop the test here on failure, since the next line reads the entry after the one
    // found.
    ASSERT_NE(shown, calls.end());
    EXPECT_EQ(*(shown + 1), "dialogs.close");
    EXPECT_EQ(std::count_if(shown, calls.end(),
                            [](const std::string& c) { return c.rfind("question:", 0) == 0; }),
              1);  // the results title, no second question
    EXPECT_EQ(calls.back(), "page=1");
    // The wrong press and the two questions not reached.
    EXPECT_EQ(LastText("error:"), "3");
    ASSERT_EQ(effects.logs.size(), 1u);
    EXPECT_TRUE(effects.logs[0].questions[0].answered);  // pressed in time
    EXPECT_EQ(effects.logs[0].questions[0].picked, "нет");
    EXPECT_FALSE(effects.logs[0].questions[1].answered);
    EXPECT_TRUE(effects.newTestEnabled);
}

TEST_F(TimeLimit, OnTheLastQuestionTheResultsBringBackNewTest) {
    StartTimed(1);
    Load("Один?\r\nда+");
    EXPECT_FALSE(effects.newTestEnabled);
    // New test is off on the last question, and no press will come to turn it on, so the time
    // running out has to do it.
    Wait(1min);
    EXPECT_TRUE(effects.newTestEnabled);
    EXPECT_EQ(LastText("error:"), "1");
    EXPECT_EQ(run->QuestionIndex(), 0);
    EXPECT_EQ(effects.logs.size(), 1u);
}

TEST_F(TimeLimit, FinishedInTimeSaysNothingOfTimeAndEachRunHasItsOwn) {
    StartTimed(1);
    Load("Один?\r\nда+");
    AnswerWith("да");
    EXPECT_EQ(LastText("notice:"), "");
    EXPECT_EQ(effects.timeLeft, "");
    EXPECT_FALSE(effects.logs.back().timeRanOut);
    // Once the results show there is no countdown left, so five more minutes and a tick log
    // nothing.
    EXPECT_EQ(run->TimeLeft(), std::nullopt);
    effects.Take();
    Wait(5min);
    EXPECT_TRUE(effects.Take().empty());

    Load(kThree);  // a fresh minute from its first question
    EXPECT_EQ(effects.timeLeft, Left("1:00"));
    Wait(59s);
    // 59 s and the 1 s of the answer use up the whole minute, yet the press is still taken and no
    // second log appears. The tick 1 ms later ends the run.
    AnswerWith("нет");  // 1 s more: the dialog showed in the last second
    EXPECT_EQ(effects.logs.size(), 1u);
    Wait(1ms);
    EXPECT_EQ(effects.logs.size(), 2u);
    // A retry of the missed gets its own minute too.
    ASSERT_TRUE(run->RetryMissed());
    EXPECT_EQ(effects.timeLeft, Left("1:00"));
}

// The run is made without options here, so no limit is set; a tick has nothing to redraw or to
// end.
TEST(TimeLimitOff, TickDoesNothing) {
    testing::RecordingEffects effects;
    TestRun run(effects);
    run.LoadText(TestText::FromBytes("Q\r\na+"));
    effects.Take();
    run.Tick();
    EXPECT_TRUE(effects.Take().empty());
    EXPECT_EQ(run.TimeLeft(), std::nullopt);
}

TEST_F(TimeLimit, Utf8TestGetsUtf8Texts) {
    StartTimed(1);
    // Loaded directly, since Load() would turn the text into Windows-1251. The time line and the
    // notice then have to be in UTF-8 like the test.
    run->LoadText(TestText::FromBytes("\xEF\xBB\xBFВопрос?\r\nда+\r\n\r\nЕщё?\r\nда+"));
    EXPECT_EQ(effects.timeLeft, "Осталось времени: 1:00");
    Wait(1min);
    EXPECT_EQ(LastText("notice:"), "Время вышло!");
}

}  // namespace
}  // namespace vorpex
