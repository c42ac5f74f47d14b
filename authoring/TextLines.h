// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace vorpex::authoring {

// Calls fn(line, number) for each line of a UTF-8 text, numbered from 1: CR LF, CR and LF
// all end a line; a byte-order mark at the start is dropped.
template <typename Fn>
void ForEachLine(std::string_view text, Fn fn) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::size_t number = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        if (end == text.size()) {
            fn(text.substr(start), number);
            return;
        }
        fn(text.substr(start, end - start), number++);
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

}  // namespace vorpex::authoring
