// SPDX-License-Identifier: GPL-3.0-or-later
// A test taken through the main window: questions, answers, the wrong-answer dialog and
// the results page.
#include <QPalette>

#include "tests/ui/MainWindowFixture.h"

namespace vorpex::ui::testing {
namespace {

using PassTest = MainWindowTest;

// The state before any load: a prompt stands in place of the question, the answers list is empty,
// and Next stays disabled while the other two buttons work.
TEST_F(PassTest, StartsWithNoTest) {
    Create();
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" Универсальный ворпекс!"));
    EXPECT_EQ(Question(), QStringLiteral("Откройте файл теста!"));
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(NewTestButton().isEnabled());
    EXPECT_FALSE(NextButton().isEnabled());
    EXPECT_TRUE(AboutButton().isEnabled());
    EXPECT_EQ(Answers().Count(), 0);
}

// Takes a whole run: "4" is right for the first question, "9" is wrong for the second, and one
// right answer of two gives grade 3.
TEST_F(PassTest, OneRightAndOneWrongAnswerGradeThree) {
    Create();
    LoadTest(kTwoQuestions);

    EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
    EXPECT_EQ(Status(), QStringLiteral("Текущий результат: вопрос 1 из 2, ответов 0"));
    ASSERT_EQ(Answers().Count(), 3);
    EXPECT_EQ(Answers().Item(0), QStringLiteral("3"));
    EXPECT_EQ(Answers().Item(1), QStringLiteral("4"));
    EXPECT_EQ(Answers().Item(2), QStringLiteral("5"));
    EXPECT_TRUE(NewTestButton().isEnabled());
    EXPECT_TRUE(NextButton().isEnabled());

    Pick(1);
    Press(NextButton());
    EXPECT_EQ(Question(), QStringLiteral("Какое число простое?"));
    EXPECT_EQ(Status(), QStringLiteral("Текущий результат: вопрос 2 из 2, ответов 1"));
    EXPECT_FALSE(NewTestButton().isEnabled());  // the last question is on screen
    EXPECT_TRUE(NextButton().isEnabled());

    QString title;
    QStringList shown;
    // Starts as true so that the later EXPECT_FALSE also fails if the dialog never appeared and
    // the handler never ran.
    bool selected = true;
    // The handler is queued before the press, because the press returns only once the dialog has
    // closed. Reading the list has to happen here, while the dialog is still open.
    driver.Then([&](QWidget& dialog) {
        title = dialog.windowTitle();
        auto& list = Find<HtmlListBox>(dialog, "ListBox1");
        for (int i = 0; i < list.Count(); ++i) shown << list.Item(i);
        selected = list.CurrentRow() >= 0;
        Press(Find<QPushButton>(dialog, "Button1"));
    });
    // Row 1 is "9". The marked answer, "7", is what the dialog must list.
    Pick(1);
    Press(NextButton());

    EXPECT_EQ(title, QStringLiteral("Ошибка выбора!"));
    EXPECT_EQ(shown, QStringList{QStringLiteral("7")});
    EXPECT_FALSE(selected);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Question(), QStringLiteral("Итоговые результаты теста"));
    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(Value("LabelCount"), QStringLiteral("2"));
    EXPECT_EQ(Value("LabelOtvet"), QStringLiteral("1"));
    EXPECT_EQ(Value("LabelError"), QStringLiteral("1"));
    EXPECT_EQ(Value("Ocenka"), QStringLiteral("3 (удовлетворительно)"));
    // Grade 3 is plain black, unlike the maroon and green of the grades in the table test below.
    EXPECT_EQ(Control<QLabel>("Ocenka").palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(NewTestButton().isEnabled());
    EXPECT_FALSE(NextButton().isEnabled());
}

// Saved by today's editors: UTF-8, with or without the byte-order mark, reads as written,
// and the program's own texts around it stay readable.
TEST_F(PassTest, Utf8TestsReadAsWritten) {
    Create();
    const QByteArray utf8 = kTwoQuestions.toUtf8();
    // Both rounds write the same file name, so the second load must read the new bytes. It also
    // starts from the results page that the first round ended on.
    for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBF") + utf8, utf8}) {
        // Goes to the form directly with raw bytes, since the fixture's own LoadTest saves in
        // Windows-1251.
        form->LoadTest(files.Write(QStringLiteral("utf8.tst"), bytes.toStdString()));
        EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
        EXPECT_EQ(Status(), QStringLiteral("Текущий результат: вопрос 1 из 2, ответов 0"));
        ASSERT_EQ(Answers().Count(), 3);
        EXPECT_EQ(Answers().Item(1), QStringLiteral("4"));
        Pick(1);
        Press(NextButton());
        EXPECT_EQ(Question(), QStringLiteral("Какое число простое?"));
        Pick(0);
        Press(NextButton());
        EXPECT_EQ(Question(), QStringLiteral("Итоговые результаты теста"));
        EXPECT_EQ(Value("Ocenka"), QStringLiteral("5 (Отлично)"));
    }
    // The encoding is settled for each file anew: a UTF-8 test must leave nothing behind that
    // garbles the next one.
    LoadTest(kTwoQuestions);  // and a Windows-1251 one after it
    EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
}

// Always the first choice of Fisher and Yates: each draw swaps the last unplaced answer
// with the first, so "3 4 5" shows as "4 5 3".
class FirstDraw : public RandomSource {
  public:
    // Zero is within any non-empty range, so the bound can be ignored. For "3 4 5" the first swap
    // gives "5 4 3" and the second gives "4 5 3".
    std::uint64_t Below(std::uint64_t) override { return 0; }
};

// Rightness must travel with the answer's text, not with its row. Both the grading and the
// wrong-answer dialog are checked after the order has changed.
TEST_F(PassTest, ShuffledAnswersKeepTheirRightText) {
    FirstDraw order;
    Create({}, nullptr, &order);
    LoadTest(kTwoQuestions);
    ASSERT_EQ(Answers().Count(), 3);
    EXPECT_EQ(Answers().Item(0), QStringLiteral("4"));
    EXPECT_EQ(Answers().Item(1), QStringLiteral("5"));
    EXPECT_EQ(Answers().Item(2), QStringLiteral("3"));
    Pick(0);  // "4", right
    Press(NextButton());
    EXPECT_EQ(Status(), QStringLiteral("Текущий результат: вопрос 2 из 2, ответов 1"));
    // The second question is shuffled too: "9" is now on top, where the unshuffled order has "7".
    EXPECT_EQ(Answers().Item(0), QStringLiteral("9"));

    QStringList shown;
    driver.Then([&](QWidget& dialog) {
        auto& list = Find<HtmlListBox>(dialog, "ListBox1");
        for (int i = 0; i < list.Count(); ++i) shown << list.Item(i);
        Press(Find<QPushButton>(dialog, "Button1"));
    });
    Pick(0);  // "9", wrong: the dialog names "7"
    Press(NextButton());
    EXPECT_EQ(shown, QStringList{QStringLiteral("7")});
    EXPECT_EQ(Value("Ocenka"), QStringLiteral("3 (удовлетворительно)"));
}

TEST_F(PassTest, GradeTextAndColourFollowTheShareOfRightAnswers) {
    struct Case {
        int questions;
        int right;
        QString grade;
        QColor colour;
    };
    const QColor maroon(128, 0, 0), green(0, 128, 0);
    // One case for each grade except 3, which the two-question run above covers. The shares are 0
    // of 1, 1 of 3, 3 of 4 and 2 of 2.
    const Case cases[] = {
        {1, 0, QStringLiteral("1 (нет верных ответов)"), maroon},
        {3, 1, QStringLiteral("2 (не удовлетворительно)"), maroon},
        {4, 3, QStringLiteral("4 (Хорошо)"), green},
        {2, 2, QStringLiteral("5 (Отлично)"), green},
    };
    Create("/not");  // wrong answers then count without a dialog
    for (const Case& c : cases) {
        QString text;
        for (int i = 0; i < c.questions; ++i) {
            // The marked answer comes first, so row 0 is right and row 1 wrong in each generated
            // question. The blank line at the end separates it from the next.
            text += QStringLiteral("Q%1\r\nright+\r\nwrong\r\n\r\n").arg(i);
        }
        text.chop(2);  // no extra question at the end
        LoadTest(text);
        for (int i = 0; i < c.questions; ++i) {
            // The first c.right questions are answered rightly and the rest wrongly. For 3
            // questions with 1 right, the rows picked are 0, 1, 1.
            Pick(i < c.right ? 0 : 1);
            Press(NextButton());
        }
        SCOPED_TRACE(c.grade.toStdString());
        EXPECT_EQ(Page(), 1);
        EXPECT_EQ(Value("LabelCount"), QString::number(c.questions));
        EXPECT_EQ(Value("LabelOtvet"), QString::number(c.right));
        EXPECT_EQ(Value("LabelError"), QString::number(c.questions - c.right));
        EXPECT_EQ(Value("Ocenka"), c.grade);
        EXPECT_EQ(Control<QLabel>("Ocenka").palette().color(QPalette::WindowText), c.colour);
    }
}

TEST_F(PassTest, OnlyAnExactFirstArgumentNotTurnsTheWrongAnswerDialogOff) {
    struct Case {
        std::string argument;
        bool dialog;
    };
    // The comparison is exact: upper case or a trailing space leaves the dialog on, just as an
    // empty argument does.
    const Case cases[] = {{"/not", false}, {"/NOT", true}, {"", true}, {"/not ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        // Each case builds the window anew, because the argument is given at creation.
        Create(c.argument);
        LoadTest(kTwoQuestions);
        int shown = 0;
        // A handler is queued only where a dialog is due, so shown stays 0 for "/not".
        if (c.dialog) {
            driver.Then([&](QWidget& dialog) {
                ++shown;
                Press(Find<QPushButton>(dialog, "Button1"));
            });
        }
        Press(NextButton());  // nothing picked: wrong
        EXPECT_EQ(shown, c.dialog ? 1 : 0);
        // With or without the dialog, the answer counts as wrong and the run moves on to the
        // second question.
        EXPECT_EQ(form->Run().RightCount(), 0);
        EXPECT_EQ(Question(), QStringLiteral("Какое число простое?"));
    }
}

TEST_F(PassTest, EachWrongAnswerShowsOnlyItsOwnRightAnswer) {
    Create();
    // Three ways of marking: an ordinary "first+", a line holding only "+", which makes the right
    // answer empty, and two marks in one question, where "c" wins over "b".
    LoadTest(QStringLiteral("Q1\r\nfirst+\r\nx\r\n\r\nQ2\r\ny\r\n+\r\n\r\nQ3\r\na\r\nb+\r\nc+"));
    std::vector<QStringList> shown;
    // Stores one list per dialog. Answers carried over from an earlier dialog would show up as a
    // list longer than one item.
    auto record = [&](QWidget& dialog) {
        auto& list = Find<HtmlListBox>(dialog, "ListBox1");
        QStringList items;
        for (int i = 0; i < list.Count(); ++i) items << list.Item(i);
        shown.push_back(items);
        Press(Find<QPushButton>(dialog, "Button1"));
    };
    driver.Then(record).Then(record).Then(record);
    Pick(1);
    Press(NextButton());
    Pick(0);
    Press(NextButton());
    Pick(1);  // the first of two marked answers: the later one counts
    Press(NextButton());

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], QStringList{QStringLiteral("first")});
    // A list with one empty item, which is not the same as an empty list: the dialog still has a
    // row for the empty answer.
    EXPECT_EQ(shown[1], QStringList{QString()});  // a line that is only "+"
    EXPECT_EQ(shown[2], QStringList{QStringLiteral("c")});
    EXPECT_EQ(Value("LabelError"), QStringLiteral("3"));
}

TEST_F(PassTest, AnswersShowTheirMarkupAndPlainTextStaysAsWritten) {
    Create();
    // Only the "+" at the end of a line marks an answer, so the one inside "(a+b)" stays, and the
    // lone ">" must not be taken for markup.
    LoadTest(QStringLiteral("Q\r\n<b>жирный</b> ответ+\r\nПросто текст: 5 > 3, (a+b)\r\n"));
    ASSERT_EQ(Answers().Count(), 2);
    // Item keeps the tags but not the mark, while PlainText gives the words without the tags.
    EXPECT_EQ(Answers().Item(0), QStringLiteral("<b>жирный</b> ответ"));
    EXPECT_EQ(Answers().PlainText(0), QStringLiteral("жирный ответ"));
    EXPECT_EQ(Answers().PlainText(1), QStringLiteral("Просто текст: 5 > 3, (a+b)"));
}

}  // namespace
}  // namespace vorpex::ui::testing
