// SPDX-License-Identifier: GPL-3.0-or-later
// Markup in volume: each line of the input is an answer, all of them in one list of the
// main window's size, drawn, walked to the end and back. Whatever they hold, every row
// drawn is measured and as tall as the view has it, within the row rules, and nothing is
// lost.
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/LinkOpener.h"
#include "ui/htmllist/HtmlListBox.h"
#include "ui/htmllist/HtmlListModel.h"

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

class NoLinks : public vorpex::platform::LinkOpener {
  public:
    void Open(const QString&) override {}
};

vorpex::ui::HtmlListBox* list = nullptr;

void Press(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
}

void CheckDrawnRows() {
    (void)list->viewport()->grab();
    const auto& model = *qobject_cast<vorpex::ui::HtmlListModel*>(list->model());
    const QRect shown = list->viewport()->rect();
    for (int row = 0; row < list->Count(); ++row) {
        const QRect rect = list->visualRect(list->IndexOf(row));
        if (!rect.intersects(shown)) continue;
        Check(model.IsMeasured(row), "a row drawn unmeasured");
        Check(rect.height() == list->RowHeight(row), "a row drawn at a guessed height");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both kept to the end of the process: tearing the application down at exit, after
    // the keys below made it an input device, crashes in Qt's own clean-up.
    new QApplication(*argc, *argv);
    list = new vorpex::ui::HtmlListBox(*new NoLinks);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    list->setFont(font);
    list->resize(536, 298);
    list->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    const QStringList answers =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(u'\n');
    list->Clear();
    for (const QString& answer : answers) list->AddItem(answer);
    Check(list->Count() == answers.size(), "answers lost");
    CheckDrawnRows();
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageUp}) {
        Press(key);
        CheckDrawnRows();
    }
    for (int row = 0; row < list->Count(); row += 1 + row / 4) {
        Check(list->Item(row) == answers[row], "an answer changed");
        const int height = list->RowHeight(row);
        Check(height >= 4 && height <= 251 + 4, "a row past the row rules");
    }
    return 0;
}
