// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/RecordingLinks.h"
#include "ui/htmllist/HtmlListBox.h"
#include "ui/htmllist/HtmlListDocument.h"
#include "ui/htmllist/HtmlListResources.h"

namespace vorpex::ui {
namespace {

using vorpex::testing::RecordingLinks;

// Every test of the program draws, so the application is there before the first.
class WithApplication : public ::testing::Environment {
  public:
    // Google Test calls this once, after main has started and before the first test runs.
    void SetUp() override { vorpex::testing::App(); }
};

// The initializer registers the environment before main begins. Google Test takes ownership of the
// object, so it must not be deleted here.
[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new WithApplication);

// The size is set in pixels, so it does not change with the screen's resolution.
QFont ListFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    return font;
}

// One text line of the list's font, as the rows lay it out.
int LineHeight() {
    // Measured through the same document class that the rows use, so the expected heights follow
    // whatever font the machine supplies. The width of 1000 keeps the single letter from wrapping,
    // and a fractional height is rounded up to whole pixels.
    return static_cast<int>(
        std::ceil(HtmlListDocument(QStringLiteral("x"), ListFont(), 1000).size().height()));
}

// QRect's bottom() and right() are the last row and column inside the area, hence the <=. The
// colour must match exactly, so the blended pixels at the edge of a smoothed letter do not count.
bool HasPixel(const QImage& image, const QRect& area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

// True as soon as one pixel differs from the colour. An empty area gives false, so a check that
// nothing was drawn means something only for a row that has a size.
bool HasOtherPixel(const QImage& image, const QRect& area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != colour) return true;
        }
    }
    return false;
}

// Holds one list at a time, together with the recorder that takes the links it opens. The row and
// size helpers read that current list, so MakeList must come before them, and a test that builds
// its own lists cannot use them for those.
class HtmlListBoxTest : public ::testing::Test {
  protected:
    // A list of the given outer size, shown, with the windows' font.
    HtmlListBox& MakeList(int width, int height) {
        // Replaces the list of an earlier call, whose reference is dangling from here on.
        list_ = std::make_unique<HtmlListBox>(opener_);
        // Font and size are set before any item is added, because a row keeps the height it was
        // measured with.
        list_->setFont(ListFont());
        list_->resize(width, height);
        list_->show();
        // EXPECT and not ASSERT: the fatal form returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list_.get()));
        return *list_;
    }

    QPoint RowCentre(int row) const { return list_->visualRect(list_->IndexOf(row)).center(); }
    // A point inside the first word of a row's text.
    QPoint RowStart(int row) const {
        const QRect rect = list_->visualRect(list_->IndexOf(row));
        return rect.topLeft() + QPoint(6, 2 + LineHeight() / 2);
    }

    // The outer size less the frame on both sides. A scroll bar is not subtracted here.
    int InnerHeight() const { return list_->height() - 2 * list_->frameWidth(); }
    int InnerWidth() const { return list_->width() - 2 * list_->frameWidth(); }

    // Declared before the list, so it is destroyed after it.
    RecordingLinks opener_;
    std::unique_ptr<HtmlListBox> list_;
};

// --- what is shown -----------------------------------------------------------------------

TEST_F(HtmlListBoxTest, PlainItemsKeepEveryCharacterAsWritten) {
    // Runs of spaces, spaces at the ends, quotes and a lone > are what an HTML reader would
    // collapse or alter. The empty item must come back empty.
    const QStringList items = {
        QStringLiteral("a     b"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("Ответ  номер 1"),
        QStringLiteral("x > y; \"q\" 'z' / \\ +"),
        QString(),
    };
    HtmlListBox& list = MakeList(300, 200);
    for (const QString& item : items) list.AddItem(item);
    ASSERT_EQ(list.Count(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].toStdString());
        EXPECT_EQ(list.Item(i), items[i]);
        EXPECT_EQ(list.PlainText(i), items[i]);
        // The raw text is compared because toPlainText() turns no-break spaces into ordinary ones
        // and would hide such a replacement.
        EXPECT_EQ(HtmlListDocument(items[i], ListFont(), 1000).toRawText(), items[i]);
    }
}

TEST(HtmlListDocumentTest, RunsOfSpacesInPlainTextTakeRoomWhenLaidOut) {
    const QFont font = ListFont();
    const qreal one = HtmlListDocument(QStringLiteral("a b"), font, 1000).idealWidth();
    const qreal many = HtmlListDocument(QStringLiteral("a          b"), font, 1000).idealWidth();
    // A collapsed run would make both widths equal. The bound is only five spaces more, fewer than
    // the run really adds, so rounding and kerning cannot decide the result.
    EXPECT_GT(many, one + 5 * QFontMetricsF(font).horizontalAdvance(u' '));
}

TEST_F(HtmlListBoxTest, MarkupIsRenderedAndKeptAsAdded) {
    struct Case {
        QString markup;
        QString plain;
    };
    // The second text is what the markup reads as: tags vanish, entities become their characters
    // and a line break becomes a newline.
    const std::vector<Case> cases = {
        {QStringLiteral("<b>x</b>"), QStringLiteral("x")},
        {QStringLiteral("Tom &amp; Jerry"), QStringLiteral("Tom & Jerry")},
        {QStringLiteral("&lt;tag&gt;"), QStringLiteral("<tag>")},
        {QStringLiteral("<i>курсив</i> и <font color=\"red\">цвет</font>"),
         QStringLiteral("курсив и цвет")},
        {QStringLiteral("one<br>two"), QStringLiteral("one\ntwo")},
        {QStringLiteral("see <a href=\"https://example.org\">this</a>"),
         QStringLiteral("see this")},
    };
    HtmlListBox& list = MakeList(300, 200);
    for (const Case& c : cases) list.AddItem(c.markup);
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        SCOPED_TRACE(cases[i].markup.toStdString());
        // The item is handed back with its markup untouched; only the plain text is derived from
        // it.
        EXPECT_EQ(list.Item(i), cases[i].markup);
        EXPECT_EQ(list.PlainText(i), cases[i].plain);
    }

    HtmlListDocument bold(QStringLiteral("<b>x</b>"), ListFont(), 1000);
    // The first fragment of the first block, which is the x itself: its format shows that the tag
    // was applied and not merely removed.
    EXPECT_EQ(bold.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    // "<br>" makes a second line.
    EXPECT_EQ(list.RowHeight(4), 2 * LineHeight() + 4);
}

// --- row heights -------------------------------------------------------------------------

TEST_F(HtmlListBoxTest, RowIsItsTextPlusFourWrappingAtSpaces) {
    HtmlListBox& list = MakeList(200, 400);
    list.AddItem(QStringLiteral("short"));
    list.AddItem(QString());
    list.AddItem(QStringLiteral("word ").repeated(40));
    list.AddItem(QStringLiteral("W").repeated(100));  // no space: one line, never cut short

    EXPECT_EQ(list.RowHeight(0), LineHeight() + 4);
    // An empty item still takes a full line, so it can be seen and clicked.
    EXPECT_EQ(list.RowHeight(1), LineHeight() + 4);
    const int wrapped = list.RowHeight(2) - 4;
    EXPECT_GT(wrapped, 3 * LineHeight());
    // The wrapped text is a whole number of lines high, with nothing added between them.
    EXPECT_EQ(wrapped % LineHeight(), 0);
    EXPECT_EQ(list.RowHeight(3), LineHeight() + 4);

    // The view lays its rows out at the measured heights.
    for (int row = 0; row < list.Count(); ++row) {
        EXPECT_EQ(list.visualRect(list.IndexOf(row)).height(), list.RowHeight(row));
    }
}

TEST_F(HtmlListBoxTest, TallTextIsCountedAtMost251PixelsAndTheInnerHeight) {
    const QString huge = QStringLiteral("слово ").repeated(600);
    HtmlListBox& tall = MakeList(300, 700);
    tall.AddItem(huge);
    // The list is 700 pixels high, so its inner height is the larger limit and the 251 decides:
    // 251 + 4 = 255.
    EXPECT_EQ(tall.RowHeight(0), 251 + 4);

    HtmlListBox& small = MakeList(388, 89);  // the wrong-answer dialog's list
    small.AddItem(huge);
    // Here the inner height is the smaller limit. With a frame 2 pixels wide, for example, it
    // would be 89 - 4 = 85, and the row 89.
    EXPECT_EQ(small.RowHeight(0), InnerHeight() + 4);
}

TEST_F(HtmlListBoxTest, ScrollBarWidthNarrowsWrappingOnceSixteenPerItemExceedsTheHeight) {
    // Two words that fit beside each other only when 4 px are kept free, not a scroll bar.
    const QString text = QStringLiteral("Первый второй");
    const QFont font = ListFont();
    // The width of the text when it is not wrapped, rounded up so that the list made from it is
    // not a fraction too narrow.
    const int textWidth =
        static_cast<int>(std::ceil(HtmlListDocument(text, font, -1).idealWidth()));
    HtmlListBox& list = MakeList(100, 100);
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    // The inner width set below is the text plus 5 pixels. Only a scroll bar wider than 5 takes
    // away enough to force a wrap, so with a narrower one the test would prove nothing.
    ASSERT_GT(scrollBar, 5);
    // Frame on both sides, the 4 pixels kept free, and 1 to spare: the two words just fit on one
    // line.
    list.resize(textWidth + 4 + 2 * list.frameWidth() + 1, 100);

    for (int i = 0; i < 7; ++i) list.AddItem(text);
    // 6 x 16 = 96 is not greater than 100; 7 x 16 = 112 is.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list.RowHeight(i), LineHeight() + 4) << i;
    // The seventh item is the first to be measured with the scroll bar taken off, and wraps. The
    // rows before it were checked after it was added, so they are not measured again.
    EXPECT_EQ(list.RowHeight(6), 2 * LineHeight() + 4);
    EXPECT_LT(InnerWidth() - scrollBar, textWidth);
}

TEST_F(HtmlListBoxTest, RowsKeepTheirMeasuredHeightWhenTheListResizes) {
    HtmlListBox& list = MakeList(150, 300);
    list.AddItem(QStringLiteral("word ").repeated(30));
    const int measured = list.RowHeight(0);
    list.resize(600, 300);
    // Lets the view handle the resize before the height is read again; otherwise a late new layout
    // would go unnoticed.
    QApplication::processEvents();
    EXPECT_EQ(list.RowHeight(0), measured);
    EXPECT_EQ(list.visualRect(list.IndexOf(0)).height(), measured);

    // Clear starts afresh: the next item is measured at the new width.
    list.Clear();
    list.AddItem(QStringLiteral("word ").repeated(30));
    // At 600 pixels the same words need fewer lines than at 150.
    EXPECT_LT(list.RowHeight(0), measured);
}

TEST_F(HtmlListBoxTest, PlainRowsAreDrawnAsTheyWereMeasured) {
    // A plain row is laid out again only when it is first drawn: by then the list may be
    // wider and its font another, yet the row must show what was measured. The same words
    // in markup keep the text they were laid out with, so they show what to expect.
    const QString answer = QStringLiteral("слово ").repeated(12);
    // The first list holds the words as markup and is the model; the second holds them plain and
    // is the one that gets changed.
    std::vector<std::unique_ptr<HtmlListBox>> lists;
    for (const QString& item : {QStringLiteral("<span>%1</span>").arg(answer), answer}) {
        auto list = std::make_unique<HtmlListBox>(opener_);
        list->setFont(ListFont());
        list->resize(150, 200);
        list->show();
        // ASSERT is possible here because a test body returns nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        list->AddItem(item);
        // Without the focus neither list draws a focus frame, which would otherwise make the two
        // images differ.
        list->clearFocus();
        lists.push_back(std::move(list));
    }
    HtmlListBox& changed = *lists[1];
    // The width and the font change after the item was measured but before the row is painted,
    // since no events are handled in between.
    changed.resize(400, 200);
    QFont larger = ListFont();
    larger.setPixelSize(19);
    changed.setFont(larger);
    QApplication::processEvents();

    const QRect row = lists[0]->visualRect(lists[0]->IndexOf(0));
    // Makes sure that the text wraps. On a single line, a new layout at the greater width could
    // look the same as the old one.
    ASSERT_GT(row.height(), 2 * LineHeight());
    EXPECT_EQ(changed.visualRect(changed.IndexOf(0)).height(), row.height());
    // The same rectangle is taken from both lists, so the images are equal only if the line
    // breaks, the font and the position all match.
    EXPECT_EQ(changed.viewport()->grab(row).toImage(), lists[0]->viewport()->grab(row).toImage());
}

TEST_F(HtmlListBoxTest, ItemsAddedBeforeTheWindowFirstShowsAreMeasuredAtTheListsSize) {
    // As in the main window: the list sits in a panel, and the default test is loaded
    // before the window shows, when layouts have not sized anything yet.
    QWidget window;
    // The window is on the stack and owns the panel and the list once the layouts have taken them
    // in, so nothing needs deleting.
    auto* outer = new QVBoxLayout(&window);
    auto* panel = new QWidget;
    outer->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    auto* list = new HtmlListBox(opener_);
    list->setFont(ListFont());
    inner->addWidget(list);
    window.resize(500, 300);
    const QString answer = QStringLiteral("word ").repeated(25);
    // Added while the window is still hidden, so the list does not yet have the size that the
    // layouts will give it.
    list->AddItem(answer);
    list->AddItem(QStringLiteral("second"));
    list->SetCurrentRow(1);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    list->AddItem(answer);
    // Rows 0 and 2 hold the same text, one added before the window was shown and one after. Equal
    // heights mean that the early row was measured for the final width.
    EXPECT_EQ(list->RowHeight(0), list->RowHeight(2));
    EXPECT_EQ(list->Item(0), answer);
    EXPECT_EQ(list->Count(), 3);
    // Measuring the early rows for the new size must not lose the selection made before the window
    // was shown.
    EXPECT_EQ(list->CurrentRow(), 1);
}

// --- selection and keyboard --------------------------------------------------------------

TEST_F(HtmlListBoxTest, SelectionIsSingleAndFollowsClicks) {
    HtmlListBox& list = MakeList(300, 200);
    for (const char* text : {"один", "два", "три"}) list.AddItem(QString::fromUtf8(text));
    // -1 stands for no selection, and adding items does not create one.
    EXPECT_EQ(list.CurrentRow(), -1);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(1));
    EXPECT_EQ(list.CurrentRow(), 1);
    EXPECT_TRUE(list.Selected(1));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(2));
    EXPECT_EQ(list.CurrentRow(), 2);
    EXPECT_FALSE(list.Selected(1));
    EXPECT_TRUE(list.Selected(2));

    // Neither Ctrl+click, a click below the items nor another button drops the pick.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(2));
    EXPECT_EQ(list.CurrentRow(), 2);
    // Three short rows do not fill 200 pixels, so a point 3 pixels above the bottom edge is below
    // the last of them.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(10, list.viewport()->height() - 3));
    EXPECT_EQ(list.CurrentRow(), 2);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, RowCentre(0));
    EXPECT_EQ(list.CurrentRow(), 2);

    list.SetCurrentRow(0);
    EXPECT_EQ(list.CurrentRow(), 0);
    EXPECT_FALSE(list.Selected(2));
    // Setting -1 takes the selection away, which no click above could do.
    list.SetCurrentRow(-1);
    EXPECT_EQ(list.CurrentRow(), -1);
    list.SetCurrentRow(1);
    list.Clear();
    EXPECT_EQ(list.CurrentRow(), -1);
    // Row 1 no longer exists after Clear, and asking about it must simply give false.
    EXPECT_FALSE(list.Selected(1));
}

TEST_F(HtmlListBoxTest, KeysMoveTheSelection) {
    HtmlListBox& list = MakeList(300, 120);
    // Twenty rows do not fit in 120 pixels, so a page down stops well before the last one.
    for (int i = 0; i < 20; ++i) list.AddItem(QStringLiteral("answer %1").arg(i));
    list.SetCurrentRow(0);

    struct Step {
        Qt::Key key;
        int row;  // -2: somewhere past the first screenful
    };
    const std::vector<Step> steps = {
        {Qt::Key_Down, 1}, {Qt::Key_Down, 2},      {Qt::Key_Up, 1},     {Qt::Key_End, 19},
        {Qt::Key_Home, 0}, {Qt::Key_PageDown, -2}, {Qt::Key_PageUp, 0},
    };
    // The steps build on each other: the rows go 1, 2, 1, 19, 0, then a page down and back to 0.
    // Changing one step shifts what the later ones must expect.
    for (const Step& step : steps) {
        QTest::keyClick(&list, step.key);
        if (step.row == -2) {
            // How far a page goes depends on the font's height, so only a lower bound is checked.
            EXPECT_GT(list.CurrentRow(), 2) << step.key;
        } else {
            EXPECT_EQ(list.CurrentRow(), step.row) << step.key;
        }
        // The current row and the selected row must stay the same one after every key.
        EXPECT_TRUE(list.Selected(list.CurrentRow()));
    }
}

TEST_F(HtmlListBoxTest, KeyboardStartsOnTheFirstItemWithoutPickingIt) {
    HtmlListBox& list = MakeList(300, 120);
    // Clears and refills the list as for a new question, which has to remove both the selection
    // and the place of the keyboard.
    const auto fill = [&] {
        list.Clear();
        for (const char* text : {"один", "два", "три"}) list.AddItem(QString::fromUtf8(text));
    };
    fill();
    EXPECT_EQ(list.CurrentRow(), -1);
    // Space picks the item the keyboard is on. Row 0 as the result shows that it was there before
    // anything was selected.
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(list.CurrentRow(), 0);

    // Moves the selection to row 1, so the refill that follows has something to forget.
    QTest::keyClick(&list, Qt::Key_Down);
    fill();  // the next question's answers
    EXPECT_EQ(list.CurrentRow(), -1);
    QTest::keyClick(&list, Qt::Key_Down);
    // The keyboard starts on row 0 without selecting it, so one Down leads to row 1. A result of 2
    // would mean that the old position had survived the refill.
    EXPECT_EQ(list.CurrentRow(), 1);

    // Home and End pick the first and the last answer, also from the framed first item.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
        // Both keys start from a fresh list. For Home this matters most: the keyboard is already
        // on the first item, and the key must select it although it moves nowhere.
        fill();
        QTest::keyClick(&list, key);
        const int expected = key == Qt::Key_Home ? 0 : 2;
        EXPECT_EQ(list.CurrentRow(), expected) << key;
        EXPECT_TRUE(list.Selected(expected)) << key;
    }
}

TEST_F(HtmlListBoxTest, TakesFocusByTabAndClickWithoutPickingAnAnswer) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("before"));
    auto* list = new HtmlListBox(opener_);
    layout->addWidget(button);
    layout->addWidget(list);
    window.resize(300, 300);
    window.show();
    window.activateWindow();
    // A widget has the focus only in the active window, so the hasFocus() checks need this to
    // succeed first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list->AddItem(QStringLiteral("first"));
    list->AddItem(QStringLiteral("second"));
    button->setFocus();

    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_TRUE(list->hasFocus());
    // Arriving by Tab frames an item but picks none: no answer is still no answer.
    EXPECT_EQ(list->CurrentRow(), -1);
    EXPECT_FALSE(list->Selected(0));

    // Takes the focus away from the list again, so the click below has to bring it back by itself.
    button->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->IndexOf(1)).center());
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(list->CurrentRow(), 1);
}

// --- drawing -----------------------------------------------------------------------------

TEST_F(HtmlListBoxTest, SelectedRowIsDrawnInHighlightColoursAndTheFocusedOneFramed) {
    // Row 1 is markup and selected; row 2 is plain and not selected, for comparison. The upright
    // strokes in the text give full pixels of the text colour, which the exact match in HasPixel
    // needs.
    HtmlListBox& list = MakeList(300, 200);
    list.AddItem(QStringLiteral("||||| ЖЖЖЖ"));
    list.AddItem(QStringLiteral("<b>||||| ЖЖЖЖ</b>"));
    list.AddItem(QStringLiteral("||||| ЖЖЖЖ"));
    list.SetCurrentRow(1);
    // The first image is taken without the focus, so that it shows the selection with no frame
    // round it.
    list.clearFocus();
    QApplication::processEvents();
    const QPalette palette = list.palette();
    const QColor text = palette.color(QPalette::Text);
    const QColor highlightedText = palette.color(QPalette::HighlightedText);
    const auto rowRect = [&](int row) { return list.visualRect(list.IndexOf(row)); };
    // One pixel is cut from every side, because the focus frame runs along the row's edge.
    const QRect selected = rowRect(1).adjusted(1, 1, -1, -1);
    const QRect plain = rowRect(2).adjusted(1, 1, -1, -1);

    const QImage unfocused = list.viewport()->grab().toImage();
    // Near the right end and at half height there is no text, so this pixel shows the row's
    // background.
    EXPECT_EQ(unfocused.pixelColor(selected.right() - 2, selected.center().y()),
              palette.color(QPalette::Highlight));
    EXPECT_TRUE(HasPixel(unfocused, selected, highlightedText));
    EXPECT_FALSE(HasPixel(unfocused, selected, text));  // the markup's default colour too
    EXPECT_EQ(unfocused.pixelColor(plain.right() - 2, plain.center().y()),
              palette.color(QPalette::Base));
    EXPECT_TRUE(HasPixel(unfocused, plain, text));
    EXPECT_NE(unfocused.pixelColor(rowRect(1).topLeft()), QColor(Qt::gray));

    list.activateWindow();
    // The frame depends on the keyboard focus, which the list can have only while its window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    const QImage focused = list.viewport()->grab().toImage();
    // The grey frame runs round the row with the keyboard focus only.
    EXPECT_EQ(focused.pixelColor(rowRect(1).topLeft()), QColor(Qt::gray));
    // A point on the bottom edge as well: one grey corner alone would not show that the frame goes
    // round.
    EXPECT_EQ(focused.pixelColor(rowRect(1).bottomRight() - QPoint(20, 0)), QColor(Qt::gray));
    EXPECT_NE(focused.pixelColor(rowRect(2).topLeft()), QColor(Qt::gray));
}

// --- links -------------------------------------------------------------------------------

TEST_F(HtmlListBoxTest, ClickedLinksOpenOnlyForWebAndMailAddresses) {
    struct Case {
        QString target;
        bool opens;
    };
    // Upper case in the scheme is accepted. Text that merely contains mailto:, a relative name, a
    // fragment and an address without a scheme do not open.
    const std::vector<Case> cases = {
        {QStringLiteral("http://example.org/a?b=1"), true},
        {QStringLiteral("https://example.org"), true},
        {QStringLiteral("HTTPS://EXAMPLE.ORG"), true},
        {QStringLiteral("mailto:someone@example.org"), true},
        {QStringLiteral("file:///usr/bin/xterm"), false},
        {QStringLiteral("javascript:alert('mailto:')"), false},
        {QStringLiteral("javascript://%0aalert(1)"), false},
        {QStringLiteral("ftp://example.org/x"), false},
        {QStringLiteral("vorpex-app://run"), false},
        {QStringLiteral("answers.html"), false},
        {QStringLiteral("#top"), false},
        {QStringLiteral("www.example.org"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        opener_.opened.clear();
        // A new list for every case puts the link in row 1 each time, and clearing the recorder
        // keeps the cases apart.
        HtmlListBox& list = MakeList(300, 200);
        list.AddItem(QStringLiteral("plain row"));
        list.AddItem(
            QStringLiteral("<a href=\"%1\">link</a> and text").arg(c.target.toHtmlEscaped()));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowStart(1));
        EXPECT_EQ(list.CurrentRow(), 1);  // a link click picks its row as well
        if (c.opens) {
            // Fatal, because the next line reads the first entry.
            ASSERT_EQ(opener_.opened.size(), 1u);
            // The address arrives as it was written, including its upper case, and not in a
            // normalised form.
            EXPECT_EQ(opener_.opened[0], c.target);
        } else {
            EXPECT_TRUE(opener_.opened.empty());
        }
    }
}

// A test from anyone must not make the mail program attach the user's files.
TEST_F(HtmlListBoxTest, MailLinksOpenWithoutTheirAttachmentParameters) {
    struct Case {
        QString target, opened;
    };
    const QString to = QStringLiteral("mailto:someone@example.org");
    // A parameter is dropped when its name contains "attach" in any letter case, also when written
    // with percent codes, even doubly: %2561ttach becomes %61ttach and then attach. The same word
    // in a value stays. The question mark goes when no parameter is left, an empty parameter
    // between two & is kept, and a web address is not touched.
    const std::vector<Case> cases = {
        {to + "?attach=/home/user/.ssh/id_rsa", to},
        {to + "?subject=Hi&attachment=file:///etc/passwd&body=Text", to + "?subject=Hi&body=Text"},
        {to + "?ATTACH=a&Attachment=b&attachments=c&subject=x", to + "?subject=x"},
        {to + "?%61ttach=a&%41TTACHMENT=b&%2561ttach=c&cc=x@example.org", to + "?cc=x@example.org"},
        {to + "?x-attach=a&attach", to},
        {to + "?subject=Files%20attached&body=see+attach",
         to + "?subject=Files%20attached&body=see+attach"},
        {to + "?subject=a&&body=b", to + "?subject=a&&body=b"},
        {to, to},
        {QStringLiteral("https://example.org/?attach=1"),
         QStringLiteral("https://example.org/?attach=1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        opener_.opened.clear();
        HtmlListBox& list = MakeList(300, 200);
        list.AddItem(
            QStringLiteral("<a href=\"%1\">link</a> and text").arg(c.target.toHtmlEscaped()));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowStart(0));
        // The link must still open once; only the parameters are taken from it.
        ASSERT_EQ(opener_.opened.size(), 1u);
        EXPECT_EQ(opener_.opened[0], c.opened);
    }
}

TEST_F(HtmlListBoxTest, OnlyAClickOnTheLinkItselfOpensIt) {
    HtmlListBox& list = MakeList(300, 200);
    list.AddItem(QStringLiteral("<a href=\"https://example.org\">link</a>") +
                 QStringLiteral(" text").repeated(4));
    const QPoint onLink = RowStart(0);
    // Sixty pixels right of the row's centre, in the same row as the link but far beyond its
    // single word.
    const QPoint onText = RowCentre(0) + QPoint(60, 0);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onText);
    // Pressed on the link, let go elsewhere: no click on it.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, onLink);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, onText);
    EXPECT_TRUE(opener_.opened.empty());
    // A proper click on the same point opens the address, so the silence before was not due to a
    // missed or broken link.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onLink);
    EXPECT_EQ(opener_.opened.size(), 1u);
}

TEST_F(HtmlListBoxTest, PointerIsAHandOverEveryLinkOnly) {
    HtmlListBox& list = MakeList(300, 200);
    list.AddItem(QStringLiteral("<a href=\"https://example.org\">link</a> text text text text"));
    list.AddItem(QStringLiteral("<a href=\"file:///bin/sh\">link</a> text text text text"));
    list.AddItem(QStringLiteral("plain text"));
    // Reads the cursor of the viewport, since that is the widget the pointer is over.
    const auto shape = [&] { return list.viewport()->cursor().shape(); };

    QTest::mouseMove(list.viewport(), RowStart(0));
    EXPECT_EQ(shape(), Qt::PointingHandCursor);
    QTest::mouseMove(list.viewport(), RowCentre(0) + QPoint(60, 0));
    EXPECT_NE(shape(), Qt::PointingHandCursor);
    // The hand appears over a file link too, although a click on such a target opens nothing.
    QTest::mouseMove(list.viewport(), RowStart(1));
    EXPECT_EQ(shape(), Qt::PointingHandCursor);
    // The same spot in a row without a link, moved to directly from one, so the hand has to be
    // taken back.
    QTest::mouseMove(list.viewport(), RowStart(2));
    EXPECT_NE(shape(), Qt::PointingHandCursor);
}

// --- pictures ----------------------------------------------------------------------------

TEST_F(HtmlListBoxTest, PicturesFromTheNetworkAreNeverAskedFor) {
    // Stands for anything installed application-wide that could fetch an address.
    std::vector<QUrl> asked;
    // The provider applies to every text document in the program. It records each address and
    // answers with a red square of 40 pixels, so a request would show in the list of addresses, in
    // the row's height and in the drawn colours.
    QTextDocument::setDefaultResourceProvider([&](const QUrl& url) {
        asked.push_back(url);
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return QVariant(picture);
    });
    // The first five items are pictures alone. The last two name a table background and a style
    // sheet and also contain text.
    const QStringList items = {
        QStringLiteral("<img src=\"http://127.0.0.1:9/p.png\">"),
        QStringLiteral("<img src=\"https://example.org/p.png\" width=\"40\">"),
        QStringLiteral("<img src=\"//fileserver/share/p.png\">"),
        QStringLiteral("<img src=\"\\\\fileserver\\share\\p.png\">"),
        QStringLiteral("<img src=\"file://fileserver/share/p.png\">"),
        QStringLiteral(
            "<table background=\"http://example.org/bg.png\"><tr><td>x</td></tr></table>"),
        QStringLiteral("<link rel=\"stylesheet\" href=\"http://example.org/s.css\">x"),
    };
    HtmlListBox& list = MakeList(300, 400);
    for (const QString& item : items) list.AddItem(item);
    // No focus frame may be drawn, since the check for empty rows below counts any pixel that is
    // not the background.
    list.clearFocus();
    QApplication::processEvents();
    const QImage image = list.viewport()->grab().toImage();
    // Must be removed before the test ends: the lambda refers to a local vector, and later tests
    // would get red squares.
    QTextDocument::setDefaultResourceProvider(nullptr);

    EXPECT_TRUE(asked.empty());
    // A row that had received the square would be at least 40 pixels high.
    for (int row = 0; row < list.Count(); ++row) EXPECT_LT(list.RowHeight(row), 40) << row;
    EXPECT_FALSE(HasPixel(image, image.rect(), QColor(Qt::red)));
    // A refused picture leaves its place empty: no stand-in icon either.
    const QColor base = list.palette().color(QPalette::Base);
    // The first five rows only, as the other two draw their text.
    for (int row = 0; row < 5; ++row) {
        const QRect rect = list.visualRect(list.IndexOf(row));
        EXPECT_FALSE(HasOtherPixel(image, rect, base)) << row;
    }

    // Nothing here reaches for the network at all.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The list of loaded libraries exists on Linux; where the file cannot be opened, this check is
    // skipped.
    if (maps.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(maps.readAll().contains("Qt6Network"));
    }
    for (QObject* object : QApplication::instance()->findChildren<QObject*>()) {
        EXPECT_FALSE(object->inherits("QNetworkAccessManager"));
    }
}

TEST_F(HtmlListBoxTest, LocalPicturesShow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tall.png"));
    // Much taller than a line of text, so the row's height tells whether the picture was laid out.
    QImage picture(20, 60, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(path));

    HtmlListBox& list = MakeList(300, 400);
    list.AddItem(QStringLiteral("<img src=\"%1\">").arg(path));
    // The same file as a file URL, which must work as well as the bare path.
    list.AddItem(QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(path).toString()));
    list.AddItem(QStringLiteral("<img src=\"%1\" width=\"10\">").arg(path));
    EXPECT_GE(list.RowHeight(0), 60 + 4);
    EXPECT_GE(list.RowHeight(1), 60 + 4);
    // The width of 10 is half of 20, and the height follows in proportion: 60 / 2 = 30.
    EXPECT_GE(list.RowHeight(2), 30 + 4);
    EXPECT_LT(list.RowHeight(2), 60 + 4);
    list.clearFocus();
    QApplication::processEvents();  // the view lays its items out when it gets to it
    const QImage image = list.viewport()->grab().toImage();
    EXPECT_TRUE(HasPixel(image, list.visualRect(list.IndexOf(0)), QColor(0, 0, 255)));
}

TEST_F(HtmlListBoxTest, APictureThatCannotBeShownLeavesItsNameInItsPlace) {
    QTemporaryDir dir;
    const QString notPicture = dir.filePath(QStringLiteral("notes.png"));
    QFile text(notPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const QString huge = dir.filePath(QStringLiteral("huge.png"));
    QFile big(huge);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused.
    ASSERT_TRUE(big.resize(kMaxPictureFileBytes + 1));  // sparse: never read
    big.close();
    struct Case {
        QString file;
        PictureTrouble trouble;
    };
    // Written on Windows, where letter case does not matter, and run elsewhere.
    const std::vector<Case> cases = {
        {dir.filePath(QStringLiteral("Missing.PNG")), PictureTrouble::Unreadable},
        {notPicture, PictureTrouble::NotAPicture},
        {huge, PictureTrouble::FileTooLarge},
    };
    HtmlListBox& list = MakeList(300, 200);
    for (const Case& c : cases) list.AddItem(QStringLiteral("<img src=\"%1\">").arg(c.file));
    list.AddItem(QStringLiteral("x"));
    // The index of the text row added after the pictures, which serves as the measure for a line's
    // height.
    const int textRow = static_cast<int>(cases.size());
    const QImage shown = list.viewport()->grab().toImage();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < textRow; ++i) {
        const QString name = QFileInfo(cases[static_cast<std::size_t>(i)].file).fileName();
        SCOPED_TRACE(name.toStdString());
        // A row as tall as a line of text at least, with something drawn in it.
        EXPECT_GE(list.RowHeight(i), list.RowHeight(textRow));
        // The edge is left out, so a focus frame cannot pass for the drawn name.
        const QRect row = list.visualRect(list.IndexOf(i)).adjusted(1, 1, -1, -1);
        EXPECT_TRUE(HasOtherPixel(shown, row, list.palette().color(QPalette::Base)));
        // The spoken name is the file's name, its letter case kept, followed by the reason in
        // brackets.
        EXPECT_EQ(view->child(i)->text(QAccessible::Name),
                  QStringLiteral("%1 (%2)").arg(
                      name, TroubleText(cases[static_cast<std::size_t>(i)].trouble)));
    }
}

// --- screen readers ----------------------------------------------------------------------

TEST_F(HtmlListBoxTest, ScreenReadersGetPlainTextAndTheSelection) {
    HtmlListBox& list = MakeList(300, 200);
    list.AddItem(QStringLiteral("<b>Да</b>, &laquo;верно&raquo;"));
    list.AddItem(QStringLiteral("Нет  два пробела"));
    list.SetCurrentRow(1);

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::List);
    // Fatal, because the lines below use the children without checking them.
    ASSERT_EQ(view->childCount(), 2);
    // Tags are gone and entities are read as their characters, while the next row keeps both of
    // its spaces.
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), QStringLiteral("Да, «верно»"));
    EXPECT_EQ(view->child(1)->text(QAccessible::Name), QStringLiteral("Нет  два пробела"));
    EXPECT_FALSE(view->child(0)->state().selected);
    EXPECT_TRUE(view->child(1)->state().selected);
}

TEST_F(HtmlListBoxTest, PicturesAreSpokenByTheirAltTextElseTheirFileName) {
    struct Case {
        QString markup, spoken;
    };
    // None of these files is there: each local one also says so.
    const QString missing = QStringLiteral(" (%1)").arg(TroubleText(PictureTrouble::Unreadable));
    // A blank alt text counts as none, so the file name is used, cut from a path with backslashes
    // too. In the web address the query is dropped first: the slash in ?x=1/y must not be taken
    // for the last one of the path. That picture gets no note. In the last case arg() fills both
    // places marked %1.
    const std::vector<Case> cases = {
        {QStringLiteral("<img src=\"pics/cat.png\" alt=\"Кошка\">"),
         QStringLiteral("Кошка") + missing},
        {QStringLiteral("<img src=\"pics/cat.png\">"), QStringLiteral("cat.png") + missing},
        {QStringLiteral("<img src=\"C:\\Тест\\Dog.PNG\" alt=\" \">"),
         QStringLiteral("Dog.PNG") + missing},
        {QStringLiteral("<img src=\"http://e.org/a/b.gif?x=1/y\">"), QStringLiteral("b.gif")},
        {QStringLiteral("Ответ <img src=\"a.png\"> и <img src=\"b.png\" alt=\"бэ\">"),
         QStringLiteral("Ответ a.png%1 и бэ%1").arg(missing)},
    };
    HtmlListBox& list = MakeList(300, 200);
    for (const Case& c : cases) list.AddItem(c.markup);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(view, nullptr);
    QCoreApplication::processEvents();  // the view hears of the items
    ASSERT_EQ(view->childCount(), static_cast<int>(cases.size()));
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        SCOPED_TRACE(cases[i].markup.toStdString());
        EXPECT_EQ(view->child(i)->text(QAccessible::Name), cases[i].spoken);
    }
}

}  // namespace
}  // namespace vorpex::ui
