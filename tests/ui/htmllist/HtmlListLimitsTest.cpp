// SPDX-License-Identifier: GPL-3.0-or-later
// Markup that asks the layout for more than a row can show is cut down before it is laid
// out; without that, each of these answers kept the window busy for minutes.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "tests/support/qt/Application.h"
#include "ui/htmllist/HtmlListDocument.h"
#include "ui/htmllist/HtmlListLimits.h"

namespace vorpex::ui {
namespace {

using vorpex::testing::App;

// Joins the copies with nothing between them, so an opening tag repeated without its closing tag
// nests: 20 table pieces give tables 20 deep. A count of zero or less gives an empty string.
QString Repeat(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(HtmlListLimits, HostileMarkupLaysOutWithinBounds) {
    // Qt needs a GUI application object before fonts and text layout are used, so this comes
    // before the QFont.
    App();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    const QString cases[] = {
        Repeat(QStringLiteral("<table><tr><td>"), 20) + QStringLiteral("x"),
        Repeat(QStringLiteral("<img width=99999 height=99999 src=x>"), 100),
        Repeat(QStringLiteral("<p style=\"margin-top:5000000px\">x</p>"), 10),
        Repeat(QStringLiteral("<p style=\"line-height:5000000px\">x</p>"), 10),
        Repeat(QStringLiteral("<p style=\"font-size:5000000px\">x</p>"), 10),
        Repeat(QStringLiteral("<p style=\"text-indent:50000000px\">x</p>"), 10),
        Repeat(QStringLiteral("<p style=\"-qt-block-indent:100000000\">x</p>"), 10),
        Repeat(QStringLiteral("<span style=\"letter-spacing:50000000px\">xx</span>"), 10),
        Repeat(QStringLiteral("<hr style=\"margin:5000000px\">"), 10),
        QStringLiteral("<table cellpadding=9000000 cellspacing=9000000 border=9000000 "
                       "width=90000000><tr><td width=90000000>x</td></tr></table>"),
    };
    for (const QString& markup : cases) {
        // Names the failing case by its first 60 characters, as the repeated markup is long: the
        // 100 images alone make 3600.
        SCOPED_TRACE(markup.left(60).toStdString());
        HtmlListDocument document(markup, font, 250);
        const QSizeF size = document.size();
        // The bound is loose but still tells: a single 5000000px margin or line height, kept as
        // asked, would pass it by itself.
        EXPECT_LT(size.width(), 1000000);
        EXPECT_LT(size.height(), 1000000);
    }
}

TEST(HtmlListLimits, OrdinaryMarkupIsLeftAlone) {
    App();
    const QString markup = QStringLiteral(
        "<table border=1><tr><td>a</td><td style=\"padding:4px\">b</td></tr></table>"
        "<p style=\"margin-top:12px; font-size:20px; letter-spacing:2px\">c</p>"
        "<img width=40 height=30 src=x>");
    EXPECT_EQ(WithoutDeepTables(markup), markup);
    QTextDocument limited;
    limited.setHtml(markup);
    // Works on the parsed document in place, so it has to follow setHtml.
    LimitSizes(limited);
    QTextDocument plain;
    plain.setHtml(markup);
    // Compared with an untouched twin, not with the markup, because Qt writes its own HTML on
    // export.
    EXPECT_EQ(limited.toHtml(), plain.toHtml());
}

TEST(HtmlListLimits, ManyTablesLoseTheirTagsButKeepTheirText) {
    // Opening tags are in capitals and closing ones in small letters, so the tags must be matched
    // whatever their case.
    const QString deep = Repeat(QStringLiteral("<TABLE><tr><td>"), 9) + QStringLiteral("deep") +
                         Repeat(QStringLiteral("</td></tr></table>"), 9);
    const QString flat = WithoutDeepTables(deep);
    // Without the angle bracket, this catches opening and closing tags alike.
    EXPECT_FALSE(flat.contains(QStringLiteral("table"), Qt::CaseInsensitive));
    EXPECT_FALSE(flat.contains(QStringLiteral("<td"), Qt::CaseInsensitive));
    EXPECT_TRUE(flat.contains(QStringLiteral("deep")));
}

}  // namespace
}  // namespace vorpex::ui
