// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/Utf8LineRuns.h"

#include <algorithm>

#include "authoring/Utf8Prefix.h"

namespace vorpex::authoring {

// Finds the stretches of UTF-8 lines in a text read as Windows-1251 and words the message for
// each. Head() pulls lines from Next(), which sorts them with KindOf() and takes them from a range
// read one by one, then from the scan's list, then from a last range if that list was full. Head()
// joins UTF-8 lines until something else or the end closes the run, and keeps giving the same run
// until Pop() clears it. The position carries over between calls.
Utf8LineRuns::Utf8LineRuns(const TestText& text, std::size_t from, const QuestionScan* scan)
    : text_(text),
      scan_(scan != nullptr && scan->utf8From != kNoLine ? scan : nullptr),
      from_(from),
      plainAt_(from),
      plainEnd_(scan_ != nullptr ? std::clamp(scan_->utf8From, from, text.LineCount())
                                 : text.LineCount()),
      cursor_(text.LinesFrom(from)),
      cursorAt_(from) {
    // With nothing to search, Head() returns an empty value without reading a line.
    done_ = from >= text.LineCount();
}

// Lines are asked for in order: a near one is reached by going on, a far one looked up.
std::string_view Utf8LineRuns::LineAt(std::size_t line) {
    constexpr std::size_t kNear = 16;
    if (line < cursorAt_ || line - cursorAt_ > kNear) {
        cursor_ = text_.LinesFrom(line);
        cursorAt_ = line;
    }
    for (; cursorAt_ < line; ++cursorAt_) cursor_.NextFull();
    ++cursorAt_;
    return cursor_.NextFull();
}

Utf8LineRuns::Kind Utf8LineRuns::KindOf(std::size_t line) {
    const std::string_view full = LineAt(line);
    const Utf8Prefix prefix = FirstBrokenUtf8(full);
    // A line of pure ASCII reads the same in both encodings, so it is neither kind, and so is an
    // empty one.
    if (prefix.broken == full.size()) return prefix.multiByte ? Kind::kUtf8 : Kind::kNeither;
    // Only a byte that would open a sequence makes a line stand between runs.
    const bool opens = std::any_of(full.begin(), full.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0xC0; });
    return opens ? Kind::kOther : Kind::kNeither;
}

Utf8LineRuns::Kind Utf8LineRuns::Next(std::size_t& line) {
    for (;;) {
        while (plainAt_ < plainEnd_) {
            const std::size_t i = plainAt_++;
            const Kind kind = KindOf(i);
            if (kind != Kind::kNeither) {
                line = i;
                return kind;
            }
        }
        if (scan_ == nullptr) return Kind::kEnd;
        const std::vector<Utf8Candidate>& list = scan_->utf8Candidates;
        if (listAt_ < list.size()) {
            const Utf8Candidate& next = list[listAt_];
            // Such a candidate takes two calls: the first reports the other line and leaves
            // listAt_ in place, the second gives the candidate itself. This closes the run before
            // it.
            if (next.afterOther && !otherTold_) {
                otherTold_ = true;
                return Kind::kOther;
            }
            otherTold_ = false;
            ++listAt_;
            line = next.line;
            return KindOf(next.line);
        }
        // A full list: the lines after its last are read one by one.
        if (scan_->utf8CandidatesFrom != kNoLine) {
            plainAt_ = std::max(from_, scan_->utf8CandidatesFrom);
            plainEnd_ = text_.LineCount();
        }
        // The loop then reads the range just set, if there is one, and the next time it gets here
        // it returns kEnd.
        scan_ = nullptr;
    }
}

const std::optional<Utf8Run>& Utf8LineRuns::Head() {
    while (!head_ && !done_) {
        std::size_t line = 0;
        const Kind kind = Next(line);
        if (kind == Kind::kUtf8) {
            if (runFirst_ == kNoLine) runFirst_ = line;
            runLast_ = line;
            continue;
        }
        if (runFirst_ != kNoLine) {
            head_ = Utf8Run{runFirst_, runLast_};
            runFirst_ = kNoLine;
        }
        // Set after the open run is handed over, so a run that reaches the end of the text is
        // still returned.
        done_ = kind == Kind::kEnd;
    }
    return head_;
}

std::string Utf8RunMessage(const Utf8Run& run, std::size_t otherLine) {
    const std::string why =
        ", а файл читается как Windows-1251 (в нём есть байты не по правилам "
        "UTF-8, первые — в строке " +
        std::to_string(otherLine + 1) + "): ";
    if (run.first == run.last) return "строка в UTF-8" + why + "её буквы будут искажены";
    return "строки в UTF-8 с этой по " + std::to_string(run.last + 1) + why +
           "их буквы будут искажены";
}

}  // namespace vorpex::authoring
