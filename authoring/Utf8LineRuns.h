// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "authoring/QuestionScan.h"
#include "engine/file/TestText.h"

namespace vorpex::authoring {

// Lines in UTF-8 in a file read as Windows-1251, from the first to the last, with none
// between them that is not UTF-8 and has a byte from 0xC0 up (a letter in Windows-1251).
struct Utf8Run {
    std::size_t first;
    std::size_t last;
};

// The runs of UTF-8 lines in a Windows-1251 text, in order, each found when asked for, in
// bounded memory: from the scan's list of lines that may be UTF-8, else line by line.
class Utf8LineRuns {
  public:
    // from: the line of the text's first byte that is not UTF-8, where the runs may start;
    // LineCount() when there are none to find. scan: none to read every line.
    Utf8LineRuns(const TestText& text, std::size_t from, const QuestionScan* scan);

    // The next run not yet told.
    const std::optional<Utf8Run>& Head();
    void Pop() { head_.reset(); }

  private:
    enum class Kind { kNeither, kUtf8, kOther, kEnd };
    std::string_view LineAt(std::size_t line);
    Kind KindOf(std::size_t line);
    // The next line that is UTF-8 or other: its line number in `line` for UTF-8.
    Kind Next(std::size_t& line);

    const TestText& text_;
    const QuestionScan* scan_;  // none once its list is done with
    std::size_t from_;
    std::size_t plainAt_;   // the lines read one by one: from here
    std::size_t plainEnd_;  // up to here, then the scan's list
    std::size_t listAt_ = 0;
    bool otherTold_ = false;  // of the list's next line, the other line before it
    std::size_t runFirst_ = kNoLine;
    std::size_t runLast_ = kNoLine;
    std::optional<Utf8Run> head_;
    bool done_ = false;
    TestText::Cursor cursor_;  // at line cursorAt_
    std::size_t cursorAt_;
};

// What a run is told as; otherLine: the line of the file's first byte that is not UTF-8.
std::string Utf8RunMessage(const Utf8Run& run, std::size_t otherLine);

}  // namespace vorpex::authoring
