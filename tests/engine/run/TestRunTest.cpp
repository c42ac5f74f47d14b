// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <string>
#include <vector>

#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"
#include "engine/run/TestRun.h"
#include "tests/engine/run/RecordingEffects.h"
#include "tests/support/Cp1251.h"
#include "tests/support/FileHold.h"
#include "tests/support/TempDir.h"

namespace vorpex {
namespace {

using testing::Cp1251;
using testing::RecordingEffects;
using testing::TempDir;
using Calls = std::vector<std::string>;

// Drives a TestRun directly: a test loads a text, sets the picked item in effects_, calls
// NextClick() and then checks the logged effect calls, the lists the effects hold and the run's
// counters. Take() hands over the calls logged since the previous Take(), so where it is called
// decides which step a check sees. Literals are written in UTF-8 and mostly turned into
// Windows-1251 before loading; the run's own texts are expected in the encoding of the loaded
// test. The last test turns to files and requires a refused one to leave a run in progress
// untouched.
std::string W(const char* utf8) {
    return Cp1251(utf8);
}

// Eight lines with one blank line between the questions. The marked items are at index 1 in the
// first question and index 0 in the second, so picking 1 twice gives one right and one wrong. The
// last line has no CR LF and still counts as an answer.
const char* const kTwoQuestions =
    "Сколько будет 2+2?\r\n3\r\n4+\r\n5\r\n\r\nКакое число простое?\r\n7+\r\n9";

// GoogleTest builds the fixture anew for each test, so no counters or logged calls pass from one
// test to the next.
class Run : public ::testing::Test {
  protected:
    void Load(const char* utf8) { run_.LoadText(TestText::FromBytes(Cp1251(utf8))); }

    // The last text set through `prefix` ("question:", "status:"...), or "(none)".
    std::string Last(const Calls& calls, const std::string& prefix) {
        // Searching from the end finds the latest call when a prefix was logged more than once.
        // rfind(prefix, 0) can match only at position 0, so it is a "starts with" test: "status:"
        // inside a question's text would not match.
        const auto last = std::find_if(calls.rbegin(), calls.rend(), [&](const std::string& call) {
            return call.rfind(prefix, 0) == 0;
        });
        return last == calls.rend() ? "(none)" : last->substr(prefix.size());
    }

    // Declared before run_, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the effects outlive the run.
    RecordingEffects effects_;
    TestRun run_{effects_};
};

TEST_F(Run, TwoQuestionsRightThenWrong) {
    Load(kTwoQuestions);
    // The whole log is compared, so both the order and the absence of other calls are checked. The
    // encoding comes before any text, both lists are cleared before they are filled, and each
    // answer goes in raw with its mark and then shown without it. No "newtest=" appears here
    // because a second question follows.
    EXPECT_EQ(effects_.Take(), (Calls{
                                   "encoding=1251",
                                   "next=1",
                                   "page=0",
                                   "shown.clear",
                                   "raw.clear",
                                   "newtest?",
                                   "shown.clear",
                                   "raw.clear",
                                   "raw.add:3",
                                   "shown.add:3",
                                   "raw.add:4+",
                                   "shown.add:4",
                                   "raw.add:5",
                                   "shown.add:5",
                                   "status:" + W("Текущий результат: вопрос 1 из 2, ответов 0"),
                                   "question:" + W("Сколько будет 2+2?"),
                               }));
    // Two questions have one blank line between them, so the count is one less than the number of
    // questions while the run goes on. After the results it is 2, the number of questions.
    EXPECT_EQ(run_.BlankCount(), 1);
    // The index is 1 while another question follows and drops to 0 as soon as the last one is on
    // screen; it stays 0 on the results.
    EXPECT_EQ(run_.QuestionIndex(), 1);

    effects_.selected = 1;
    run_.NextClick();
    // A right answer goes straight to the next question: no "wrong." call and no "arg?" in
    // between. The second question is the last, so the step ends with "newtest=0".
    EXPECT_EQ(effects_.Take(), (Calls{
                                   "selected?1",
                                   "newtest?",
                                   "shown.clear",
                                   "raw.clear",
                                   "raw.add:7+",
                                   "shown.add:7",
                                   "raw.add:9",
                                   "shown.add:9",
                                   "status:" + W("Текущий результат: вопрос 2 из 2, ответов 1"),
                                   "question:" + W("Какое число простое?"),
                                   "newtest=0",
                               }));
    EXPECT_EQ(run_.QuestionIndex(), 0);
    EXPECT_EQ(run_.RightCount(), 1);

    // Item 1 is now "9", while the mark is on "7" at item 0, so this press is wrong.
    effects_.selected = 1;
    run_.NextClick();
    // The dialog's list is filled before the argument is asked for and the dialog shown; the
    // results come after that. One right of two gives otvet 1, error 1 and grade 3, and new test
    // is switched on again before the page changes.
    EXPECT_EQ(effects_.Take(), (Calls{
                                   "selected?0",
                                   "wrong.clear",
                                   "wrong.add:7",
                                   "arg?",
                                   "wrong.show",
                                   "newtest?",
                                   "status:",
                                   "question:" + W("Итоговые результаты теста"),
                                   "count:2",
                                   "otvet:1",
                                   "error:1",
                                   "grade:" + W("3 (удовлетворительно)") + " rgb(0,0,0)",
                                   "newtest=1",
                                   "next=0",
                                   "page=1",
                               }));
    EXPECT_EQ(run_.BlankCount(), 2);
    EXPECT_EQ(run_.RightCount(), 1);
    EXPECT_EQ(run_.QuestionIndex(), 0);
}

TEST_F(Run, OneQuestionIsTheLastAtOnce) {
    // The CR LF at the very end closes the last answer and does not open a second question: the
    // count below is 1.
    Load("Вопрос\r\nда+\r\nнет\r\n");
    EXPECT_EQ(Last(effects_.Take(), "newtest="), "0");
    EXPECT_EQ(run_.QuestionIndex(), 0);

    effects_.selected = 0;
    run_.NextClick();
    const Calls calls = effects_.Take();
    EXPECT_EQ(Last(calls, "count:"), "1");
    EXPECT_EQ(Last(calls, "otvet:"), "1");
    EXPECT_EQ(Last(calls, "grade:"), W("5 (Отлично)") + " rgb(0,128,0)");
    EXPECT_EQ(Last(calls, "page="), "1");
}

// A UTF-8 test gets the program's own texts in UTF-8 too, so the window decodes one way.
TEST_F(Run, Utf8TestSpeaksUtf8Throughout) {
    // The text goes in as it stands, without Load(), which would turn it into Windows-1251. The
    // three bytes in front are the UTF-8 mark, and they must not show up in the question.
    run_.LoadText(TestText::FromBytes("\xEF\xBB\xBFСколько?\r\nдва+\r\nтри"));
    Calls calls = effects_.Take();
    EXPECT_EQ(calls.front(), "encoding=utf8");
    EXPECT_EQ(Last(calls, "question:"), "Сколько?");
    EXPECT_EQ(Last(calls, "status:"), "Текущий результат: вопрос 1 из 1, ответов 0");
    EXPECT_EQ(effects_.shown, (std::vector<std::string>{"два", "три"}));

    effects_.selected = 1;
    run_.NextClick();
    calls = effects_.Take();
    EXPECT_EQ(effects_.wrong, std::vector<std::string>{"два"});
    EXPECT_EQ(Last(calls, "question:"), "Итоговые результаты теста");
    EXPECT_EQ(Last(calls, "grade:"), "1 (нет верных ответов) rgb(128,0,0)");

    // The encoding is chosen again at each load, so a Windows-1251 test after a UTF-8 one must
    // switch back.
    run_.LoadText(TestText::FromBytes(W("Вопрос\r\nда+")));
    EXPECT_EQ(effects_.Take().front(), "encoding=1251");
}

TEST_F(Run, EmptyFileIsOneQuestionWithNothingToAnswer) {
    // Even an empty text has one question, with an empty line as its text. It is also the last
    // one, so new test is off from the start.
    run_.LoadText(TestText::FromBytes(""));
    Calls calls = effects_.Take();
    EXPECT_EQ(Last(calls, "question:"), "");
    EXPECT_EQ(Last(calls, "status:"), W("Текущий результат: вопрос 1 из 1, ответов 0"));
    EXPECT_TRUE(effects_.shown.empty());
    EXPECT_FALSE(effects_.newTestEnabled);

    run_.NextClick();
    calls = effects_.Take();
    // With no answers there is nothing to compare a pick with, so the selection is never asked
    // for. The question still counts: 1 question, 0 right, 1 error.
    EXPECT_EQ(Last(calls, "selected?"), "(none)");
    EXPECT_EQ(Last(calls, "count:"), "1");
    EXPECT_EQ(Last(calls, "otvet:"), "0");
    EXPECT_EQ(Last(calls, "error:"), "1");
    EXPECT_EQ(Last(calls, "grade:"), W("1 (нет верных ответов)") + " rgb(128,0,0)");
}

TEST_F(Run, QuestionWithoutAnswersIsPassedOverByTheCheck) {
    Load("Без ответов\r\n\r\nВторой\r\nа+");
    effects_.Take();
    // The press moves on without a dialog, but the question does not count as right. With the
    // second one answered rightly the result is 2 questions, 1 right and so 1 error.
    run_.NextClick();
    const Calls calls = effects_.Take();
    EXPECT_EQ(Last(calls, "selected?"), "(none)");
    EXPECT_EQ(effects_.dialogsShown, 0);
    EXPECT_EQ(Last(calls, "question:"), W("Второй"));

    effects_.selected = 0;
    run_.NextClick();
    EXPECT_EQ(Last(effects_.Take(), "error:"), "1");
    EXPECT_EQ(run_.RightCount(), 1);
}

// One question, one press: is it right, and what does the dialog show otherwise.
struct CheckCase {
    const char* name;
    std::string answers;  // the answer lines, CR LF after each
    int selected;
    bool right;
    std::string dialogText;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the run and its helpers from Run with GetParam(), so that each row of the table below
// becomes a test of its own.
class Check : public Run, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Check, FindsTheRightAnswer) {
    const CheckCase& c = GetParam();
    // The line "Q" is the question, so `selected` counts from 0 at the first line of `answers`.
    // The texts are plain ASCII and need no conversion.
    run_.LoadText(TestText::FromBytes("Q\r\n" + c.answers));
    effects_.selected = c.selected;
    run_.NextClick();
    EXPECT_EQ(run_.RightCount(), c.right ? 1 : 0);
    // The dialog shows exactly once for a wrong pick and not at all for a right one; its list
    // holds just the one right answer, without the mark.
    EXPECT_EQ(effects_.dialogsShown, c.right ? 0 : 1);
    if (!c.right) {
        EXPECT_EQ(effects_.wrong, std::vector<std::string>{c.dialogText});
    }
}

// The rule these rows pin down: the last marked line is the right answer, and without a mark the
// first line is. In "a+, b+, c" item 1 is right and item 0 is wrong with "b" in the dialog. "4+ "
// ends in a space, so it has no mark and item 0 stays right. In "+4, +" the second line is an
// empty item with a mark, so the dialog shows an empty text. After a blank line "b+" belongs to
// the next question, which leaves "a" alone and right.
INSTANTIATE_TEST_SUITE_P(
    Cases, Check,
    ::testing::Values(CheckCase{"MarkedPicked", "a\r\nb+\r\nc\r\n", 1, true, ""},
                      CheckCase{"OtherPicked", "a\r\nb+\r\nc\r\n", 2, false, "b"},
                      CheckCase{"NothingPicked", "a\r\nb+\r\nc\r\n", -1, false, "b"},
                      CheckCase{"LaterOfTwoMarksCounts", "a+\r\nb+\r\nc\r\n", 1, true, ""},
                      CheckCase{"EarlierOfTwoMarksIsWrong", "a+\r\nb+\r\nc\r\n", 0, false, "b"},
                      CheckCase{"LastOfThreeMarksCounts", "a\r\nb+\r\nc+\r\n", 2, true, ""},
                      CheckCase{"MiddleOfThreeMarksIsWrong", "a+\r\nb+\r\nc+\r\n", 1, false, "c"},
                      CheckCase{"NoMarkMeansTheFirst", "a\r\nb\r\n", 0, true, ""},
                      CheckCase{"NoMarkSecondIsWrong", "a\r\nb\r\n", 1, false, "a"},
                      CheckCase{"LeadingPlusIsNoMark", "+4\r\n4+ \r\n5\r\n", 0, true, ""},
                      CheckCase{"LonePlusIsAnEmptyMarkedItem", "+4\r\n+\r\n", 0, false, ""},
                      CheckCase{"MarkIn4096thCharacter", std::string(4095, 'a') + "+zzz\r\nb\r\n",
                                0, true, ""},
                      CheckCase{"BlankEndsTheAnswers", "a\r\n\r\nb+\r\n", 0, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Run, ShownTextsDropOnlyTheMark) {
    Load("Q\r\n+4\r\n4+\r\nB+\r\n+\r\n4+ \r\n");
    // Only a plus that ends the line is taken off: "+4" and "4+ " stay whole, and a lone "+"
    // becomes an empty item instead of vanishing, so raw and shown answers keep the same indexes.
    EXPECT_EQ(effects_.shown, (std::vector<std::string>{"+4", "4", "B", "", "4+ "}));
    EXPECT_EQ(run_.RawAnswers(), (std::vector<std::string_view>{"+4", "4+", "B+", "+", "4+ "}));
    EXPECT_EQ(run_.ShownAnswers(), (std::vector<std::string_view>{"+4", "4", "B", "", "4+ "}));
}

TEST_F(Run, NotSwitchOnlyWhenTheFirstArgumentIsExactly) {
    // Only the first argument reaches the engine; "/not" given second arrives as
    // whatever the first one was.
    const std::pair<const char*, bool> arguments[] = {
        {"/not", false}, {"/NOT", true}, {"/Not", true}, {"/not ", true},
        {"", true},      {"-not", true}, {"/no", true},  {"x.tst", true},
    };
    for (const auto& [argument, dialog] : arguments) {
        // The run asks for the argument when a wrong answer is checked, as the "arg?" entry after
        // "wrong.add" in the first test shows, so setting it per pass on the same run is enough.
        effects_.firstArgument = argument;
        // The counter runs on across passes on the shared effects; set to zero, it counts this
        // pass only.
        effects_.dialogsShown = 0;
        effects_.newTestEnabled = true;
        Load("Q\r\nверно+\r\nневерно");
        effects_.selected = 1;
        run_.NextClick();
        EXPECT_EQ(effects_.dialogsShown, dialog ? 1 : 0) << argument;
        // The switch only keeps the dialog from showing. The right answer is still put into its
        // list and the pick is still wrong, whatever the argument.
        EXPECT_EQ(effects_.wrong, std::vector<std::string>{W("верно")}) << argument;
        EXPECT_EQ(run_.RightCount(), 0) << argument;
    }
}

TEST_F(Run, ProgressLineCountsQuestionsAndRightAnswers) {
    std::string test;
    // The separator goes in front of every question but the first, so no blank line is left at the
    // end to add an eleventh question.
    for (int q = 0; q < 10; ++q)
        test += (q ? "\r\n\r\nQ" : "Q") + std::to_string(q) + "\r\nr+\r\nw";
    run_.LoadText(TestText::FromBytes(test));
    effects_.selected = 0;
    run_.NextClick();
    run_.NextClick();
    // Two right presses lead to question 3 with 2 right answers. Last() is needed because Take()
    // still holds the status lines of the first two questions.
    EXPECT_EQ(Last(effects_.Take(), "status:"), W("Текущий результат: вопрос 3 из 10, ответов 2"));
}

// Blank first line, two blank lines in a row, two blank lines at the end.
TEST_F(Run, WalksBlankLineLayoutsAsTheLinesFall) {
    Load("\r\nQ1\r\na+\r\nb\r\n\r\n\r\nQ3\r\nc+\r\n\r\n\r\n");
    struct Shown {
        std::string question;
        std::vector<std::string> answers;
    };
    const std::vector<Shown> expected = {
        {"", {"Q1", "a", "b"}}, {"Q1", {"a", "b"}}, {"", {"Q3", "c"}}, {"Q3", {"c"}}, {"", {}},
    };
    ASSERT_EQ(run_.BlankCount(), 4);
    for (std::size_t q = 0; q < expected.size(); ++q) {
        // The calls taken here come from the load in the first pass and from the previous pass's
        // press in the others, while `shown` is the list as it stands now.
        const Calls calls = effects_.Take();
        EXPECT_EQ(Last(calls, "question:"), expected[q].question) << q;
        EXPECT_EQ(effects_.shown, expected[q].answers) << q;
        EXPECT_EQ(Last(calls, "status:"),
                  W("Текущий результат: вопрос ") + std::to_string(q + 1) + W(" из 5, ответов 0"));
        run_.NextClick();
    }
    EXPECT_EQ(Last(effects_.Take(), "count:"), "5");
}

TEST_F(Run, SecondPassStartsFromZero) {
    Load("Q\r\nда+\r\nнет");
    effects_.selected = 0;
    run_.NextClick();
    // Both counters must be above zero before the second load, or the zeros expected after it
    // would prove nothing.
    ASSERT_EQ(run_.RightCount(), 1);
    ASSERT_EQ(run_.BlankCount(), 1);

    effects_.Take();
    Load("Q\r\nда+\r\nнет");
    EXPECT_EQ(run_.RightCount(), 0);
    EXPECT_EQ(run_.BlankCount(), 0);
    EXPECT_EQ(run_.QuestionIndex(), 0);
    EXPECT_EQ(Last(effects_.Take(), "status:"), W("Текущий результат: вопрос 1 из 1, ответов 0"));
    // The second pass is answered wrongly, so a right answer left over from the first one would
    // change the grade.
    effects_.selected = 1;
    run_.NextClick();
    EXPECT_EQ(Last(effects_.Take(), "grade:"), W("1 (нет верных ответов)") + " rgb(128,0,0)");
}

TEST_F(Run, LoadsTestFiles) {
    TempDir dir;
    run_.LoadTest(dir.Write("t.tst", Cp1251(kTwoQuestions)));
    EXPECT_EQ(run_.BlankCount(), 1);
    EXPECT_EQ(Last(effects_.Take(), "question:"), W("Сколько будет 2+2?"));
}

TEST_F(Run, FailedLoadChangesNothing) {
    TempDir dir;
    const auto huge = dir.Write("huge.tst", "");
    // One byte past the capacity, the smallest size that is too large. Resizing fills the file
    // without writing a text of that length.
    std::filesystem::resize_file(huge, kTextCapacity + 1);
    const auto locked = dir.Write("locked.tst", "Q\r\na+");
    // The file's content is a proper test; only the writer held open on it makes the load fail.
    // The hold has to last through the loop below.
    const testing::FileHold writer(locked, testing::FileHold::As::Writer);
    ASSERT_TRUE(writer.Held());
    std::vector<std::filesystem::path> refused = {dir.Path() / "missing.tst", dir.Path(), huge,
                                                  locked};
#ifndef _WIN32
    const auto fifo = dir.Path() / "fifo.tst";
    // Opening a named pipe for reading normally waits for a writer. None ever comes here, so the
    // load has to refuse the pipe without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    refused.push_back(fifo);
#endif

    // Puts the run in the middle of things: on the last question with one right answer, so that a
    // reset of any counter or list would be seen.
    Load(kTwoQuestions);
    effects_.selected = 1;
    run_.NextClick();
    effects_.Take();
    // The views own no text, so comparing them after a refused load also needs the run's old text
    // to be still in place.
    const std::vector<std::string_view> raw = run_.RawAnswers();
    const std::vector<std::string_view> shown = run_.ShownAnswers();
    const std::string_view firstLine = run_.Lines().Line(0);

    for (const auto& path : refused) {
        EXPECT_THROW(run_.LoadTest(path), TestFileError) << path;
        // Not even the encoding is announced: the file has to be refused before the first effect
        // is called.
        EXPECT_EQ(effects_.Take(), Calls{}) << path;
        EXPECT_EQ(run_.BlankCount(), 1);
        EXPECT_EQ(run_.QuestionIndex(), 0);
        EXPECT_EQ(run_.RightCount(), 1);
        EXPECT_EQ(run_.RawAnswers(), raw);
        EXPECT_EQ(run_.ShownAnswers(), shown);
        EXPECT_EQ(run_.Lines().Line(0), firstLine);
        EXPECT_EQ(run_.Lines().LineCount(), 8u);
    }
}

}  // namespace
}  // namespace vorpex
