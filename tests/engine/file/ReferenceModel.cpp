// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/file/ReferenceModel.h"

namespace vorpex::testing {

// Works out by plain loops the lines of a file's bytes, the number of blank lines and the line
// where a question starts, as answers for tests to compare with. The last two functions take the
// vector the first one returns.
std::vector<std::string> ReferenceLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    for (std::string& l : lines) {
        if (l.size() > 4096) l.resize(4096);
    }
    return lines;
}

std::int32_t ReferenceBlankCount(const std::vector<std::string>& lines) {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() && i + 1 != lines.size()) ++count;
    }
    return count;
}

std::size_t ReferenceQuestionTextLine(const std::vector<std::string>& lines, std::int32_t k) {
    if (k == 0) return 0;
    std::int32_t blanks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) ++blanks;
        // Checked just after the count goes up, so the result is the line after the k-th blank:
        // "q", "", "r" with k = 1 gives 2. A negative k never matches and gives the line count.
        if (blanks == k) return i + 1;
    }
    return lines.size();
}

}  // namespace vorpex::testing
