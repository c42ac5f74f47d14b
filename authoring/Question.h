// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vorpex::authoring {

// One single-choice question on its way between formats, UTF-8. A text is either plain or
// HTML markup, as its format holds it.
struct Question {
    std::size_t line = 0;  // where it starts in its file, from 1
    std::string text;
    bool textIsHtml = false;
    std::vector<std::string> answers;
    bool answersAreHtml = false;
    std::size_t right = 0;  // the position of the right answer
};

// What a conversion could not carry over, at the line of the input it concerns.
struct Note {
    std::size_t line;
    std::string message;   // Russian, UTF-8
    bool skipped = false;  // a writer left the question out
};

}  // namespace vorpex::authoring
