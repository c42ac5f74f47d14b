// SPDX-License-Identifier: GPL-3.0-or-later
// "/review": the results page lists the missed questions, and "Повторить ошибки" takes
// them again.
#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "tests/ui/MainWindowFixture.h"

namespace vorpex::ui::testing {
namespace {

// Runs tests with planned mistakes through a window created with the review option, then checks
// the list of missed questions and the button that takes them again. A test creates the window,
// loads a text and calls AnswerRow once per question until the results page comes up. From there
// it reads the list through MissedSpoken, or presses Retry, which returns to the question page
// with the missed questions only. The last test creates the window without the option and expects
// neither control to exist.
class ReviewTest : public MainWindowTest {
  protected:
    void CreateReviewing() {
        RunOptions options;
        options.review = true;
        CreateWith(options, "/not");  // no wrong-answer dialog to drive
    }
    // Exists only in a window made by CreateReviewing. Without the option there is no such child
    // to find.
    HtmlListBox& Missed() { return Control<HtmlListBox>("ListBox3"); }
    // Stays in existence but hidden when nothing was missed, so check its visibility, not its
    // presence.
    QPushButton& RetryButton() { return Control<QPushButton>("Retry"); }
    // Answers the question on screen with the answer at row (-1: none).
    void AnswerRow(int row) {
        if (row >= 0) Pick(row);
        Press(NextButton());
    }
    // Reads each entry without markup. An entry is one item of three lines: the question, the
    // answer given and the right answer.
    QStringList MissedSpoken() {
        QStringList items;
        for (int i = 0; i < Missed().Count(); ++i) items << Missed().PlainText(i);
        return items;
    }
};

TEST_F(ReviewTest, ListsTheMissedUnderTheCountsAndRetriesThemUntilNoneIsMissed) {
    CreateReviewing();
    LoadTest(kThreeQuestions);
    AnswerRow(0);   // да
    AnswerRow(1);   // нет
    AnswerRow(-1);  // nothing
    ASSERT_EQ(Page(), 1);
    EXPECT_EQ(Value("LabelError"), QStringLiteral("2"));
    // Entries keep the question's number in the run, so the list starts at 2, not 1. A question
    // left unanswered says so in place of a pick.
    EXPECT_EQ(
        MissedSpoken(),
        (QStringList{QStringLiteral("2. Второй?\nВаш ответ: нет\nПравильный ответ: да"),
                     QStringLiteral("3. Третий?\nВаш ответ: не выбран\nПравильный ответ: да")}));

    // The counts keep their places; the list takes the room below them, the command below it.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        EXPECT_EQ(Control<QLabel>(name).x(), 32) << name;
    }
    // 136 = 40 + 3 * 32, the same fourth row as in the window without the review option.
    EXPECT_EQ(Control<QLabel>("Label4").y(), 136);
    EXPECT_EQ(Control<QLabel>("Ocenka").pos(), QPoint(209, 136));
    const QRect list = Missed().geometry();
    const QRect retry = RetryButton().geometry();
    // geometry() is relative to the parent and rect() starts at 0, 0, so the two compare directly
    // for children of this page.
    const QRect page = Control<QWidget>("Results").rect();
    EXPECT_GE(list.top(), Control<QLabel>("Ocenka").geometry().bottom());
    EXPECT_GT(list.height(), 40);
    EXPECT_GT(retry.top(), list.bottom());
    EXPECT_TRUE(page.contains(retry));
    EXPECT_TRUE(RetryButton().isVisible());

    Press(RetryButton());
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Question(), QStringLiteral("Второй?"));
    // The retry is a run of its own: two questions, numbered from 1, with the right answers
    // counted from 0.
    EXPECT_EQ(Status(), QStringLiteral("Текущий результат: вопрос 1 из 2, ответов 0"));
    AnswerRow(0);
    EXPECT_EQ(Question(), QStringLiteral("Третий?"));
    // The second of two is the last question, and the rule that disables the new test button there
    // holds in a retry too.
    EXPECT_FALSE(NewTestButton().isEnabled());
    AnswerRow(0);
    // The totals cover the retry alone, not the three questions of the first run.
    EXPECT_EQ(Value("LabelCount"), QStringLiteral("2"));
    EXPECT_EQ(Value("LabelOtvet"), QStringLiteral("2"));
    EXPECT_EQ(Value("Ocenka"), QStringLiteral("5 (Отлично)"));
    // With nothing missed the list holds one line saying so, so a count of 1 does not by itself
    // mean one mistake.
    EXPECT_EQ(MissedSpoken(), QStringList{QStringLiteral("Ошибок нет: все ответы верные.")});
    EXPECT_FALSE(RetryButton().isVisible());
    EXPECT_TRUE(NewTestButton().isEnabled());
}

// Drawn as the answers list draws an answer; the question as the header shows it.
TEST_F(ReviewTest, AnswersKeepTheirMarkupAndTheQuestionIsShownAsText) {
    CreateReviewing();
    // "&&" must come out as a single "&" and "<тег>" must stay visible as text, while tags in the
    // answers remain markup. The first answer leaves its <b> unclosed on purpose of the check
    // below: the right answer must still keep its own <i> pair.
    LoadTest(QStringLiteral("Что && зачем <тег>?\r\n<b>жирный\r\n<i>курсив</i>+\r\n"));
    AnswerRow(0);
    ASSERT_EQ(Missed().Count(), 1);
    EXPECT_EQ(Missed().PlainText(0),
              QStringLiteral("1. Что & зачем <тег>?\nВаш ответ: жирный\nПравильный ответ: курсив"));
    EXPECT_TRUE(Missed().Item(0).contains(QStringLiteral("<i>курсив</i>")));
}

// What the learner sees: pictures, markup, a pick and none, in a page that scrolls.
TEST_F(ReviewTest, APictureOfThePage) {
    CreateReviewing();
    files.Write(QStringLiteral("flag.png"), [] {
        QImage flag(24, 16, QImage::Format_RGB32);
        flag.fill(Qt::white);
        // Rows 0 to 7 stay white from the fill, rows 8 to 11 become blue and rows 12 to 15 red.
        for (int y = 8; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                flag.setPixel(x, y, y < 12 ? qRgb(0, 57, 166) : qRgb(213, 43, 30));
        QByteArray png;
        QBuffer buffer(&png);
        // QImage::save needs a device that is open for writing.
        buffer.open(QIODevice::WriteOnly);
        flag.save(&buffer, "PNG");
        return png.toStdString();
    }());
    // Pictures are found beside the test, as when it is opened from the dialog.
    const QString before = QDir::currentPath();
    // The pictures are named by a relative path, so the current folder must be the test's before
    // loading. It is shared by the whole process, which is why the old one is kept and put back.
    QDir::setCurrent(files.PathOf({}));
    LoadTest(
        QStringLiteral("Столица Франции?\r\nЛион\r\nПариж+\r\n\r\n"
                       "Чей это флаг?\r\n<img src=\"flag.png\"> Франция\r\n<img src=\"flag.png\"> "
                       "<b>Россия</b>+\r\n\r\n"
                       "Сколько будет 2+2?\r\n3\r\n4+\r\n\r\nКакое число простое?\r\n7+\r\n9\r\n"));
    // Wrong, wrong, right, nothing picked: three entries, among them one with pictures and one
    // without a pick.
    AnswerRow(0);
    AnswerRow(0);
    AnswerRow(1);
    AnswerRow(-1);
    ASSERT_EQ(Missed().Count(), 3);
    const QString path = QStringLiteral(VORPEX_REVIEW_SCREENSHOT);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // The result is kept in a variable so that the folder is restored before the assertion, which
    // leaves the test on failure. The image is only saved, not compared with another.
    const bool saved = form->grab().toImage().save(path, "PNG");
    QDir::setCurrent(before);
    ASSERT_TRUE(saved);
}

TEST_F(ReviewTest, ReachedByKeyboardAndNamedForScreenReaders) {
    CreateReviewing();
    LoadTest(QStringLiteral("Q\r\nда+\r\nнет\r\n"));
    AnswerRow(1);
    ASSERT_EQ(Page(), 1);
    EXPECT_EQ(Missed().accessibleName(), QStringLiteral("Ошибки"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&RetryButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Повторить ошибки"));

    QList<QWidget*> reached;
    // Collects the focus after each Tab instead of expecting a fixed order, so only reachability
    // is tested.
    for (int i = 0; i < 8; ++i) {
        PressKey(Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    EXPECT_TRUE(reached.contains(&Missed()));
    // Must be an ASSERT: the loop below tabs until the button has the focus and would never end if
    // it could not get it.
    ASSERT_TRUE(reached.contains(&RetryButton()));
    while (QApplication::focusWidget() != &RetryButton()) PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Status(), QStringLiteral("Текущий результат: вопрос 1 из 1, ответов 0"));
}

TEST_F(ReviewTest, WithoutTheSwitchTheResultsPageIsAsEver) {
    Create("/not");
    LoadTest(QStringLiteral("Q\r\nда+\r\nнет\r\n"));
    AnswerRow(1);
    ASSERT_EQ(Page(), 1);
    // Without the option the controls are not created at all, rather than created and hidden.
    EXPECT_EQ(form->findChild<HtmlListBox*>(QStringLiteral("ListBox3")), nullptr);
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("Retry")), nullptr);
    // False even though a question was just missed, so a retry depends on the option as well as on
    // mistakes.
    EXPECT_FALSE(form->Run().CanRetry());
}

}  // namespace
}  // namespace vorpex::ui::testing
