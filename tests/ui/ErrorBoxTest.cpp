// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <stdexcept>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/DialogDriver.h"
#include "tests/support/qt/Printers.h"
#include "ui/ErrorBox.h"

namespace vorpex::ui {
namespace {

using vorpex::testing::App;
using vorpex::testing::DialogDriver;

// The last character's code decides: '7' is 55, above the stop's 46, so it gets one; ')' is 41 and
// does not. Cyrillic letters lie far above. An empty message has no last character and stays
// empty.
TEST(WithFullStop, AddsAStopOnlyAfterCharactersBeyondTheFullStop) {
    struct Case {
        QString message;
        QString shown;
    };
    const Case cases[] = {
        {"Cannot open file /tmp/a.tst", "Cannot open file /tmp/a.tst."},
        {"Done.", "Done."},                             // the stop itself
        {"Path (copy)", "Path (copy)"},                 // ')' comes before '.'
        {"Ends with a dash-", "Ends with a dash-"},     // '-' is the code before '.'
        {"Ends with a slash/", "Ends with a slash/."},  // '/' is the next code after '.'
        {"Invalid data type for 'Width'", "Invalid data type for 'Width'"},  // '\'' < '.'
        {"Ends in 7", "Ends in 7."},
        {QStringLiteral("Нет файла"), QStringLiteral("Нет файла.")},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithFullStop(c.message), c.shown) << c.message.toStdString();
}

TEST(ErrorBox, ShowsTheMessageWithStopIconAndOkUnderTheApplicationTitle) {
    App();
    SetApplicationTitle(QStringLiteral("Универсальный ворпекс!"));
    QString title, text;
    // The starting values differ from the expected ones, so an action that never ran cannot pass
    // the checks below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    DialogDriver driver;
    // Queued before the box opens, because RunHandler does not return until the box closes. The
    // driver's timer runs this inside the box's own event loop.
    driver.Then([&](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        format = box.textFormat();
        // Everything is copied out before the click, as the box is not to be used once it has
        // closed.
        box.button(QMessageBox::Ok)->click();
    });

    // The handler's exception does not reach the test: it becomes the box's text and a false
    // result.
    const bool ran = RunHandler([] { throw std::runtime_error("Cannot open file <b>x</b>"); });

    EXPECT_FALSE(ran);
    EXPECT_TRUE(driver.AllHandled());
    EXPECT_EQ(title, QStringLiteral("Универсальный ворпекс!"));
    // The message ends in '>', code 62, so a stop is added; the tags stay in the text as typed.
    EXPECT_EQ(text, QStringLiteral("Cannot open file <b>x</b>."));
    EXPECT_EQ(format, Qt::PlainText);  // a path is never taken for markup
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(BreakableAnywhere, OnlyRunsTooLongToFitGetBreaksAndNothingElseChanges) {
    // The run is 61 characters long, the slash included.
    const QString longRun = QStringLiteral("/") + QString(60, u'x');
    const QString message = QStringLiteral("Cannot open file ") + longRun + QStringLiteral(" now.");
    const QString shown = BreakableAnywhere(message);
    // Taking the zero-width spaces out again must give back the exact message, so nothing else was
    // added or lost.
    EXPECT_EQ(QString(shown).remove(QChar(0x200B)), message);
    // One break for each of the 61 characters also shows that the short words around the run got
    // none.
    EXPECT_EQ(shown.count(QChar(0x200B)), longRun.size());
    // The longest run here, "b/test.tst.", has 11 characters and stays whole.
    const QString ordinary = QStringLiteral("Cannot open file /tmp/a b/test.tst.");
    EXPECT_EQ(BreakableAnywhere(ordinary), ordinary);
}

// Pixels dark enough to be text.
int Ink(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        // qGray runs from 0 to 255, so the darker half counts as ink.
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

TEST(ErrorBox, AVeryLongPathWrapsInsteadOfBeingCut) {
    App();
    // The path has no spaces, so ordinary word wrapping has nowhere to break its 518 characters.
    const QString path = QStringLiteral("/home/user/") + QString(300, u'a') +
                         QStringLiteral("/b/") + QString(200, u'c') + QStringLiteral(".tst");
    QImage shown;
    QImage whole;
    DialogDriver driver;
    driver.Then([&](QWidget& dialog) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shown = label->grab().toImage();
        // The same text on one line, every character of it drawn.
        const QString text = label->text();
        const QFontMetrics metrics(label->font());
        // The extra 20 and 10 pixels leave a margin of 10 at each side and 5 above and below,
        // matching where drawText starts.
        whole = QImage(metrics.horizontalAdvance(text) + 20, metrics.height() + 10,
                       QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        // The label's own font makes the two ink counts comparable.
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(10, 5 + metrics.ascent(), text);
        static_cast<QMessageBox&>(dialog).button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(QStringLiteral("Cannot open file ") + path);
    // Stops here if the action never ran: two empty images would both count 0 and pass the
    // comparison. The tenth allowed below leaves room for small drawing differences.
    ASSERT_TRUE(driver.AllHandled());
    // Cut at the label's edge, a good part of the path would not be drawn at all.
    EXPECT_GE(Ink(shown), Ink(whole) * 9 / 10);
}

}  // namespace
}  // namespace vorpex::ui
