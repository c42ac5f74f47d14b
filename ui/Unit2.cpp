// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit2.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "platform/desktop/LinkOpener.h"
#include "ui/BuildSettings.h"
#include "ui/Contrast.h"
#include "ui/ErrorBox.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"

namespace vorpex::ui {

namespace {

// Builds the about dialog: text labels and three links on one sunken panel. The constructor sets
// only the size, name, title and font, while BuildContents creates the children, so code that
// touches the labels depends on it having run. The links report pointer moves, leaves and clicks
// through signals; the first two switch the underline on and off, and a click opens the maker's
// page, starts a mail or closes the dialog. Hiding the dialog resets the underlines through the
// same leave handlers.
QFont Verdana13() {
    return PixelFont(QStringLiteral("Verdana"), 13);
}

}  // namespace

TForm2::TForm2(platform::LinkOpener& links, QWidget* parent)
    : FixedDialog(QSize(392, 185), parent), links_(links) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("О программе..."));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
}

void TForm2::BuildContents() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 392, 185);
    // Set before any label is added, because AddLabel and AddLink read the panel's frame width to
    // place their text.
    Panel1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    KeepWhite(*Panel1);
    Panel1->setFont(PixelFont(QStringLiteral("Verdana"), 11));

    Label1 = AddLabel("Label1", QStringLiteral("Vorpex! v. 2.6"), 23, 19,
                      PixelFont(QStringLiteral("Tahoma"), 19));
    // Changes a copy of the label's palette and sets it back, so only this label's text turns
    // black, in every colour group.
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);

    Label3 = AddLabel(
        "Label3",
        QStringLiteral("Универсальный обучающий комплекс для различного и личного тестирования!"),
        24, 48, Panel1->font());
    // AddLabel has already sized the label to its text without wrapping; the fixed 281 by 33 box
    // replaces that size, and wrapping makes the long sentence break inside it.
    Label3->setWordWrap(true);
    Label3->resize(281, 33);

    Label4 = AddLabel("Label4", QStringLiteral("Разработчик:"), 24, 88, Verdana13());
    Label6 = AddLink("Label6", QString::fromUtf8(build::kMakerName), 122, 88);
    Label5 = AddLabel("Label5", QStringLiteral("Тех поддержка:"), 24, 110, Verdana13());
    Label7 = AddLink("Label7", QString::fromUtf8(build::kSupportEmail), 138, 110);
    Label8 = AddLink("Label8", QStringLiteral("Закрыть"), 312, 152);

    connect(Label6, &LinkLabel::mouseMoved, this, &TForm2::Label6MouseMove);
    connect(Label7, &LinkLabel::mouseMoved, this, &TForm2::Label7MouseMove);
    connect(Label8, &LinkLabel::mouseMoved, this, &TForm2::Label8MouseMove);
    connect(Label6, &LinkLabel::mouseLeft, this, &TForm2::Label6MouseLeave);
    connect(Label7, &LinkLabel::mouseLeft, this, &TForm2::Label7MouseLeave);
    connect(Label8, &LinkLabel::mouseLeft, this, &TForm2::Label8MouseLeave);
    connect(Label6, &LinkLabel::clicked, this, &TForm2::Label6Click);
    connect(Label7, &LinkLabel::clicked, this, &TForm2::Label7Click);
    connect(Label8, &LinkLabel::clicked, this, &TForm2::Label8Click);

    setTabOrder(Label6, Label7);
    setTabOrder(Label7, Label8);
    // The keyboard starts on "Закрыть", so a stray Space closes rather than opens a page.
    Label8->setFocus();
}

// Panel1 becomes the label's parent, so it must exist already and will delete the label. A
// WinPanel frame is 2 pixels wide, so Label1's 23, 19 becomes 25, 21 in the panel's coordinates.
QLabel* TForm2::AddLabel(const char* name, const QString& text, int left, int top,
                         const QFont& font) {
    auto* label = new QLabel(text, Panel1);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // Positions count from inside the panel's sunken edge.
    label->move(left + Panel1->frameWidth(), top + Panel1->frameWidth());
    // Comes after the font is set, since the size follows from the text in that font.
    label->adjustSize();
    return label;
}

LinkLabel* TForm2::AddLink(const char* name, const QString& text, int left, int top) {
    auto* label = new LinkLabel(text, Panel1);
    label->setObjectName(QLatin1String(name));
    label->setFont(Verdana13());
    label->move(left + Panel1->frameWidth(), top + Panel1->frameWidth());
    label->adjustSize();
    return label;
}

void TForm2::Label6MouseMove() {
    Label6->SetUnderline(true);
}
void TForm2::Label7MouseMove() {
    Label7->SetUnderline(true);
}
void TForm2::Label8MouseMove() {
    Label8->SetUnderline(true);
}
void TForm2::Label6MouseLeave() {
    Label6->SetUnderline(false);
}
void TForm2::Label7MouseLeave() {
    Label7->SetUnderline(false);
}
void TForm2::Label8MouseLeave() {
    Label8->SetUnderline(false);
}

void TForm2::Label6Click() {
    RunHandler([this] { links_.Open(QString::fromUtf8(build::kMakerUrl)); });
}

void TForm2::Label7Click() {
    RunHandler([this] {
        // The label shows the bare address; the scheme is added only here to make it a mail link.
        links_.Open(QStringLiteral("mailto:") + QString::fromUtf8(build::kSupportEmail));
    });
}

void TForm2::Label8Click() {
    // Sends a close event, as the window's close box does.
    close();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Only "Закрыть", the close box and the system menu end this dialog.
    if (event->key() == Qt::Key_Escape) return;
    // Other keys keep their usual handling; Escape must not get this far, because a QDialog
    // rejects itself on it.
    FixedDialog::keyPressEvent(event);
}

void TForm2::hideEvent(QHideEvent* event) {
    // A label can be left underlined when the dialog closes under the pointer.
    if (Built()) {
        // The labels exist only once the contents are built, and a hide event can come before
        // that.
        Label6MouseLeave();
        Label7MouseLeave();
        Label8MouseLeave();
    }
    FixedDialog::hideEvent(event);
}

}  // namespace vorpex::ui
