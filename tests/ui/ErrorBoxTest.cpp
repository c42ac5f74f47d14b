// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/DialogDriver.h"
#include "tests/support/qt/Printers.h"
#include "ui/ErrorBox.h"
#include "ui/ErrorText.h"

namespace vorpex::ui {
namespace {

using vorpex::testing::App;
using vorpex::testing::DialogDriver;

// Checks how an error message is shown: the full stop added to it, the box's title, icon, button
// and text format, the wrapping of long paths and the fit to the screen. A box holds up the call
// that shows it, so each box test first queues an action on a DialogDriver, which copies what it
// sees into local variables and clicks OK. Most checks then run on those copies after the call has
// returned. AllHandled tells whether the action was taken up at all; if not, the copies still hold
// their starting values.
TEST(WithFullStop, AddsAStopOnlyAfterCharactersBeyondTheFullStop) {
    struct Case {
        QString message;
        QString shown;
    };
    // What counts is the last character's code against the stop's 46: '7' is 55 and gets a stop,
    // ')' is 41 and gets none, and Cyrillic letters lie far above. An empty message has no last
    // character and stays empty.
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
    // for a right box.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    DialogDriver driver;
    driver.Then([&](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        format = box.textFormat();
        // Ends the box's event loop; until then RunHandler does not return.
        box.button(QMessageBox::Ok)->click();
    });

    // The handler's exception ends in the box and not in the test; false reports that the handler
    // failed.
    const bool ran = RunHandler([] { throw std::runtime_error("Cannot open file <b>x</b>"); });

    EXPECT_FALSE(ran);
    EXPECT_TRUE(driver.AllHandled());
    EXPECT_EQ(title, QStringLiteral("Универсальный ворпекс!"));
    // The last character is '>', code 62, so a stop is added, and the tags stay in the text as
    // typed.
    EXPECT_EQ(text, QStringLiteral("Cannot open file <b>x</b>."));
    EXPECT_EQ(format, Qt::PlainText);  // a path is never taken for markup
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Pixels dark enough to be text.
int Ink(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only pixels darker than mid-grey count, so the pale edges of smoothed glyphs are left
        // out in both pictures that are compared.
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

ErrorText& TextOf(QWidget& box) {
    // Searches all levels below the box. The text goes away with the box, so the reference is for
    // use inside the driver's action only.
    auto* text = box.findChild<ErrorText*>();
    if (text == nullptr) throw std::runtime_error("no error text");
    return *text;
}

TEST(ErrorBox, AVeryLongPathWrapsWithNothingAddedToTheText) {
    App();
    // Runs of 300 and 200 letters without a space give ordinary word wrapping no place to break.
    const QString path = QStringLiteral("/home/user/") + QString(300, u'a') +
                         QStringLiteral("/b/") + QString(200, u'c') + QStringLiteral(".tst");
    const QString message = QStringLiteral("Cannot open file ") + path + u'.';
    QString boxText, shownText, heard, copied;
    QImage shown, whole;
    DialogDriver driver;
    driver.Then([&](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        ErrorText& text = TextOf(box);
        // The text is taken from the box, the text control, the accessibility name and the
        // clipboard, since a hidden break character added for wrapping could show up in any one of
        // them.
        boxText = box.text();
        shownText = text.toPlainText();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&text);
        // With no accessibility interface, heard stays empty and the comparison below fails.
        if (reader != nullptr) heard = reader->text(QAccessible::Name);
        // Selected and copied as a user does.
        QGuiApplication::clipboard()->clear();
        text.setFocus();
        QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        // The viewport alone, since a frame or scroll bar would add dark pixels that are not text.
        shown = text.viewport()->grab().toImage();
        // The same text on one line, every character of it drawn.
        const QFontMetrics metrics(text.font());
        // Leaves 10 pixels free at each side and 5 above and below. Its ink is the measure for the
        // wrapped text, with a tenth allowed for differences in drawing: 5000 dark pixels here ask
        // for at least 4500 there.
        whole = QImage(metrics.horizontalAdvance(message) + 20, metrics.height() + 10,
                       QImage::Format_RGB32);
        // A new QImage holds undefined pixels, which would be counted as ink.
        whole.fill(Qt::white);
        QPainter painter(&whole);
        painter.setFont(text.font());
        painter.setPen(Qt::black);
        // The y given to drawText is the baseline, so the ascent is added to the top margin.
        painter.drawText(10, 5 + metrics.ascent(), message);
        box.button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(QStringLiteral("Cannot open file ") + path);
    ASSERT_TRUE(driver.AllHandled());
    EXPECT_EQ(boxText, message);
    EXPECT_EQ(shownText, message);
    EXPECT_EQ(heard, message);
    EXPECT_EQ(copied, message);
    // Cut at the edge, a good part of the path would not be drawn at all.
    EXPECT_GE(Ink(shown), Ink(whole) * 9 / 10);
}

// Each side of the box, the button among them, within the screen's free area; the text
// scrolls when, and only when, it cannot be shown whole.
TEST(ErrorBox, ATextTooTallForTheScreenScrollsAndTheButtonStaysOnIt) {
    App();
    struct Case {
        const char* what;
        QString message;
        bool scrolls;
    };
    const Case cases[] = {
        {"short", QStringLiteral("Cannot open file /tmp/a.tst"), false},
        {"a path of 20,000 characters", QStringLiteral("Cannot open file /") + QString(20000, u'p'),
         true},
        {"400 lines", QStringLiteral("line\n").repeated(400), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QRect area, outer, ok;
        int scrollRange = -1;
        bool textShown = false;
        DialogDriver driver;
        driver.Then([&](QWidget& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            // The second fit, once the window manager has framed the box; on a busy
            // machine that takes more than one turn of the event loop. Offscreen, no frame
            // ever comes.
            if (QGuiApplication::platformName() == QLatin1String("xcb")) {
                // Until the window manager adds its frame, the frame geometry equals the box's own
                // size.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return box.frameGeometry().size() != box.size(); }, 3000));
            }
            // Lets the box handle the events that the framing brought before its geometry is read.
            QApplication::processEvents();
            area = box.screen()->availableGeometry();
            // Includes the title bar and borders, which must fit on the screen too.
            outer = box.frameGeometry();
            QAbstractButton* button = box.button(QMessageBox::Ok);
            // A button's own position is relative to its parent; it is mapped to global
            // coordinates, as the screen's area is given in them.
            ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            ErrorText& text = TextOf(box);
            textShown = text.isVisible() && text.height() > 0;
            // The maximum is 0 when the whole text fits and above 0 when part of it is out of
            // view.
            scrollRange = text.verticalScrollBar()->maximum();
            button->click();
        });
        ShowErrorBox(c.message);
        // Stops here if no box was handled, as the rectangles would be empty and the checks below
        // would mean nothing.
        ASSERT_TRUE(driver.AllHandled());
        EXPECT_TRUE(area.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        EXPECT_TRUE(area.contains(ok));
        EXPECT_TRUE(textShown);
        EXPECT_EQ(scrollRange > 0, c.scrolls) << scrollRange;
    }
}

}  // namespace
}  // namespace vorpex::ui
