// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/DialogPlacement.h"

namespace vorpex::ui {
namespace {

TEST(CentredOn, CentresFrameOnFrameAndRaisesNegativeCoordinatesToZero) {
    struct Case {
        QRect owner;
        QSize dialog;
        QPoint expected;
    };
    const Case cases[] = {
        {{100, 50, 552, 475}, {424, 229}, {164, 173}},
        {{0, 0, 500, 475}, {500, 475}, {0, 0}},
        {{-300, 10, 552, 475}, {424, 229}, {0, 133}},  // owner partly off the left edge
        {{10, -400, 552, 475}, {424, 229}, {74, 0}},
        {{0, 0, 300, 200}, {424, 229}, {0, 0}},  // dialog larger than the owner
    };
    for (const Case& c : cases) EXPECT_EQ(CentredOn(c.owner, c.dialog), c.expected);
}

TEST(MovedWithin, MovesAsLittleAsItTakesAndKeepsTheRightEdgeAndTopOfALargerFrame) {
    struct Case {
        QRect frame;
        QPoint expected;
    };
    const QRect area(0, 20, 426, 321);  // a panel above
    const Case cases[] = {
        {{50, 40, 300, 200}, {50, 40}},      // inside: stays
        {{300, 200, 300, 200}, {126, 141}},  // past the right and bottom
        {{-40, 0, 300, 200}, {0, 20}},       // past the left and top
        {{0, 0, 432, 236}, {-6, 20}},        // wider: the right edge in
        {{10, 10, 400, 400}, {10, 20}},      // taller: the top in
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MovedWithin(area, c.frame), c.expected) << c.frame.x() << "," << c.frame.y();
    }
}

}  // namespace
}  // namespace vorpex::ui
