// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/Cp1251.h"
#include "tests/support/qt/DialogDriver.h"
#include "tests/support/qt/Find.h"
#include "tests/support/qt/Printers.h"
#include "tests/support/qt/RecordingLinks.h"
#include "tests/support/qt/TestFiles.h"
#include "ui/QuestionLabel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/htmllist/HtmlListBox.h"

namespace vorpex::ui::testing {

// The shared test support, for the fixture and the tests that use it.
using vorpex::testing::App;
using vorpex::testing::Cp1251;
using vorpex::testing::DialogDriver;
using vorpex::testing::Find;
using vorpex::testing::RecordingLinks;
using vorpex::testing::SeenText;
using vorpex::testing::TestFiles;

// Two questions: the right answers are "4" (position 1) and "7" (position 0).
inline const QString kTwoQuestions =
    QStringLiteral("Сколько будет 2+2?\r\n3\r\n4+\r\n5\r\n\r\nКакое число простое?\r\n7+\r\n9\r\n");
// Three questions, each with "да" right and "нет" wrong.
inline const QString kThreeQuestions = QStringLiteral(
    "Первый?\r\nда+\r\nнет\r\n\r\nВторой?\r\nда+\r\nнет\r\n\r\nТретий?\r\nда+\r\nнет\r\n");

// The running test as the window shows it, and as the run keeps it.
struct Shown {
    QString question, status;
    int page;
    std::int32_t questionIndex, rightCount, blankCount;
    std::size_t lines;
    QStringList answers;
    std::vector<std::string> raw;  // the answer lines as the run keeps them
    int picked;
    bool newTest, next;
    friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& s, std::ostream* out);

// The program's windows as start-up makes them, shown and active, with the dialogs
// that open on the way driven by driver.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void Create(std::string firstArgument = {}, MainFormHooks* hooks = nullptr,
                RandomSource* answerOrder = nullptr);
    // With what the switches ask of the run.
    void CreateWith(const RunOptions& options, std::string firstArgument = {},
                    MainFormHooks* hooks = nullptr);

    template <typename Widget>
    Widget& Control(const char* name) {
        return Find<Widget>(*form, name);
    }
    QPushButton& NextButton() { return Control<QPushButton>("Next"); }
    QPushButton& NewTestButton() { return Control<QPushButton>("NewTest"); }
    QPushButton& AboutButton() { return Control<QPushButton>("Button2"); }
    HtmlListBox& Answers() { return Control<HtmlListBox>("ListBox1"); }
    QString Question() { return Control<QuestionLabel>("Qsten").text(); }
    QString Status() { return Control<QLabel>("Status").text(); }
    QString Value(const char* label) { return Control<QLabel>(label).text(); }
    int Page() { return Control<QStackedWidget>("Notebook1").currentIndex(); }

    Shown Take();

    // The next dialog must be the error box: its text as read goes into text once it
    // shows, and it is closed with OK.
    void ExpectErrorBox(QString& text);

    QString WriteTest(const QString& name, const QString& text);
    QString LoadTest(const QString& text);  // written as "test.tst" and loaded
    void Pick(int row);                     // a click on the answer
    static void Press(QAbstractButton& button);
    static void PressKey(Qt::Key key);  // to whatever has the focus

    RecordingLinks links;
    TestFiles files;
    DialogDriver driver;
    std::unique_ptr<TForm1> form;
    TForm2* about = nullptr;
    TForm3* wrong = nullptr;
};

}  // namespace vorpex::ui::testing
