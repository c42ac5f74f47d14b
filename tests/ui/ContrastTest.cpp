// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen under a light, a dark and a high-contrast palette: each text, as drawn,
// against what lies behind it.
#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include "tests/ui/MainWindowFixture.h"
#include "ui/Contrast.h"
#include "ui/ErrorBox.h"
#include "ui/LinkLabel.h"

namespace vorpex::ui::testing {
namespace {

// Draws the main window and its dialogs under three palettes and checks that each enabled text
// stands out enough from what is behind it. The fixture sets the application's palette before a
// test body calls Create, and puts the old one back afterwards. ExpectReadable grabs a window as
// one image, finds the text areas control by control and hands each to DrawnContrast, which judges
// by the pixels alone. A dialog holds up the step that opens it, so its measuring is queued on the
// driver beforehand.
struct Scheme {
    const char* name;
    // A function, not a ready palette: kSchemes is set up before main, when there is no
    // application object yet, and SetUp calls this later.
    QPalette (*make)();
};

// Windows' classic scheme, the one the windows were drawn for: button-face grey, a navy
// selection.
QPalette Light() {
    const QColor face(212, 208, 200);
    // The two colours are the button's and the window's, from which Qt derives the other roles;
    // the lines below replace those they name, the button's among them.
    QPalette p(Qt::black, face);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(10, 36, 106));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    // A setColor without a group writes all groups, so the Disabled entries must come after the
    // general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return p;
}

// As a desktop's dark scheme gives it (qt6ct's "darker" is close).
QPalette Dark() {
    // No base colours are given from which Qt could derive the rest, so a role that has to be dark
    // must be set by name.
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(240, 240, 240));
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, QColor(240, 240, 240));
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    p.setColor(QPalette::ToolTipText, QColor(240, 240, 240));
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return p;
}

// Windows' "High Contrast Black".
QPalette HighContrast() {
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(26, 235, 255));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(63, 242, 63));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(63, 242, 63));
    return p;
}

// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const Scheme& scheme, std::ostream* out) {
    *out << scheme.name;
}

// The names also end the test names, so they must be unique and hold only letters, digits and
// underscores.
const Scheme kSchemes[] = {{"light", &Light}, {"dark", &Dark}, {"high_contrast", &HighContrast}};

// The most common colour in the area is taken for the background, the one that stands
// out most from it for the text: a stroke of a glyph reaches its full colour somewhere.
double DrawnContrast(const QImage& shot, const QRect& area) {
    QHash<QRgb, int> counts;
    // Pixels outside the image must not be read. An area wholly outside leaves no colours, and the
    // result is then 1.
    const QRect inside = area & shot.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[shot.pixel(x, y)];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // An area of a single colour stays at this floor, so a text drawn in its own background's
    // colour fails.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
    }
    return best;
}

// Each enabled text of the window: labels, buttons, boxes and the rows of lists. Disabled
// controls are exempt, as they are for every reader of the rule.
void ExpectReadable(QWidget& window, const char* screen) {
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    // Widget coordinates are used as pixel positions below. At a ratio of 2, a label at x = 100
    // would start at pixel 200 and the wrong area would be measured.
    ASSERT_EQ(shot.devicePixelRatio(), 1.0);
    int measured = 0;
    const auto expect = [&](const QWidget& control, const QRect& local, const QString& text) {
        // The area is given in the control's own coordinates: a corner at (4, 4) in a control at
        // (40, 30) of the window becomes (44, 34) in the picture.
        const QRect area(control.mapTo(&window, local.topLeft()), local.size());
        const double contrast = DrawnContrast(shot, area);
        ++measured;
        // An expectation, not an assertion, so one run names every unreadable control on the
        // screen.
        EXPECT_GE(contrast, kReadableContrast)
            << screen << ": " << control.objectName().toStdString() << " \"" << text.toStdString()
            << "\"";
    };
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, which leaves out controls on hidden pages.
        if (!control->isVisibleTo(&window) || !control->isEnabled()) continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (!label->text().trimmed().isEmpty()) {
                expect(*label, label->contentsRect(), label->text());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (!button->text().isEmpty()) {
                // Four pixels off each side keep the button's edge out, whose dark lines could
                // pass for text: 75x25 is measured as 67x17.
                expect(*button, button->rect().adjusted(4, 4, -4, -4), button->text());
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (!edit->text().isEmpty())
                expect(*edit, edit->rect().adjusted(3, 3, -3, -3), edit->text());
        } else if (auto* list = qobject_cast<QAbstractItemView*>(control)) {
            QAbstractItemModel* model = list->model();
            for (int row = 0; model != nullptr && row < model->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, list->rootIndex());
                // Rows scrolled out of view give an empty rectangle here, and a sliver under 4
                // pixels high is skipped below, as it may show no glyph.
                const QRect item = list->visualRect(index) & list->viewport()->rect();
                if (item.height() < 4 || index.data().toString().isEmpty()) continue;
                // Item rectangles are in the viewport's coordinates, not the list's, so the
                // viewport is the control to map from.
                expect(*list->viewport(), item, index.data().toString());
            }
        }
    }
    // Without this, a window in which no text was found would pass unmeasured.
    EXPECT_GT(measured, 0) << screen;
}

class ContrastTest : public MainWindowTest, public ::testing::WithParamInterface<Scheme> {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Saved before the change and set before the body creates the window, so the window is
        // built under the scheme.
        saved_ = QApplication::palette();
        QApplication::setPalette(GetParam().make());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp.
        MainWindowTest::TearDown();
        QApplication::setPalette(saved_);
    }

    // Closes the dialog on screen once it has been measured.
    void MeasureThenClose(const char* screen) {
        // The name is captured by value because the action runs after this function has returned.
        driver.Then([screen](QWidget& dialog) {
            ExpectReadable(dialog, screen);
            dialog.close();
        });
    }

  private:
    // The palette belongs to the whole application; left in place, it would carry over into later
    // tests.
    QPalette saved_;
};

TEST_P(ContrastTest, TheQuestionAndTheWrongAnswerDialog) {
    Create();
    ExpectReadable(*form, "no test");
    LoadTest(kTwoQuestions);
    ExpectReadable(*form, "question");
    Pick(1);
    ExpectReadable(*form, "picked answer");
    Pick(0);  // wrong
    // Queued before the press: with no action waiting, the driver would record the dialog as
    // unexpected and reject it.
    MeasureThenClose("wrong answer");
    Press(NextButton());
}

TEST_P(ContrastTest, TheResultsInEachGradeColour) {
    // One right of one is green, none maroon, one of two black.
    struct Pass {
        QString test;
        int pick;
    };
    const Pass passes[] = {
        {QStringLiteral("В?\r\nда+\r\nнет\r\n"), 0},
        {QStringLiteral("В?\r\nда+\r\nнет\r\n"), 1},
        {QStringLiteral("В?\r\nда+\r\nнет\r\n\r\nГ?\r\nда+\r\nнет\r\n"), 0},
    };
    Create("/not");
    for (const Pass& pass : passes) {
        LoadTest(pass.test);
        for (int shown = 0; Page() == 0; ++shown) {
            // The pass chooses only the first answer; later questions get answer 1, which is wrong
            // in these tests. The third pass so picks 0, then 1: one right of two.
            Pick(shown == 0 ? pass.pick : 1);
            Press(NextButton());
        }
        // All three passes report the same screen name, so the grade shown tells them apart in a
        // failure.
        SCOPED_TRACE(Value("Ocenka").toStdString());
        ExpectReadable(*form, "results");
    }
}

TEST_P(ContrastTest, TheAboutDialogTheErrorBoxAndTheOpenDialog) {
    Create();
    // Nothing here calls close(): ending the dialog is left to the click on Label8.
    driver.Then([](QWidget& dialog) {
        ExpectReadable(dialog, "about");
        QTest::mouseClick(&Find<LinkLabel>(dialog, "Label8"), Qt::LeftButton);
    });
    Press(AboutButton());
    MeasureThenClose("error box");
    ShowErrorBox(QStringLiteral("Cannot open file /tmp/missing.tst"));
    driver.Then([](QWidget& dialog) {
        ExpectReadable(dialog, "open dialog");
        dialog.close();
    });
    Press(NewTestButton());
}

// Gives names such as Palettes/ContrastTest.TheResultsInEachGradeColour/dark in place of index
// numbers.
INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::ValuesIn(kSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorpex::ui::testing
