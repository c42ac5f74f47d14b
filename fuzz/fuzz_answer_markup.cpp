// SPDX-License-Identifier: GPL-3.0-or-later
// An answer's markup through our own layout of it: the plain/markup choice, the
// document with its resource and picture loading, and the link and picture policies.
#include <QApplication>
#include <QFont>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/htmllist/HtmlListDocument.h"
#include "ui/htmllist/HtmlListLinks.h"
#include "ui/htmllist/HtmlListResources.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // a line of a test is never longer
    const QString markup =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    vorpex::ui::HtmlListDocument document(markup, font, 200);
    // Plain text must come out as written; a no-break space reads back as a space, and
    // control characters are the layout's business.
    bool printable = true;
    for (const QChar c : markup)
        printable = printable && c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F);
    QString expected = markup;
    expected.replace(QChar(0xA0), u' ');
    if (printable && vorpex::ui::IsPlainItem(markup) && document.PlainText() != expected) {
        std::fputs("plain text changed by the layout\n", stderr);
        std::abort();
    }
    (void)document.size();
    (void)vorpex::ui::IsOpenableLink(markup);
    (void)vorpex::ui::IsLocalPictureName(markup);
    return 0;
}
