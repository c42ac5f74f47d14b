// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the windows ask for, on a machine that may not have them.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>

#include "tests/ui/MainWindowFixture.h"
#include "ui/Fonts.h"

namespace vorpex::ui::testing {
namespace {

TEST(Fonts, AMissingFaceFallsBackToItsMetricNeighbour) {
#ifdef _WIN32
    GTEST_SKIP() << "the stand-ins are for systems without Windows' faces";
#endif
    App();
    struct Case {
        const char* asked;
        const char* neighbour;
    };
    const Case cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Tahoma", "DejaVu Sans Condensed"},
        {"Verdana", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        if (QFontDatabase::hasFamily(QLatin1String(c.asked))) continue;  // the real one wins
        const QFont font = PixelFont(QLatin1String(c.asked), 11);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.neighbour));
        EXPECT_EQ(QFontInfo(font).pixelSize(), 11);
    }
}

using CaptionsTest = MainWindowTest;

TEST_F(CaptionsTest, EveryCommandCaptionFitsItsButtonWithRoom) {
    Create();
    (void)wrong->List();  // builds its controls
    for (QWidget* window : std::initializer_list<QWidget*>{form.get(), about, wrong}) {
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            const int text = button->fontMetrics().horizontalAdvance(button->text());
            // At least the style's own margins on each side, plus a few pixels.
            EXPECT_LE(text + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin) + 8,
                      button->width());
        }
    }
}

}  // namespace
}  // namespace vorpex::ui::testing
