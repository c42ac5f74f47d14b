// SPDX-License-Identifier: GPL-3.0-or-later
// "/time": the time left beside the progress line, and what its running out closes.
#include <QMessageBox>
#include <QTest>
#include <chrono>

#include "tests/engine/run/ManualClock.h"
#include "tests/ui/MainWindowFixture.h"

namespace vorpex::ui::testing {
namespace {

using namespace std::chrono_literals;

class TimeLimitTest : public MainWindowTest {
  protected:
    void CreateTimed(std::string firstArgument = {}) {
        RunOptions options;
        options.timeLimitMinutes = 1;
        options.clock = &clock;
        CreateWith(options, std::move(firstArgument));
    }
    QLabel& TimeLeft() { return Control<QLabel>("TimeLeft"); }
    // The window's own timer sees the clock moved within a fifth of a second.
    void ExpectResultsSayingTimeRanOut() {
        QTRY_COMPARE_WITH_TIMEOUT(Page(), 1, 2000);
        EXPECT_EQ(Control<QLabel>("Notice").text(), QStringLiteral("Время вышло!"));
        EXPECT_TRUE(Control<QLabel>("Notice").isVisible());
        EXPECT_EQ(Value("LabelCount"), QStringLiteral("3"));
        EXPECT_EQ(Value("LabelOtvet"), QStringLiteral("0"));
        EXPECT_EQ(Value("LabelError"), QStringLiteral("3"));
        EXPECT_TRUE(NewTestButton().isEnabled());
        EXPECT_FALSE(NextButton().isEnabled());
        EXPECT_EQ(TimeLeft().text(), QString());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    vorpex::testing::ManualClock clock;
};

TEST_F(TimeLimitTest, CountsDownBesideTheProgressLineMovingNothing) {
    CreateTimed();
    LoadTest(kThreeQuestions);
    EXPECT_EQ(TimeLeft().text(), QStringLiteral("Осталось времени: 1:00"));
    EXPECT_TRUE(TimeLeft().isVisible());
    EXPECT_EQ(NewTestButton().geometry(), QRect(137, 15, 105, 25));
    EXPECT_EQ(AboutButton().geometry(), QRect(17, 15, 105, 25));
    EXPECT_EQ(NextButton().geometry(), QRect(53, 15, 105, 25));
    // The progress line in full, the time after it, both below the buttons.
    auto& status = Control<QLabel>("Status");
    const int statusEnd = status.x() + status.fontMetrics().horizontalAdvance(QStringLiteral(
                                           "Текущий результат: вопрос 10 из 10, ответов 10"));
    EXPECT_GT(TimeLeft().x(), statusEnd);
    EXPECT_GE(TimeLeft().y(), 40);
    EXPECT_LE(TimeLeft().geometry().right(), form->width());
    EXPECT_GE(TimeLeft().width(), TimeLeft().fontMetrics().horizontalAdvance(TimeLeft().text()));

    clock.Advance(1s);
    QTRY_COMPARE_WITH_TIMEOUT(TimeLeft().text(), QStringLiteral("Осталось времени: 0:59"), 2000);
}

// Modal or not, a dialog open when the time runs out closes, and the results come up.
TEST_F(TimeLimitTest, RunningOutInTheWrongAnswerDialogClosesIt) {
    CreateTimed();
    LoadTest(kThreeQuestions);
    driver.Then([this](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ошибка выбора!"));
        clock.Advance(2min);
    });
    Pick(1);
    Press(NextButton());  // returns once the dialog has gone
    ExpectResultsSayingTimeRanOut();
    EXPECT_FALSE(wrong->isVisible());
}

TEST_F(TimeLimitTest, RunningOutInTheAboutDialogClosesIt) {
    CreateTimed();
    LoadTest(kThreeQuestions);
    driver.Then([this](QWidget&) { clock.Advance(2min); });
    Press(AboutButton());
    ExpectResultsSayingTimeRanOut();
    EXPECT_FALSE(about->isVisible());
}

TEST_F(TimeLimitTest, RunningOutWhileAskedToAbandonTheTestAnswersNo) {
    CreateTimed("/not");
    LoadTest(kThreeQuestions);
    Press(NextButton());  // the second question: "Новый тест" asks first
    driver.Then([this](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Новый тест!"));
        clock.Advance(2min);
    });
    Press(NewTestButton());  // no open dialog follows
    QTRY_COMPARE_WITH_TIMEOUT(Page(), 1, 2000);
    EXPECT_EQ(Control<QLabel>("Notice").text(), QStringLiteral("Время вышло!"));
}

TEST_F(TimeLimitTest, RunningOutInTheOpenDialogCancelsIt) {
    CreateTimed();
    LoadTest(kThreeQuestions);
    driver.Then([this](QWidget&) { clock.Advance(2min); });
    Press(NewTestButton());  // on the first question: the open dialog at once
    ExpectResultsSayingTimeRanOut();
    EXPECT_EQ(Question(), QStringLiteral("Итоговые результаты теста"));
}

TEST_F(TimeLimitTest, WithoutTheSwitchThereIsNoTimeToShow) {
    Create();
    LoadTest(kThreeQuestions);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("TimeLeft")), nullptr);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Notice")), nullptr);
}

}  // namespace
}  // namespace vorpex::ui::testing
