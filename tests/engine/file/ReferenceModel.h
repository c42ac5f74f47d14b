// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorpex::testing {

// The test-file rules carried out the plain way, one byte and one line at a time,
// to hold the fast line store against.
std::vector<std::string> ReferenceLines(std::string_view bytes);

// Blank lines other than the last line.
std::int32_t ReferenceBlankCount(const std::vector<std::string>& lines);

// Question k's text line by walking the lines from 0 and counting blank lines.
std::size_t ReferenceQuestionTextLine(const std::vector<std::string>& lines, std::int32_t k);

}  // namespace vorpex::testing
