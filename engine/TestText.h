#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorpex {

// The loaded file's lines: one byte buffer with the break characters removed and a
// line index into it, plus the positions of the blank lines so that any question is
// found without walking the file.
class TestText {
public:
    static constexpr std::size_t kMaxLineLength = 4096;

    TestText() = default;

    // Splits raw file bytes by the test-file rules (CR LF, lone CR and lone LF break;
    // the first NUL ends the text; lines cut to kMaxLineLength).
    static TestText FromBytes(std::string bytes);

    std::size_t LineCount() const;
    std::string_view Line(std::size_t i) const;  // empty beyond the last line

    // Blank lines other than the last line: the number of questions less one.
    std::int32_t BlankCount() const;

    // The line holding question k's text, exactly as walking the lines from 0 and
    // counting blank lines finds it (LineCount() when the walk runs out).
    std::size_t QuestionTextLine(std::int32_t k) const;

private:
    std::string buffer_;
    std::vector<std::uint32_t> starts_;  // LineCount()+1 entries
    std::vector<std::uint32_t> blanks_;  // every blank line, in order
};

}  // namespace vorpex
