// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/MainWindowFixture.h"

#include <QMessageBox>
#include <QTest>

#include "ui/ErrorBox.h"

namespace vorpex::ui::testing {

// No window is made here: form stays null until a test or a derived fixture calls Create or
// CreateWith, so the helpers that read controls must wait for that call.
void MainWindowTest::SetUp() {
    App();
    SetApplicationTitle(QStringLiteral("Универсальный ворпекс!"));  // as the program's main
}

void MainWindowTest::TearDown() {
    // EXPECT rather than ASSERT, so that a failed dialog check still lets the window be destroyed
    // below.
    EXPECT_TRUE(driver.AllHandled()) << "an expected dialog never opened";
    EXPECT_TRUE(driver.Unexpected().isEmpty())
        << "unexpected dialog: " << driver.Unexpected().join(", ").toStdString();
    form.reset();
}

void MainWindowTest::Create(std::string firstArgument, MainFormHooks* hooks,
                            RandomSource* answerOrder) {
    RunOptions options;
    options.answerOrder = answerOrder;
    CreateWith(options, std::move(firstArgument), hooks);
}

void MainWindowTest::CreateWith(const RunOptions& options, std::string firstArgument,
                                MainFormHooks* hooks) {
    // On a repeated call the new window is built before the old one is destroyed by the
    // assignment; about and wrong are then pointed at the new dialogs.
    form = std::make_unique<TForm1>(links, std::move(firstArgument), hooks, options);
    about = new TForm2(links, form.get());
    wrong = new TForm3(links, form.get());
    form->SetDialogs(about, wrong);
    form->show();
    form->activateWindow();
    // A failure here returns from this function only, and the calling test carries on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

// GoogleTest finds this by argument-dependent lookup when a comparison of two Shown values fails.
// Answers are joined, as in 3|4|5, while raw is given only as a count.
void PrintTo(const Shown& s, std::ostream* out) {
    *out << '"' << s.question.toStdString() << "\" \"" << s.status.toStdString() << "\" page "
         << s.page << " index " << s.questionIndex << " right " << s.rightCount << " blanks "
         << s.blankCount << " lines " << s.lines << " answers ["
         << s.answers.join('|').toStdString() << "] raw " << s.raw.size() << " picked " << s.picked
         << " new test " << s.newTest << " next " << s.next;
}

Shown MainWindowTest::Take() {
    QStringList answers;
    for (int i = 0; i < Answers().Count(); ++i) answers << Answers().Item(i);
    const TestRun& run = form->Run();
    // Copied into strings of its own, so a snapshot taken before a step stays as it was when the
    // run moves on.
    const std::vector<std::string> raw(run.RawAnswers().begin(), run.RawAnswers().end());
    // The values must follow the member order of Shown: the three neighbouring counters share a
    // type, so swapping them would still compile.
    return {Question(),
            Status(),
            Page(),
            run.QuestionIndex(),
            run.RightCount(),
            run.BlankCount(),
            run.Lines().LineCount(),
            answers,
            raw,
            Answers().CurrentRow(),
            NewTestButton().isEnabled(),
            NextButton().isEnabled()};
}

// The handler runs later, when the dialog opens, so text must outlive that moment and this must be
// called before the step that opens the box.
void MainWindowTest::ExpectErrorBox(QString& text) {
    driver.Then([&text](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) {
            ADD_FAILURE() << "not a message box: " << dialog.windowTitle().toStdString();
            // Closed even though it is the wrong kind, so that a dialog waiting for an answer does
            // not hold up the test.
            dialog.close();
            return;
        }
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        text = SeenText(*box);
        box->button(QMessageBox::Ok)->click();
    });
}

QString MainWindowTest::WriteTest(const QString& name, const QString& text) {
    return files.Write(name, Cp1251(text));
}

QString MainWindowTest::LoadTest(const QString& text) {
    const QString path = WriteTest(QStringLiteral("test.tst"), text);
    form->LoadTest(path);
    return path;
}

void MainWindowTest::Pick(int row) {
    HtmlListBox& list = Answers();
    const QRect item = list.visualRect(list.IndexOf(row));
    // visualRect gives viewport coordinates, hence the click on the viewport and not on the list
    // itself. Nothing scrolls first, so the row must be in view.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
}

void MainWindowTest::Press(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
}

void MainWindowTest::PressKey(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    // Without a focused widget this returns before the pointer is dereferenced.
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key);
}

}  // namespace vorpex::ui::testing
