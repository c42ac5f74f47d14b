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

struct EncodingFacts {
    // In line order: a file in UTF-16, a UTF-8 text broken by one byte and so read as
    // Windows-1251, question lines in another Cyrillic code page. Only the first questions
    // are looked at for the last: it is the file's trait.
    std::vector<LineFinding> findings;
    // The line of the first byte that is not UTF-8 in a Windows-1251 text with no UTF-8
    // before it, from which lines in UTF-8 are mixed in; the line count when none can be.
    std::size_t mixedFrom = 0;
};

// What the encoding a test was read in will do to it, each at the line that shows it.
EncodingFacts EncodingFindings(const TestText& text);

// Whether the text begins with a UTF-16 byte-order mark: its NUL bytes are no finding then.
bool StartsAsUtf16(const TestText& text);

}  // namespace vorpex::authoring
