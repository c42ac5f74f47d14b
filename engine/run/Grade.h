// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/run/TestEffects.h"

namespace vorpex {

struct Grade {
    std::string_view text;  // Windows-1251
    Rgb colour;
};

// The grade for rightCount right answers of questionCount questions.
Grade GradeFor(std::int32_t rightCount, std::int32_t questionCount);

}  // namespace vorpex
