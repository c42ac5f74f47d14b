// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/file/TestText.h"
#include "engine/run/QuestionLimits.h"

namespace vorpex::authoring {

// One pass over a test's bytes, 64 at a time, as the reader split them: the questions in
// which anything could be a finding, to be read line by line, and what the others hold,
// which is then known to be sound. Findings that are single bytes come out whole.
// No line: nothing was left to the checker.
inline constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

// How many lines each list of a scan keeps at most, so that its memory stays bounded
// whatever the test: past that, the checker reads the rest of the test itself.
inline constexpr std::size_t kKeptLines = std::size_t{1} << 20;

// A line that may be UTF-8 in a Windows-1251 file: it has bytes from 0x80 up, and none of
// them breaks the rules of UTF-8 with the byte before it. afterOther: a line with a byte that
// does stands between it and the one before in the list (or the list's start).
struct Utf8Candidate {
    std::size_t line;
    bool afterOther;
};

struct QuestionScan {
    // The text lines of the questions to read closely, in order. A question is sound when
    // its text is there and starts with neither space nor tab, it has answers and exactly
    // one is marked, no answer ends in a mark with spaces after it, no line is longer than
    // the limit, no "<" stands in any 64 bytes it shares, and it is well within the limits
    // of what the answers list holds.
    std::vector<std::size_t> closeLook;
    std::size_t soundAnswers = 0;  // the answers of all other questions before closeLookFrom
    // When closeLook was full: the text line of the first question it did not take, from
    // which every question is to be read closely.
    std::size_t closeLookFrom = kNoLine;
    // Windows-1251 only: the lines that hold the undefined byte, each once.
    std::vector<std::size_t> undefinedByteLines;
    std::size_t undefinedFrom = kNoLine;  // when full: the first line not kept
    // The line of each LF that is followed by a CR and is not part of a CR LF.
    std::vector<std::size_t> lfCrLines;
    std::size_t lfCrFrom = kNoLine;
    // The lines that may be UTF-8, each line from utf8From on that may be: a Windows-1251
    // file's lines before its first byte that breaks those rules are left to the checker.
    std::vector<Utf8Candidate> utf8Candidates;
    std::size_t utf8From = kNoLine;            // none: no such byte was found
    std::size_t utf8CandidatesFrom = kNoLine;  // when full: the line to go on from
    bool otherAfterUtf8 = false;               // a line not UTF-8 after the list's last
    std::size_t lineEnds = 0;                  // the breaks in the bytes scanned
};

QuestionScan ScanQuestions(const TestText& text, const QuestionLimits& limits = kAnswersListLimits,
                           std::size_t kept = kKeptLines);

// Where a test can be cut in two for two scans at once, at `from` or after: the start of
// a question that follows a blank line and is not itself a break, so that nothing the
// scan looks for straddles the cut. `text.size()` when there is none within a megabyte.
std::size_t CutAfter(std::string_view text, std::size_t from);

// The pass over the bytes from such a cut to the end of the text (the padding after
// them), lines counted from the cut.
QuestionScan ScanQuestionsFromCut(std::string_view rest, bool cp1251,
                                  const QuestionLimits& limits = kAnswersListLimits,
                                  std::size_t kept = kKeptLines);

// Adds the scan of the bytes after a cut to the scan of those before it.
void Append(QuestionScan& before, const QuestionScan& after);

// The pass over a whole text in two, on either side of a cut CutAfter gave, joined: what
// the scan's thread and the reading thread find between them.
QuestionScan ScanQuestionsInTwo(const TestText& text, std::size_t cut,
                                const QuestionLimits& limits = kAnswersListLimits,
                                std::size_t kept = kKeptLines);

// A text still being read: its first `settled` bytes are final; all of them once it is
// whole, with the padding after them.
struct TextSoFar {
    const char* bytes = nullptr;
    std::size_t settled = 0;
    bool whole = false;
};

// Blocks until more than `settled` bytes are settled or the text is whole, and tells what
// there is then. Throws to give the scan up.
using MoreOfText = std::function<TextSoFar(std::size_t settled)>;

// The same pass over a text as it is read. The encoding is known only at the end, so the
// undefined byte is looked for whatever it turns out to be.
QuestionScan ScanQuestionsAsRead(const MoreOfText& more,
                                 const QuestionLimits& limits = kAnswersListLimits,
                                 std::size_t kept = kKeptLines);

}  // namespace vorpex::authoring
