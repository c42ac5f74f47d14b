// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/desktop/LinkOpener.h"
#include "platform/files/CurrentFolder.h"
#include "platform/files/NativePath.h"
#include "ui/BuildSettings.h"
#include "ui/Contrast.h"
#include "ui/DevicePixels.h"
#include "ui/ErrorBox.h"
#include "ui/EtchedLine.h"
#include "ui/Fonts.h"
#include "ui/MainFormHooks.h"
#include "ui/MissedItem.h"
#include "ui/OpenTestDialog.h"
#include "ui/Picture.h"
#include "ui/PictureButton.h"
#include "ui/QuestionLabel.h"
#include "ui/TestDrop.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/WindowAccessible.h"
#include "ui/htmllist/HtmlListBox.h"
#include "ui/htmllist/HtmlListQuestionLimits.h"

namespace vorpex::ui {

namespace {

QFont Verdana13(bool bold = false) {
    return PixelFont(QStringLiteral("Verdana"), 13, bold);
}

QLabel* PlainLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    if (name != nullptr) label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* CommandButton(const char* name, const QString& text, int left, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 15, 105, 25);
    return button;
}

// The run measures each question against the answers list before it shows any of it. Both
// count UTF-16 units: the run of the text as FromTestText decodes it, the list of the
// strings it is given.
QuestionLimits AnswersListLimits() {
    const HtmlListQuestionLimits list;
    return {list.rows, list.characters};
}

RunOptions AnswersShuffled(RandomSource* answerOrder) {
    RunOptions options;
    options.answerOrder = answerOrder;
    return options;
}

// How often the time left is looked at: often enough that the shown seconds never lag
// by more than a fifth of one.
constexpr int kTickMilliseconds = 200;

}  // namespace

TForm1::TForm1(platform::LinkOpener& links, std::string firstArgument, MainFormHooks* hooks,
               RandomSource* answerOrder, QWidget* parent)
    : TForm1(links, std::move(firstArgument), hooks, AnswersShuffled(answerOrder), parent) {}

TForm1::TForm1(platform::LinkOpener& links, std::string firstArgument, MainFormHooks* hooks,
               const RunOptions& options, QWidget* parent)
    : QWidget(parent),
      links_(links),
      hooks_(hooks),
      effects_(std::move(firstArgument)),
      run_(effects_, options, AnswersListLimits()),
      outer_(*this, kMinimumOuterSize) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" Универсальный ворпекс!"));
    setWindowIcon(ProgramIcon());
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    MakeAccessibleWindow(*this);

    BuildHeader();
    Bevel1 = new EtchedLine(EtchedLine::Edge::Top, this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    BuildPages();
    Bevel2 = new EtchedLine(EtchedLine::Edge::Top, this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    BuildButtonBar();
    if (options.review) BuildReview();
    if (options.timeLimitMinutes) BuildTimeLeft();

    setTabOrder(Button2, NewTest);
    setTabOrder(NewTest, Next);
    setTabOrder(Next, ListBox1);
    if (ListBox3 != nullptr) {
        setTabOrder(ListBox1, ListBox3);
        setTabOrder(ListBox3, Retry);
    }
    Button2->setFocus();
    setAcceptDrops(true);

    MainFormControls controls;
    controls.window = this;
    controls.question = Qsten;
    controls.status = Status;
    controls.timeLeft = TimeLeft;
    controls.answers = ListBox1;
    controls.newTest = NewTest;
    controls.next = Next;
    controls.pages = Notebook1;
    controls.resultsPage = ResultsPage;
    controls.questionCount = LabelCount;
    controls.rightCount = LabelOtvet;
    controls.errorCount = LabelError;
    controls.grade = Ocenka;
    controls.notice = Notice;
    controls.missed = ListBox3;
    controls.retry = Retry;
    controls.wantsRunLog = [this] { return hooks_ != nullptr && hooks_->WantsRunLog(); };
    controls.runFinished = [this](const RunLog& log) {
        if (hooks_ != nullptr) hooks_->RunFinished(*this, log);
    };
    controls.closeDialogs = [this] { CloseDialogs(); };
    effects_.SetControls(std::move(controls));

    // A plain window has no default button of its own: Enter presses the button that has
    // the focus, and otherwise "Следующий >>".
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, &TForm1::EnterPressed);
    }

    // The default frame shows the button that Enter presses.
    connect(qApp, &QApplication::focusChanged, this, &TForm1::ShowDefaultButton);
    ShowDefaultButton();

    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(NewTest, &QPushButton::clicked, this, &TForm1::NewTestClick);
    connect(Next, &QPushButton::clicked, this, &TForm1::NextClick);
    connect(Image3, &PictureButton::clicked, this, &TForm1::Image3Click);

    SetOuterSize(kDefaultOuterSize);
    FormCreate();
}

TForm1::~TForm1() {
    // The children go after this body: a focus change while they go (the open dialog's
    // focused box) must not reach buttons already destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TForm1::BuildHeader() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    KeepWhite(*Panel2);

    Image1 = new Picture(QStringLiteral(":/vorpex/logo.png"), Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));

    Qsten = new QuestionLabel(Panel2);
    Qsten->setObjectName(QStringLiteral("Qsten"));
    Qsten->setFont(Verdana13(true));
    Qsten->SetText(QStringLiteral("Откройте файл теста!"));

    // Lies over the lower part of the logo.
    Image3 =
        new PictureButton(QStringLiteral(":/vorpex/www.png"), QStringLiteral("Сайт разработчика"),
                          QString::fromUtf8(build::kMakerUrl), Panel2);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->move(13, 73);
    Image3->raise();
}

void TForm1::BuildPages() {
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));

    Panel3 = new QWidget(Notebook1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    ListBox1 = new HtmlListBox(links_, Panel3);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Варианты ответа"));
    ListBox1->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    Notebook1->addWidget(Panel3);

    auto* results = new QWidget(Notebook1);
    results->setObjectName(QStringLiteral("Results"));
    results->setFocusPolicy(Qt::TabFocus);  // takes the focus when shown, for screen readers
    ResultsPage = results;
    const char* captionNames[] = {"Label1", "Label2", "Label3", "Label4"};
    const QString captions[] = {
        QStringLiteral("Всего вопросов:"), QStringLiteral("Количество ответов:"),
        QStringLiteral("Количество ошибок:"), QStringLiteral("Средний балл за ответы:")};
    const char* valueNames[] = {"LabelCount", "LabelOtvet", "LabelError", "Ocenka"};
    const QString initial[] = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                               QStringLiteral("1")};
    // Not sized here: Qt fits a label that was never given a size to its text when it is
    // first shown, and measuring them needs a face the first screen does not.
    QLabel* values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const int top = 40 + 32 * i;
        QLabel* caption = PlainLabel(captionNames[i], captions[i], results);
        caption->setFont(Verdana13());
        caption->move(32, top);
        values[i] = PlainLabel(valueNames[i], initial[i], results);
        values[i]->setFont(Verdana13(true));
        values[i]->move(209, top);
        caption->setBuddy(values[i]);
    }
    LabelCount = values[0];
    LabelOtvet = values[1];
    LabelError = values[2];
    Ocenka = values[3];
    Notebook1->addWidget(results);
}

void TForm1::BuildButtonBar() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button2 = CommandButton("Button2", QStringLiteral("О программе..."), 17, Panel1);
    NewTest = CommandButton("NewTest", QStringLiteral("Новый тест"), 137, Panel1);

    Panel4 = new QWidget(Panel1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Next = CommandButton("Next", QStringLiteral("Следующий >>"), 53, Panel4);
    Next->setEnabled(false);

    // Below the buttons, across the bar: the longest progress line needs the width.
    Status = PlainLabel("Status", QString(), Panel1);
    Status->setFont(PixelFont(QStringLiteral("Verdana"), 11));
    Status->raise();
}

void TForm1::BuildReview() {
    // The room below the counts, which the results page leaves empty.
    ListBox3 = new HtmlListBox(links_, ResultsPage);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    ListBox3->setAccessibleName(QStringLiteral("Ошибки"));
    ListBox3->setAccessibleDescription(
        QStringLiteral("Вопросы с неверным ответом или без ответа: ваш ответ и правильный"));
    ListBox3->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    Retry = new QPushButton(QStringLiteral("Повторить ошибки"), ResultsPage);
    Retry->setObjectName(QStringLiteral("Retry"));
    Retry->setAccessibleDescription(QStringLiteral("Пройти заново только эти вопросы"));
    connect(Retry, &QPushButton::clicked, this, &TForm1::RetryClick);
}

void TForm1::BuildTimeLeft() {
    Notice = PlainLabel("Notice", QString(), ResultsPage);
    Notice->setFont(Verdana13(true));
    Notice->hide();

    TimeLeft = PlainLabel("TimeLeft", QString(), Panel1);
    TimeLeft->setFont(Status->font());
    TimeLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TimeLeft->setAccessibleName(QStringLiteral("Оставшееся время"));

    ticks_ = new QTimer(this);
    ticks_->setInterval(kTickMilliseconds);
    connect(ticks_, &QTimer::timeout, this, [this] { RunHandler([this] { run_.Tick(); }); });
    ticks_->start();
}

void TForm1::SetDialogs(TForm2* about, TForm3* wrong) {
    about_ = about;
    wrong_ = wrong;
    effects_.SetWrongAnswerDialog(wrong);
}

void TForm1::LoadTest(const QString& fileName) {
    // The path goes into the error text as the system writes paths.
    LoadTest(platform::ToNativePath(QDir::toNativeSeparators(fileName)));
}

void TForm1::LoadTest(const std::filesystem::path& file) {
    const HtmlListBox::CurrentHold questionFirst(*ListBox1);
    run_.LoadTest(file);
}

void TForm1::OpenTest(const std::filesystem::path& file) {
    // As the system's own dialog does: the test's pictures are found beside it, and the
    // next opening starts there.
    platform::FolderVisit visit(file);
    LoadTest(file);
    visit.Keep();
}

// Built the first time it is needed: the first screen never needs it when the default test
// loads.
OpenTestDialog& TForm1::OpenDialog() {
    if (OpenDialog1 == nullptr) {
        OpenDialog1 = new OpenTestDialog(this);
        if (homeInPlaceOf_) {
            OpenDialog1->StartInHomeRatherThan(homeInPlaceOf_->first, homeInPlaceOf_->second);
        }
    }
    return *OpenDialog1;
}

void TForm1::OpenDialogStartsInHomeRatherThan(std::filesystem::path systemFolder,
                                              std::filesystem::path home) {
    homeInPlaceOf_.emplace(std::move(systemFolder), std::move(home));
    if (OpenDialog1 != nullptr) {
        OpenDialog1->StartInHomeRatherThan(homeInPlaceOf_->first, homeInPlaceOf_->second);
    }
}

void TForm1::NewTestClick() {
    StartNewTest([this] { return OpenDialog().Choose(); });
}

void TForm1::StartNewTest(const std::function<std::optional<std::filesystem::path>()>& choose) {
    RunHandler([&] {
        if (run_.QuestionIndex() >= 2 && !ConfirmNewTest()) return;
        const std::optional<std::filesystem::path> chosen = choose();
        if (chosen) OpenTest(*chosen);
    });
}

bool TForm1::TakesDroppedTest() const {
    // Only when "Новый тест" could be pressed: not on the last question, not while its
    // question or another dialog is open.
    return NewTest->isEnabled() && question_ == nullptr &&
           QApplication::activeModalWidget() == nullptr;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (TakesDroppedTest() && DroppedTest(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<std::filesystem::path> file = DroppedTest(event->mimeData());
    if (!TakesDroppedTest() || !file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: the program it came from is not kept waiting while the
    // question is asked or the test loads.
    QTimer::singleShot(0, this, [this, file] {
        if (TakesDroppedTest()) StartNewTest([&file] { return file; });
    });
}

bool TForm1::ConfirmNewTest() {
    // No owner and not modal: the main window stays usable while the question is open,
    // yet this command waits here for the answer.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Новый тест!"),
                    QStringLiteral("Вы хотите прервать текущий тест и начать новый?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::NonModal);
    question_ = &box;
    QEventLoop wait;
    connect(&box, &QMessageBox::finished, &wait, &QEventLoop::quit);
    box.show();
    wait.exec();
    if (box.standardButton(box.clickedButton()) != QMessageBox::Yes) return false;
    // Meanwhile the user may have walked on to the last question, where "Новый тест"
    // cannot be pressed (a load then would read that state as the end of the pass), or
    // closed the window.
    return NewTest->isEnabled() && isVisible();
}

void TForm1::NextClick() {
    RunHandler([this] {
        const HtmlListBox::CurrentHold questionFirst(*ListBox1);
        run_.NextClick();
    });
}

void TForm1::RetryClick() {
    RunHandler([this] {
        const HtmlListBox::CurrentHold questionFirst(*ListBox1);
        run_.RetryMissed();
    });
}

void TForm1::CloseDialogs() {
    // The new-test question waits in a loop of its own rather than as a modal dialog.
    if (question_ != nullptr) question_->done(QMessageBox::No);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible()) dialog->reject();
    }
}

void TForm1::Button2Click() {
    RunHandler([this] {
        if (about_ != nullptr) about_->ShowModal(*this);
    });
}

void TForm1::Image3Click() {
    RunHandler([this] { links_.Open(QString::fromUtf8(build::kMakerUrl)); });
}

void TForm1::FormCreate() {
    RunHandler([this] {
        if (hooks_ != nullptr) hooks_->FormCreate(*this);
    });
}

bool TForm1::FormClose() {
    return RunHandler([this] {
        if (hooks_ != nullptr) hooks_->FormClose(*this);
    });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FormClose()) {
        event->accept();
        // Closing the main window ends the program: an open question goes with it, as
        // if answered No.
        if (question_ != nullptr) question_->done(QMessageBox::No);
    } else {
        event->ignore();
    }
}

QPushButton* TForm1::EnterButton() const {
    // Only a command button takes Enter for itself; the header picture does not.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused != nullptr && focused->isEnabled() && focused->isVisible()) return focused;
    return Next;
}

void TForm1::EnterPressed() {
    QPushButton* button = EnterButton();
    if (button->isEnabled()) button->click();
}

void TForm1::ShowDefaultButton() {
    QPushButton* pressed = EnterButton();
    for (QPushButton* button : {Button2, NewTest, Next}) button->setDefault(button == pressed);
    if (Retry != nullptr) Retry->setDefault(Retry == pressed);
}

// Size and place ------------------------------------------------------------------------

void TForm1::Maximise() {
    setWindowState(windowState() | Qt::WindowMaximized);
}

bool TForm1::IsMaximised() const {
    return isMaximized();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void TForm1::LayOut() {
    // Docked as the form was designed: header and button bar keep their heights, the
    // notebook takes the rest. A window not yet shown gets its resize event when it first
    // shows, so the default test loads into an answers list not laid out yet; the list
    // sizes its rows again then.
    const int width = this->width();
    const int height = this->height();
    Panel2->setGeometry(0, 0, width, 100);
    Image1->setGeometry(5, 5, 92, 90);
    Qsten->setGeometry(97, 5, std::max(0, width - 102), 90);
    Bevel1->setGeometry(0, 100, width, 2);
    const int barTop = std::max(104, height - 57);
    Bevel2->setGeometry(0, barTop - 2, width, 2);
    Panel1->setGeometry(0, barTop, width, 57);
    Panel4->setGeometry(std::max(0, width - 166), 0, 166, 57);
    // Centred in the room between the buttons' bottom (40) and the bar's, so it has air
    // on both sides.
    const int line = Status->fontMetrics().height();
    const int lineTop = 40 + (57 - 40 - line) / 2;
    int statusWidth = std::max(0, width - 25);
    if (TimeLeft != nullptr) {
        // The widest the time left can be, at the row's right end.
        const int timeWidth = TimeLeft->fontMetrics().horizontalAdvance(
                                  QStringLiteral("Осталось времени: 16:39:00")) +
                              4;
        TimeLeft->setGeometry(std::max(0, width - 8 - timeWidth), lineTop, timeWidth, line);
        statusWidth = std::max(0, statusWidth - timeWidth - 8);
    }
    Status->setGeometry(17, lineTop, statusWidth, line);
    Notebook1->setGeometry(0, 102, width, barTop - 104);
    for (int page = 0; page < Notebook1->count(); ++page) {
        Notebook1->widget(page)->setGeometry(Notebook1->rect());
    }
    ListBox1->setGeometry(OnWholeDevicePixels(
        *Panel3, QRect(8, 8, std::max(0, width - 16), std::max(0, Notebook1->height() - 16))));
    LayOutResults();
}

void TForm1::LayOutResults() {
    const int width = ResultsPage->width();
    const int height = ResultsPage->height();
    // Over the counts, where the page has room before their first row at 40.
    if (Notice != nullptr) {
        Notice->setGeometry(32, 12, std::max(0, width - 40), Notice->fontMetrics().height());
    }
    if (ListBox3 == nullptr) return;
    // Below the last count, at whatever size the fonts are.
    const int top = 136 + Ocenka->fontMetrics().height() + 12;
    const int buttonWidth =
        std::max(105, Retry->fontMetrics().horizontalAdvance(Retry->text()) + 24);
    const int buttonTop = std::max(top, height - 8 - 25);
    Retry->setGeometry(8, buttonTop, buttonWidth, 25);
    ListBox3->setGeometry(OnWholeDevicePixels(
        *ResultsPage, QRect(8, top, std::max(0, width - 16), std::max(0, buttonTop - 8 - top))));
}

}  // namespace vorpex::ui
