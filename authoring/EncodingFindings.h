// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/file/TestText.h"

namespace vorpex::authoring {

struct LineFinding {
    std::size_t index;  // the line, from 0
    std::string message;
};

// What the encoding a test was read in will do to it, each at the line that shows it, in
// line order: a file in UTF-16, a UTF-8 text broken by one byte and so read as
// Windows-1251, UTF-8 lines in a Windows-1251 file, question lines in another Cyrillic code
// page. Only the first questions are looked at for the last two: it is the file's trait.
std::vector<LineFinding> EncodingFindings(const TestText& text);

// Whether the text begins with a UTF-16 byte-order mark: its NUL bytes are no finding then.
bool StartsAsUtf16(const TestText& text);

}  // namespace vorpex::authoring
