// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout, sizes, pictures and what screen readers get.
#include <QAccessible>
#include <QFontMetrics>
#include <QTest>

#include "tests/ui/MainWindowFixture.h"
#include "ui/Picture.h"
#include "ui/PictureButton.h"

namespace vorpex::ui::testing {
namespace {

// Checks the main window's geometry at its default, enlarged and minimum sizes, then text fit,
// built-in pictures and accessible names. The tests call Create first, because the helpers measure
// the live form. InWindow brings controls with different parents into one coordinate system, and
// ExpectBandsHold writes the expected bands in terms of the form's current width and height, so
// the same check serves after a resize.
class LayoutTest : public MainWindowTest {
  protected:
    // pos() is relative to a control's own parent, so mapTo is used to walk up to the form. It
    // needs the form to be an ancestor of the control.
    QRect InWindow(const QWidget& control) {
        return QRect(control.mapTo(form.get(), QPoint(0, 0)), control.size());
    }
    // The bands must tile the window without gaps: 100 + 2 + (height - 161) + 2 + 57 = height.
    // Only Notebook1 takes up a change of height.
    void ExpectBandsHold() {
        const int width = form->width(), height = form->height();
        EXPECT_EQ(InWindow(Control<QWidget>("Panel2")), QRect(0, 0, width, 100));
        EXPECT_EQ(InWindow(Control<QWidget>("Bevel1")), QRect(0, 100, width, 2));
        EXPECT_EQ(InWindow(Control<QWidget>("Notebook1")), QRect(0, 102, width, height - 161));
        EXPECT_EQ(InWindow(Control<QWidget>("Bevel2")), QRect(0, height - 59, width, 2));
        EXPECT_EQ(InWindow(Control<QWidget>("Panel1")), QRect(0, height - 57, width, 57));
        // Held to the right and bottom edges: 113 - 105 leaves 8 pixels on the right, and height -
        // 42 is 15 pixels below the top of Panel1.
        EXPECT_EQ(InWindow(NextButton()), QRect(width - 113, height - 42, 105, 25));
        // The answers list fills its page inside an 8-pixel border.
        EXPECT_EQ(InWindow(Answers()), QRect(8, 110, width - 16, height - 177));
    }
};

TEST_F(LayoutTest, DefaultSizePlacesEveryControl) {
    Create();
    EXPECT_EQ(form->OuterSize(), QSize(552, 475));
    ExpectBandsHold();
    // The top of Panel1, as in ExpectBandsHold. The bottom buttons sit 15 pixels below it.
    const int bar = form->height() - 57;
    EXPECT_EQ(InWindow(AboutButton()), QRect(17, bar + 15, 105, 25));
    EXPECT_EQ(InWindow(NewTestButton()), QRect(137, bar + 15, 105, 25));
    EXPECT_EQ(InWindow(Control<QWidget>("Image3")), QRect(13, 73, 76, 17));
    EXPECT_EQ(InWindow(Control<QWidget>("Image1")), QRect(5, 5, 92, 90));
    // Starts where Image1 ends, 5 + 92 = 97, and stops 5 pixels short of the right edge: 97 +
    // width - 102 = width - 5.
    EXPECT_EQ(InWindow(Control<QWidget>("Qsten")), QRect(97, 5, form->width() - 102, 90));
    const char* captions[] = {"Label1", "Label2", "Label3", "Label4"};
    const char* values[] = {"LabelCount", "LabelOtvet", "LabelError", "Ocenka"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 32 pixels apart, at y 40, 72, 104 and 136. These positions are relative to the
        // parent, not to the window as InWindow would give them.
        EXPECT_EQ(Control<QLabel>(captions[i]).pos(), QPoint(32, 40 + 32 * i));
        EXPECT_EQ(Control<QLabel>(values[i]).pos(), QPoint(209, 40 + 32 * i));
    }
}

TEST_F(LayoutTest, TheResultsPageShowsEveryCaptionAndValueWhole) {
    // With "/not" a wrong answer opens no dialog, so two presses with nothing picked walk straight
    // through both questions to the results.
    Create("/not");
    LoadTest(kTwoQuestions);
    Press(NextButton());
    Press(NextButton());
    ASSERT_EQ(Page(), 1);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "LabelCount", "LabelOtvet",
                             "LabelError", "Ocenka"}) {
        SCOPED_TRACE(name);
        const auto& label = Control<QLabel>(name);
        // Measured in the label's own font, so the check follows whatever font the platform
        // supplies instead of fixed pixel sizes.
        const QSize text = label.fontMetrics().size(0, label.text());
        EXPECT_GE(label.width(), text.width());
        EXPECT_GE(label.height(), text.height());
        EXPECT_LE(label.width(), text.width() + 4);  // and no wider: the values sit beside
    }
}

TEST_F(LayoutTest, TheLongestProgressLineIsReadableAndClearOfTheButtons) {
    Create();
    LoadTest(kTwoQuestions);
    auto& status = Control<QLabel>("Status");
    // A worst case with four-digit numbers. It is only measured, never shown: the loaded test has
    // two questions.
    const QString longest = QStringLiteral("Текущий результат: вопрос 1000 из 1000, ответов 1000");
    const QFontMetrics metrics(status.font());
    const QRect line = InWindow(status);
    EXPECT_GE(line.width(), metrics.horizontalAdvance(longest));
    EXPECT_GE(line.height(), metrics.height());
    EXPECT_TRUE(form->rect().contains(line));
    for (QWidget* button :
         std::initializer_list<QWidget*>{&AboutButton(), &NewTestButton(), &NextButton()}) {
        EXPECT_FALSE(line.intersects(InWindow(*button))) << button->objectName().toStdString();
    }
    // Air between it and the buttons above it, and the window's edge below it.
    EXPECT_GE(line.top() - InWindow(AboutButton()).bottom() - 1, 2);
    // QRect::bottom() is the last row inside the rectangle, so the extra 1 makes this a count of
    // the free rows below the line.
    EXPECT_GE(form->height() - 1 - line.bottom(), 2);
    // Nothing lies over it.
    EXPECT_EQ(form->childAt(line.center()), &status);
    // Probes 2 pixels before the end of the longest text, because a control could cover the tail
    // of the line while its centre stays clear.
    EXPECT_EQ(form->childAt(line.topLeft() + QPoint(metrics.horizontalAdvance(longest) - 2, 2)),
              &status);
}

TEST_F(LayoutTest, ResizingGrowsTheMiddleAndKeepsTheBands) {
    Create();
    form->SetOuterSize(QSize(800, 640));
    EXPECT_EQ(form->OuterSize(), QSize(800, 640));
    EXPECT_EQ(form->frameGeometry().size(), QSize(800, 640));
    ExpectBandsHold();
}

TEST_F(LayoutTest, TheWindowNeverGetsSmallerThan500By475) {
    Create();
    form->SetOuterSize(QSize(300, 200));
    // Both directions are clamped separately: 300 becomes 500 and 200 becomes 475.
    EXPECT_EQ(form->OuterSize(), QSize(500, 475));
    // QWidget::resize sets the size without the frame and bypasses SetOuterSize, so the minimum
    // has to hold on this path as well.
    form->resize(100, 100);  // as a user dragging the frame
    EXPECT_EQ(form->OuterSize(), QSize(500, 475));
    ExpectBandsHold();
}

TEST_F(LayoutTest, AMaximisedWindowReportsItsNormalSize) {
    Create();
    form->SetOuterSize(QSize(600, 500));
    form->Maximise();
    // Lets the event loop run so that the change of window state can arrive before it is checked.
    QTest::qWait(20);
    EXPECT_TRUE(form->IsMaximised());
    EXPECT_EQ(form->OuterSize(), QSize(600, 500));
}

TEST_F(LayoutTest, PicturesAreBuiltIn) {
    Create();
    // The picture's own size, which differs from the 92 by 90 control that holds it.
    EXPECT_EQ(Control<Picture>("Image1").PictureSize(), QSize(55, 55));
    EXPECT_EQ(Control<PictureButton>("Image3").sizeHint(), QSize(76, 17));
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(LayoutTest, ScreenReadersGetTheVisibleTexts) {
    Create();
    LoadTest(QStringLiteral("&Сколько будет 2+2?\r\n4+\r\n5"));
    // A control without an accessible interface yields an empty name, so the expectation fails
    // with a readable mismatch instead of a null dereference.
    auto name = [](QWidget& control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
    };
    // The question was loaded with a leading "&", which must not reach the spoken name.
    EXPECT_EQ(name(Control<QWidget>("Qsten")), QStringLiteral("Сколько будет 2+2?"));
    EXPECT_EQ(name(AboutButton()), QStringLiteral("О программе..."));
    EXPECT_EQ(name(NewTestButton()), QStringLiteral("Новый тест"));
    EXPECT_EQ(name(NextButton()), QStringLiteral("Следующий >>"));
    EXPECT_EQ(name(Control<QWidget>("Label1")), QStringLiteral("Всего вопросов:"));
    EXPECT_FALSE(name(Control<QWidget>("Image3")).isEmpty());
}

}  // namespace
}  // namespace vorpex::ui::testing
