// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run/Grade.h"

#include "engine/run/Texts.h"

namespace vorpex {

namespace {

constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGreen{0, 128, 0};

}  // namespace

Grade GradeFor(std::int32_t rightCount, std::int32_t questionCount) {
    if (rightCount == 0) return {texts::kGrade1, kMaroon};
    if (rightCount == questionCount) return {texts::kGrade5, kGreen};
    // The bounds are compared as the division gives them: 2 of 5 is exactly 0.4, and
    // 7 of 10 exactly 0.7, since a correctly rounded quotient meets the literal.
    const double share = static_cast<double>(rightCount) / static_cast<double>(questionCount);
    if (share < 0.4) return {texts::kGrade2, kMaroon};
    if (share < 0.7) return {texts::kGrade3, kBlack};
    return {texts::kGrade4, kGreen};
}

}  // namespace vorpex
