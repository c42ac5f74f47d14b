/*
 * Checks how an exception's message reaches the user: first the rule that completes it with a full
 * stop, then the box that shows it. The box test queues an action on a DialogDriver, then runs a
 * handler that throws. While the box is open the action copies its properties and presses OK,
 * which lets RunHandler return. The copies are compared only afterwards.
 */
#include "ui/ErrorBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <stdexcept>

#include "WindowsTestSupport.h"

namespace vorpex::ui {
namespace {

using testing::App;
using testing::DialogDriver;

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
    // Printing the message tells which row failed, since the rows share one check.
    for (const Case& c : cases)
        EXPECT_EQ(WithFullStop(c.message), c.shown) << c.message.toStdString();
}

TEST(ErrorBox, ShowsTheMessageWithStopIconAndOkUnderTheApplicationTitle) {
    App();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    DialogDriver driver;
    // Must be queued before RunHandler, which blocks while the box is open.
    driver.Then([&](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        format = box.textFormat();
        box.button(QMessageBox::Ok)->click();
    });

    const bool ran = RunHandler([] { throw std::runtime_error("Cannot open file <b>x</b>"); });

    // False tells the caller that the handler did not finish.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(driver.AllHandled());
    // The title is not set in this test, so it must already be in place.
    EXPECT_EQ(title, QStringLiteral("Универсальный ворпекс!"));
    EXPECT_EQ(text, QStringLiteral("Cannot open file <b>x</b>."));
    EXPECT_EQ(format, Qt::PlainText);  // a path is never taken for markup
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace
}  // namespace vorpex::ui
