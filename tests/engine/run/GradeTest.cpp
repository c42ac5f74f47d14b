// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/run/Grade.h"
#include "tests/support/Cp1251.h"

namespace vorpex {
namespace {

using testing::Cp1251;

// Runs GradeFor over a table of scores and compares both the text and the colour it returns. The
// rows stand on either side of each bound: 39 and 40 of 100, 69 and 70 of 100, and 999999 of
// 1000000 against 10 of 10.
constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGreen{0, 128, 0};

struct GradeCase {
    std::int32_t right = 0;
    std::int32_t questions = 0;
    const char* text = nullptr;  // UTF-8
    Rgb colour;
};

TEST(Grade, FollowsTheTableAtItsExactBounds) {
    // 2 of 5 is exactly 40 percent and already earns a 3, while 999999 of 1000000 stays a 4, so
    // rounding the share up to 100 percent would fail here.
    const GradeCase cases[] = {
        {0, 1, "1 (нет верных ответов)", kMaroon},
        {0, 7, "1 (нет верных ответов)", kMaroon},
        {1, 3, "2 (не удовлетворительно)", kMaroon},
        {39, 100, "2 (не удовлетворительно)", kMaroon},
        {2, 5, "3 (удовлетворительно)", kBlack},
        {40, 100, "3 (удовлетворительно)", kBlack},
        {1, 2, "3 (удовлетворительно)", kBlack},
        {69, 100, "3 (удовлетворительно)", kBlack},
        {7, 10, "4 (Хорошо)", kGreen},
        {70, 100, "4 (Хорошо)", kGreen},
        {9, 10, "4 (Хорошо)", kGreen},
        {999999, 1000000, "4 (Хорошо)", kGreen},
        {10, 10, "5 (Отлично)", kGreen},
        {1, 1, "5 (Отлично)", kGreen},
    };
    for (const GradeCase& c : cases) {
        const Grade grade = GradeFor(c.right, c.questions);
        EXPECT_EQ(grade.text, Cp1251(c.text)) << c.right << " of " << c.questions;
        EXPECT_EQ(grade.colour, c.colour) << c.right << " of " << c.questions;
    }
}

}  // namespace
}  // namespace vorpex
