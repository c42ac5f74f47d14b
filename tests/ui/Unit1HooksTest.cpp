// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up plugs into the main window's creation and closing.
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "engine/run/RunLog.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/MainFormHooks.h"

namespace vorpex::ui::testing {
namespace {

// Stands in for what start-up plugs into the main window, to check when the window calls it and
// how it copes when a call throws. Create hands the window a pointer to the fixture's hooks, and
// the window then calls the overrides, each of which runs the callback a test has set, if any. A
// callback must be set before the step that triggers it, and the error box a throwing one leads to
// must be expected before that step too.
class FakeHooks : public MainFormHooks {
  public:
    void FormCreate(TForm1& form) override {
        if (onCreate) onCreate(form);
    }
    void FormClose(TForm1& form) override {
        // Counted before the callback runs, so a closing that throws counts as well.
        ++closes;
        if (onClose) onClose(form);
    }
    void RunFinished(TForm1& form, const RunLog& log) override {
        // Copied before the callback runs, so the record is there to check even when onFinished
        // throws.
        logs.push_back(log);
        if (onFinished) onFinished(form);
    }
    std::function<void(TForm1&)> onCreate;
    std::function<void(TForm1&)> onClose;
    std::function<void(TForm1&)> onFinished;
    int closes = 0;
    std::vector<RunLog> logs;
};

class HooksTest : public MainWindowTest {
  protected:
    FakeHooks hooks;
    QString errorText;
    // Only queues the reply and checks nothing itself: call it before the failing step, then
    // compare errorText.
    void ExpectErrorBox() {
        driver.Then([this](QWidget& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            errorText = box.text();
            box.button(QMessageBox::Ok)->click();
        });
    }
};

TEST_F(HooksTest, ATestLoadedBeforeTheFirstShowIsLaidOutAsOneLoadedLater) {
    const QString longAnswer = QStringLiteral(
        "Q\r\nA long answer that has to wrap onto several lines of the answers list, "
        "because it is far wider than the list at the window's default size, and it goes on "
        "and on for a good while longer so that its row is taller than a small list would "
        "ever let it be+\r\nshort"
        "\r\n\r\nSecond\r\nyes+");
    const QString path = WriteTest(QStringLiteral("long.tst"), longAnswer);
    // Starts as true so that the check below fails if the hook is never called.
    bool shownAtLoad = true;
    hooks.onCreate = [&](TForm1& created) {
        shownAtLoad = created.isVisible();
        created.LoadTest(path);
    };
    Create({}, &hooks);
    EXPECT_FALSE(shownAtLoad);
    EXPECT_EQ(Question(), QStringLiteral("Q"));
    // Read before the second load, which lays the rows out anew with the window visible.
    const int early = Answers().RowHeight(0);
    const int shortRow = Answers().RowHeight(1);
    form->LoadTest(path);
    EXPECT_EQ(early, Answers().RowHeight(0));
    EXPECT_GT(early, 2 * shortRow);  // it did wrap, to three lines or more
}

TEST_F(HooksTest, AFailureWhileCreatingIsShownAndTheWindowStillComesUp) {
    hooks.onCreate = [](TForm1&) { throw std::runtime_error("Invalid data type for 'Width'"); };
    ExpectErrorBox();
    Create({}, &hooks);
    EXPECT_EQ(errorText, QStringLiteral("Invalid data type for 'Width'"));  // "'" < "."
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Question(), QStringLiteral("Откройте файл теста!"));
    EXPECT_FALSE(NextButton().isEnabled());
}

TEST_F(HooksTest, AFailureWhileClosingIsShownAndKeepsTheWindowOpenUntilAClosingWorks) {
    hooks.onClose = [](TForm1&) { throw std::runtime_error("Failed to set data for 'winmax'"); };
    Create({}, &hooks);
    ExpectErrorBox();
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(errorText, QStringLiteral("Failed to set data for 'winmax'"));

    // Without a callback FormClose only counts, so this closing goes through; with the failed one
    // that makes two.
    hooks.onClose = nullptr;
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(hooks.closes, 2);
}

// The record of a run gets the answer as picked in the list, once the results are up; a
// record that fails is said in the error box over the results.
TEST_F(HooksTest, AFinishedRunIsHandedOnWithThePicksFromTheList) {
    // With /not the wrong second answer brings up no right-answer dialog, so the one queued reply
    // goes to the error box.
    Create({"/not"}, &hooks);
    int pageWhenTold = -1;
    hooks.onFinished = [&](TForm1&) {
        // Read inside the callback, since only there does it show that the results page was up
        // before the record was handed on.
        pageWhenTold = Page();
        throw std::runtime_error("Не удалось записать результат");
    };
    LoadTest(kTwoQuestions);
    Pick(1);
    Press(NextButton());
    Pick(1);
    ExpectErrorBox();
    Press(NextButton());
    ASSERT_EQ(hooks.logs.size(), 1u);
    EXPECT_EQ(pageWhenTold, 1);
    // The full stop is added by the window: the message ends in a letter, which sorts after ".",
    // while the quote mark ending the messages above (39) sorts before it (46).
    EXPECT_EQ(errorText, QStringLiteral("Не удалось записать результат."));
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Value("LabelOtvet"), QStringLiteral("1"));
    const RunLog& log = hooks.logs[0];
    ASSERT_EQ(log.questions.size(), 2u);
    // Row 1 is "4" in the first question, which is right, and "9" in the second, where "7" is
    // right: one right answer of two.
    EXPECT_EQ(log.questions[0].picked, "4");
    EXPECT_TRUE(log.questions[0].right);
    EXPECT_EQ(log.questions[1].picked, "9");
    EXPECT_EQ(log.questions[1].rightAnswer, "7");
    EXPECT_FALSE(log.file.empty());
    EXPECT_EQ(log.gradeText, "3 (удовлетворительно)");
}

}  // namespace
}  // namespace vorpex::ui::testing
