// SPDX-License-Identifier: GPL-3.0-or-later
// The quick measure of plain items against the document it stands in for. The
// QApplication comes from the environment in HtmlListBoxTest.cpp.
#include <gtest/gtest.h>

#include <QFont>
#include <QString>
#include <optional>
#include <vector>

#include "ui/htmllist/HtmlListDocument.h"
#include "ui/htmllist/HtmlListMeasure.h"

namespace vorpex::ui {
namespace {

QFont Font(const char* family, int pixels, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

TEST(HtmlListMeasureTest, PlainTextHeightIsTheDocumentsOwn) {
    struct Text {
        QString text;
        bool usual;  // the kind of answer the quick measure is for: it must take it
    };
    const std::vector<Text> texts = {
        {QString(), true},
        {QStringLiteral("x"), true},
        {QStringLiteral("Ответ номер 1"), true},
        {QStringLiteral("a          b"), true},
        {QStringLiteral("  leading and trailing  "), true},
        {QStringLiteral("x > y; \"q\" 'z' / \\ + № € — «»"), true},
        {QStringLiteral("слово ").repeated(30), true},  // wraps onto several lines
        {QStringLiteral("AV To WA LT fi ffi").repeated(8), true},
        {QStringLiteral("a\u00A0b\u00A0c"), true},  // no-break spaces
        {QStringLiteral("soft\u00ADhyphen and zero\u200Bwidth"), false},
        {QStringLiteral("中文字 and Latin"), false},  // from a fallback font: taller lines
        {QStringLiteral("漢字 ").repeated(40) + QStringLiteral("end"), false},
        {QStringLiteral("emoji 😀 here"), false},
        {QStringLiteral("ab\u0301c e\u0308"), false},  // combining marks
        {QStringLiteral("שלום עולם"), false},
        {QStringLiteral("مرحبا بالعالم"), false},
        {QStringLiteral("W").repeated(200), false},  // no space: wider than most lines
        {QStringLiteral("ж\u200B\uFEFF"), false},    // wider than a narrow line, then no width
        {QStringLiteral("a\tb"), false},
        {QStringLiteral("two\nlines"), false},
        {QStringLiteral("carriage\rreturn"), false},
        {QStringLiteral("line\u2028separator"), false},
        {QStringLiteral("object \uFFFC here"), false},
    };
    // The list's own font, one with a negative leading, a bold one, one with a positive
    // leading and a large one.
    const std::vector<QFont> fonts = {Font("MS Sans Serif", 13), Font("Nimbus Roman", 13),
                                      Font("DejaVu Serif", 11, true), Font("C059", 13),
                                      Font("URW Gothic", 27)};
    const std::vector<int> widths = {0, 12, 37, 120, 300, 516, 4000};
    for (const QFont& font : fonts) {
        for (const Text& t : texts) {
            for (const int width : widths) {
                SCOPED_TRACE(font.family().toStdString() + " width " + std::to_string(width) +
                             ": " + t.text.toStdString());
                const std::optional<qreal> quick = PlainTextHeight(t.text, font, width);
                if (t.usual && width >= 300) {
                    EXPECT_TRUE(quick.has_value());
                }
                if (!quick) continue;
                const HtmlListDocument document(t.text, font, width);
                EXPECT_EQ(*quick, document.size().height());
                EXPECT_EQ(SpokenPlainText(t.text), document.PlainText());
            }
        }
    }
}

}  // namespace
}  // namespace vorpex::ui
