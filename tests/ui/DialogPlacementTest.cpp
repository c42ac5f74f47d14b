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

}  // namespace
}  // namespace vorpex::ui
