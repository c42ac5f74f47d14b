// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTest>

#include "tests/ui/MainWindowFixture.h"
#include "ui/BuildSettings.h"
#include "ui/LinkLabel.h"
#include "ui/Unit2.h"

namespace vorpex::ui::testing {
namespace {

// Checks the About dialog on its own and as opened from the main window. The fixture builds the
// dialog with a recording link opener, so a test reads the addresses it would have opened from the
// recorder's list. Pointer movement is sent straight to a label as events, which makes hovering
// independent of where the real pointer is. Tests on the main window fixture call Create() first
// and give the driver its steps before they press the button that opens the dialog.
class AboutTest : public ::testing::Test {
  protected:
    // Shown, which builds its contents.
    void SetUp() override { about.show(); }
    QApplication& app = App();  // before any widget
    RecordingLinks links;
    // Members are built in order of declaration, so the recorder exists before the form's
    // constructor takes it and is destroyed after the form.
    TForm2 about{links};

    QLabel& Label(const char* name) { return Find<QLabel>(about, name); }
    static void MoveOver(QWidget& label) {
        // The event carries the same point twice, local to the label and on the screen. It has no
        // button pressed, so it is a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), label.mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &move);
    }
    static void Leave(QWidget& label) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
    }
    // The order is Label6, Label7, Label8, and the expected lists in the tests below follow it:
    // {false, false, true} means that Label8 alone is underlined.
    std::vector<bool> Underlined() {
        return {Label("Label6").font().underline(), Label("Label7").font().underline(),
                Label("Label8").font().underline()};
    }
};

using DialogContentsTest = MainWindowTest;

// Their controls cost start-up time that the first screen does not need: both dialogs
// exist from the start, but build their controls only when first shown or filled.
TEST_F(DialogContentsTest, WaitUntilTheDialogIsFirstNeeded) {
    Create();  // the main window shown polishes both dialogs with it
    EXPECT_TRUE(about->findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(wrong->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(about->size(), QSize(392, 185));
    EXPECT_EQ(wrong->size(), QSize(416, 202));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("О программе..."));
    EXPECT_EQ(wrong->windowTitle(), QStringLiteral("Ошибка выбора!"));

    about->show();
    EXPECT_EQ(about->findChildren<QLabel*>().size(), 7);
    EXPECT_EQ(about->focusWidget(), &Find<QWidget>(*about, "Label8"));
    // The second dialog is not shown here: asking for its list is enough to have the controls
    // built, which the next lines then find by name.
    HtmlListBox& list = wrong->List();
    EXPECT_EQ(&list, &Find<HtmlListBox>(*wrong, "ListBox1"));
    EXPECT_EQ(wrong->focusWidget(), &Find<QWidget>(*wrong, "Button1"));
}

TEST_F(AboutTest, ShowsTheProgramAndItsMaker) {
    EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе..."));
    EXPECT_EQ(about.size(), QSize(392, 185));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());  // a fixed frame
    struct Case {
        const char* name;
        QString text;
        QPoint position;
        int pixelSize;
    };
    const Case cases[] = {
        {"Label1", QStringLiteral("Vorpex! v. 2.6"), {23, 19}, 19},
        {"Label3",
         QStringLiteral("Универсальный обучающий комплекс для различного и личного тестирования!"),
         {24, 48},
         11},
        {"Label4", QStringLiteral("Разработчик:"), {24, 88}, 13},
        {"Label6", QString::fromUtf8(build::kMakerName), {122, 88}, 13},
        {"Label5", QStringLiteral("Тех поддержка:"), {24, 110}, 13},
        {"Label7", QString::fromUtf8(build::kSupportEmail), {138, 110}, 13},
        {"Label8", QStringLiteral("Закрыть"), {312, 152}, 13},
    };
    // The expected positions count from inside the panel's frame. With a frame 2 pixels wide, for
    // example, Label1 at (23, 19) would have its pos() at (25, 21).
    const QPoint inside = Find<QFrame>(about, "Panel1").contentsRect().topLeft();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel& label = Label(c.name);
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.pos() - inside, c.position);
        EXPECT_EQ(label.font().pixelSize(), c.pixelSize);
        EXPECT_TRUE(QRect(QPoint(), about.size()).contains(label.geometry()));
    }
    EXPECT_EQ(Label("Label3").size(), QSize(281, 33));
    EXPECT_TRUE(Label("Label3").wordWrap());
}

TEST_F(AboutTest, TheLinksOpenTheMakersPageAndAMailToSupport) {
    about.show();
    QTest::mouseClick(&Label("Label6"), Qt::LeftButton);
    QTest::mouseClick(&Label("Label7"), Qt::LeftButton);
    Label("Label7").setFocus();
    QTest::keyClick(&Label("Label7"), Qt::Key_Space);  // the keyboard reaches them too
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(build::kSupportEmail);
    // The recorder keeps the order: the page from the first click, then the mail address twice,
    // once for the click and once for the Space key.
    EXPECT_EQ(links.opened,
              (std::vector<QString>{QString::fromUtf8(build::kMakerUrl), mail, mail}));
    EXPECT_EQ(Label("Label7").accessibleName(), QString::fromUtf8(build::kSupportEmail));
}

TEST_F(AboutTest, APointerOverALinkUnderlinesOnlyThatLinkUntilItLeaves) {
    about.show();
    MoveOver(Label("Label8"));
    EXPECT_EQ(Underlined(), (std::vector<bool>{false, false, true}));
    Leave(Label("Label8"));
    EXPECT_EQ(Underlined(), (std::vector<bool>{false, false, false}));
    MoveOver(Label("Label6"));
    EXPECT_EQ(Underlined(), (std::vector<bool>{true, false, false}));
}

TEST_F(AboutTest, ItReopensWithNoLinkUnderlined) {
    about.show();
    MoveOver(Label("Label7"));
    // No Leave event is sent by this test between the hover and the closing click, so the
    // underline has to be gone by the dialog's own doing when it shows again.
    QTest::mouseClick(&Label("Label8"), Qt::LeftButton);  // closed under the pointer
    EXPECT_FALSE(about.isVisible());
    about.show();
    EXPECT_EQ(Underlined(), (std::vector<bool>{false, false, false}));
}

using AboutFromMainWindowTest = MainWindowTest;

TEST_F(AboutFromMainWindowTest, NeitherEnterNorEscClosesItAndItReopensWhereItWasLeft) {
    Create();
    // The driver's steps fill these locals while a dialog is open. They are compared only after
    // both presses, so one failed check cannot leave a dialog waiting.
    QPoint firstCentre, second;
    bool stayedOpen = false;
    QString firstFocus;
    driver
        .Then([&](QWidget& dialog) {
            firstCentre = dialog.frameGeometry().center();
            (void)QTest::qWaitForWindowActive(&dialog);
            firstFocus =
                dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : QString();
            // The keys go to the widget that has the focus, as a user's would. That is Label8, the
            // closing link, so Enter must not act as a click on it.
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(QApplication::focusWidget(), key);
            }
            stayedOpen = dialog.isVisible();
            dialog.move(20, 30);
            QTest::mouseClick(&Find<LinkLabel>(dialog, "Label8"), Qt::LeftButton);
        })
        .Then([&](QWidget& dialog) {
            second = dialog.pos();
            dialog.close();  // the close box
        });
    Press(AboutButton());
    Press(AboutButton());

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(firstFocus, QStringLiteral("Label8"));
    // Label8 is a link label too, but neither the keys nor the click that closes the dialog may
    // reach the link opener.
    EXPECT_TRUE(links.opened.empty());
    // Centres are whole pixels, so centring a window of odd size over one of even size can be off
    // by one.
    EXPECT_LE((firstCentre - form->frameGeometry().center()).manhattanLength(), 1);
    EXPECT_EQ(second, QPoint(20, 30));
}

}  // namespace
}  // namespace vorpex::ui::testing
