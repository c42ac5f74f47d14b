// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/run/TestRun.h"
#include "ui/MainFormEffects.h"
#include "ui/MainWindowSizes.h"
#include "ui/OuterGeometry.h"

class QLabel;
class QMessageBox;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace vorpex::platform {
class LinkOpener;
}

namespace vorpex::ui {

class EtchedLine;
class HtmlListBox;
class MainFormHooks;
class OpenTestDialog;
class PictureButton;
class QuestionLabel;
class Picture;
class TForm2;
class TForm3;

// The main window: the question above, the answers or the results in the middle, the
// commands below. It is the test run's window: the run changes it only through its
// MainFormEffects.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kDefaultOuterSize{kDesignWidth, kDesignHeight};
    static constexpr QSize kMinimumOuterSize{kMinimumWidth, kMinimumHeight};

    // firstArgument: the program's first command-line argument ("/not" turns the
    // wrong-answer dialog off). hooks may be null. answerOrder, when set, shuffles each
    // question's answers ("/shuffle"). Runs FormCreate before returning.
    TForm1(platform::LinkOpener& links, std::string firstArgument, MainFormHooks* hooks,
           RandomSource* answerOrder = nullptr, QWidget* parent = nullptr);
    // The same with what the other switches ask of the run: "/review" adds the missed
    // questions and "Повторить ошибки" to the results page, "/time" the time left beside
    // the progress line.
    TForm1(platform::LinkOpener& links, std::string firstArgument, MainFormHooks* hooks,
           const RunOptions& options, QWidget* parent = nullptr);
    ~TForm1() override;

    // The dialogs come to life after the main window; until they are set, a wrong answer
    // shows nothing and "О программе..." does nothing.
    void SetDialogs(TForm2* about, TForm3* wrong);

    // Loads the file and shows its first question. Throws TestFileError, or
    // QuestionTooLargeError when the answers list cannot hold that question; a failed load
    // changes nothing. The path form takes any name the system can hold.
    void LoadTest(const QString& fileName);
    void LoadTest(const std::filesystem::path& file);
    // LoadTest from the file's folder, which stays the current one once the test is open.
    void OpenTest(const std::filesystem::path& file);

    // The open dialog lists home rather than systemFolder (see OpenTestDialog).
    void OpenDialogStartsInHomeRatherThan(std::filesystem::path systemFolder,
                                          std::filesystem::path home);

    // Handlers: each shows its own failures in the error box.
    void NewTestClick();
    void NextClick();
    void Button2Click();
    void Image3Click();
    void RetryClick();  // "Повторить ошибки"
    void FormCreate();
    bool FormClose();  // false: the window stays open

    TestRun& Run() { return run_; }
    const TestRun& Run() const { return run_; }

    // The size with the window's frame, as the placement store keeps it; for a maximised
    // or minimised window, its normal size.
    QSize OuterSize() const { return outer_.OuterSize(); }
    void SetOuterSize(QSize outer) { outer_.SetOuterSize(outer); }  // never below the minimum
    void Maximise();
    bool IsMaximised() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A .tst file dropped on the window opens as "Новый тест" would open it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildHeader();
    OpenTestDialog& OpenDialog();
    void BuildPages();
    void BuildButtonBar();
    void BuildReview();
    void BuildTimeLeft();
    void LayOutResults();
    // The time ran out: every dialog open closes as if cancelled.
    void CloseDialogs();
    QPushButton* EnterButton() const;  // the button Enter presses now
    void EnterPressed();
    void ShowDefaultButton();
    bool ConfirmNewTest();
    // "Новый тест" with the file that choose gives, asking first when a test is under way.
    void StartNewTest(const std::function<std::optional<std::filesystem::path>()>& choose);
    bool TakesDroppedTest() const;
    void LayOut();

    platform::LinkOpener& links_;
    MainFormHooks* hooks_;
    TForm2* about_ = nullptr;
    TForm3* wrong_ = nullptr;
    MainFormEffects effects_;  // before run_, which acts through it
    TestRun run_;
    OuterGeometry outer_;

    QWidget* Panel2 = nullptr;
    Picture* Image1 = nullptr;
    QuestionLabel* Qsten = nullptr;
    PictureButton* Image3 = nullptr;
    EtchedLine* Bevel1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QWidget* Panel3 = nullptr;
    HtmlListBox* ListBox1 = nullptr;
    QWidget* ResultsPage = nullptr;
    QLabel* LabelCount = nullptr;
    QLabel* LabelOtvet = nullptr;
    QLabel* LabelError = nullptr;
    QLabel* Ocenka = nullptr;
    EtchedLine* Bevel2 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* NewTest = nullptr;
    QWidget* Panel4 = nullptr;
    QPushButton* Next = nullptr;
    QLabel* Status = nullptr;
    // Only with the switches that need them.
    QLabel* Notice = nullptr;         // "Время вышло!" over the results
    HtmlListBox* ListBox3 = nullptr;  // the missed questions
    QPushButton* Retry = nullptr;     // "Повторить ошибки"
    QLabel* TimeLeft = nullptr;       // beside the progress line
    QTimer* ticks_ = nullptr;
    OpenTestDialog* OpenDialog1 = nullptr;  // see OpenDialog()
    std::optional<std::pair<std::filesystem::path, std::filesystem::path>> homeInPlaceOf_;
    QPointer<QMessageBox> question_;  // the new-test question while it is open
};

}  // namespace vorpex::ui
