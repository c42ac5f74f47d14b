// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' frames as the window manager makes them, and their pixels as the screen
// shows them, under a real window manager.
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/MainWindowFixture.h"
#include "tests/ui/X11Properties.h"
#include "ui/OpenTestDialog.h"

namespace vorpex::ui::testing {
namespace {

// The Motif hints' functions and decorations that a fixed frame has no use for.
constexpr std::uint32_t kResizeMinimiseMaximise = 2U | 8U | 16U;
constexpr std::uint32_t kHandlesMinimiseMaximiseBoxes = 4U | 32U | 64U;

enum class Dialog { About, WrongAnswer, Open };

const char* NameOf(Dialog dialog) {
    switch (dialog) {
        case Dialog::About:
            return "About";
        case Dialog::WrongAnswer:
            return "wrong answer";
        case Dialog::Open:
            return "open";
    }
    return "";
}

bool IsThe(Dialog dialog, QWidget& shown) {
    switch (dialog) {
        case Dialog::About:
            return qobject_cast<TForm2*>(&shown) != nullptr;
        case Dialog::WrongAnswer:
            return qobject_cast<TForm3*>(&shown) != nullptr;
        case Dialog::Open:
            return qobject_cast<OpenTestDialog*>(&shown) != nullptr;
    }
    return false;
}

QStringList Offered(const QWidget& window) {
    return X11Properties::Atoms(window, "_NET_WM_ALLOWED_ACTIONS");
}

// What the window manager offers, once it has taken the window on.
QStringList OfferedOnceManaged(const QWidget& window) {
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !Offered(window).isEmpty(); }, 10000));
    return Offered(window);
}

// The share of the dialog's pixels that the screen shows as the dialog draws them.
double ShownAsDrawn(QWidget& dialog) {
    const QImage drawn = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = X11Properties::ScreenPosition(dialog);
    const QImage shown = dialog.screen()
                             ->grabWindow(0, at.x(), at.y(), dialog.width(), dialog.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != drawn.size() || drawn.isNull()) return 0;
    qint64 same = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) same += shown.pixel(x, y) == drawn.pixel(x, y);
    }
    return static_cast<double>(same) / (static_cast<double>(drawn.width()) * drawn.height());
}

class DialogFrameTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(X11Properties::Available()) << "these tests look at an X11 display";
        Create();
    }

    // Opens the dialog as a user does, over the main window, and closes it after check.
    void OnDialog(Dialog dialog, const std::function<void(QWidget&)>& check) {
        driver.Then([dialog, &check](QWidget& shown) {
            EXPECT_TRUE(IsThe(dialog, shown)) << shown.windowTitle().toStdString();
            check(shown);
            static_cast<QDialog&>(shown).done(QDialog::Rejected);
        });
        switch (dialog) {
            case Dialog::About:
                Press(AboutButton());
                break;
            case Dialog::WrongAnswer:
                LoadTest(kTwoQuestions);
                Press(NextButton());  // nothing picked
                break;
            case Dialog::Open:
                Press(NewTestButton());
                break;
        }
    }
};

TEST_F(DialogFrameTest, TheFixedDialogsCanBeMovedAndClosedOnly) {
    // Openbox offers to minimise any dialog whatever it asks: it leaves the Motif hints'
    // minimise and maximise bits unread on purpose.
    const bool minimiseAlwaysOffered = X11Properties::WindowManager() == u"Openbox";
    for (const Dialog dialog : {Dialog::About, Dialog::WrongAnswer}) {
        SCOPED_TRACE(NameOf(dialog));
        QStringList offered;
        std::vector<std::uint32_t> asked;
        OnDialog(dialog, [&](QWidget& shown) {
            offered = OfferedOnceManaged(shown);
            asked = X11Properties::Cardinals(shown, "_MOTIF_WM_HINTS");
        });
        ASSERT_EQ(asked.size(), 5U);
        EXPECT_EQ(asked[1] & kResizeMinimiseMaximise, 0U) << "functions " << asked[1];
        EXPECT_EQ(asked[2] & kHandlesMinimiseMaximiseBoxes, 0U) << "decorations " << asked[2];
        const std::string all = offered.join(u' ').toStdString();
        EXPECT_TRUE(offered.contains(u"_NET_WM_ACTION_MOVE")) << all;
        EXPECT_TRUE(offered.contains(u"_NET_WM_ACTION_CLOSE")) << all;
        EXPECT_FALSE(offered.contains(u"_NET_WM_ACTION_RESIZE")) << all;
        EXPECT_FALSE(offered.contains(u"_NET_WM_ACTION_MAXIMIZE_HORZ")) << all;
        EXPECT_FALSE(offered.contains(u"_NET_WM_ACTION_MAXIMIZE_VERT")) << all;
        if (!minimiseAlwaysOffered) {
            EXPECT_FALSE(offered.contains(u"_NET_WM_ACTION_MINIMIZE")) << all;
        }
    }
}

TEST_F(DialogFrameTest, TheMainWindowKeepsEveryAction) {
    const QStringList offered = OfferedOnceManaged(*form);
    for (const char16_t* action : {u"_NET_WM_ACTION_MOVE", u"_NET_WM_ACTION_RESIZE",
                                   u"_NET_WM_ACTION_MINIMIZE", u"_NET_WM_ACTION_MAXIMIZE_HORZ",
                                   u"_NET_WM_ACTION_MAXIMIZE_VERT", u"_NET_WM_ACTION_CLOSE"}) {
        EXPECT_TRUE(offered.contains(QStringView(action)))
            << QStringView(action).toString().toStdString();
    }
}

// Each dialog shows over the main window on its first showing, as it draws itself.
TEST_F(DialogFrameTest, EachDialogIsOnScreenAtItsFirstShowing) {
    for (const Dialog dialog : {Dialog::Open, Dialog::About, Dialog::WrongAnswer}) {
        SCOPED_TRACE(NameOf(dialog));
        OnDialog(dialog, [](QWidget& shown) {
            // The text caret of a focused box may blink between the two pictures.
            double same = 0;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    same = ShownAsDrawn(shown);
                    return same > 0.99;
                },
                5000))
                << "shown as drawn: " << same;
        });
    }
}

}  // namespace
}  // namespace vorpex::ui::testing
