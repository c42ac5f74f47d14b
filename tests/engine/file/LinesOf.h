// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/file/TestText.h"

namespace vorpex::testing {

// Every line of the text as the program reads it.
inline std::vector<std::string> LinesOf(const TestText& text) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < text.LineCount(); ++i) lines.emplace_back(text.Line(i));
    return lines;
}

}  // namespace vorpex::testing
