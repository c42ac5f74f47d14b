// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit3.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/DevicePixels.h"
#include "ui/EtchedLine.h"
#include "ui/Fonts.h"
#include "ui/htmllist/HtmlListBox.h"

namespace vorpex::ui {

TForm3::TForm3(platform::LinkOpener& links, QWidget* parent)
    : FixedDialog(QSize(416, 202), parent), links_(links) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Ошибка выбора!"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
}

// The main window fills the list before it shows the dialog: the first wrong answer
// builds it.
HtmlListBox& TForm3::List() {
    EnsureBuilt();
    return *ListBox1;
}

void TForm3::BuildContents() {
    Bevel1 = new EtchedLine(EtchedLine::Edge::Bottom, this);
    Label1 = new QLabel(QStringLiteral("Выбранный ответ неверный, правильный вариант:"), this);
    ListBox1 = new HtmlListBox(links_, this);
    Button1 = new QPushButton(QStringLiteral("Продолжить >>>"), this);

    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 0, 416, 50);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    Label1->move(16, 16);
    Label1->adjustSize();

    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Правильный ответ"));
    ListBox1->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    ListBox1->setGeometry(OnWholeDevicePixels(*this, QRect(13, 64, 388, 89)));

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(296, 166, 105, 25);
    // Not the dialog's default: Enter closes it only while the button has the focus.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    setTabOrder(ListBox1, Button1);
    // Takes the focus on the first opening; later openings keep whatever had it last.
    Button1->setFocus();
}

void TForm3::Button1Click() {
    accept();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Only the button, Enter or space on it, and the close box end this dialog.
    switch (event->key()) {
        case Qt::Key_Escape:
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (Button1->hasFocus()) Button1->click();
            return;
        default:
            FixedDialog::keyPressEvent(event);
    }
}

}  // namespace vorpex::ui
