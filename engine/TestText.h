#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "BlankLines.h"
#include "PodList.h"
#include "RawBuffer.h"
#include "TextEncoding.h"

namespace vorpex {

class LineSplitter;

// The loaded file's lines: the bytes as read, breaks and all, with the place each line's
// break begins, plus the positions of the blank lines so that any question is found
// without walking the file.
class TestText {
  public:
    // In characters: bytes for Windows-1251, whole characters for UTF-8.
    static constexpr std::size_t kMaxLineLength = 4096;
    // Raw bytes a text may hold: keeps every offset and every count in a signed 32-bit
    // integer, as the run's counters are.
    static constexpr std::size_t kMaxBytes = 0x7FFFFFFF;

    TestText() = default;

    // Splits raw file bytes by the test-file rules (CR LF, lone CR and lone LF break;
    // the first NUL ends the text; lines cut to kMaxLineLength; a UTF-8 byte-order mark
    // dropped), deciding the encoding as a file read does. Throws TestFileError
    // "Text exceeds memo capacity" beyond kMaxBytes.
    static TestText FromBytes(std::string bytes);

    // Every line is in this encoding; the byte-order mark is not part of the text.
    TextEncoding Encoding() const { return encoding_; }
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }

    std::size_t LineCount() const;
    std::string_view Line(std::size_t i) const;  // empty beyond the last line

    // Blank lines other than the last line: the number of questions less one.
    std::int32_t BlankCount() const;

    // The line holding question k's text, exactly as walking the lines from 0 and
    // counting blank lines finds it (LineCount() when the walk runs out).
    std::size_t QuestionTextLine(std::int32_t k) const;

  private:
    friend class LineSplitter;
    TestText(RawBuffer buffer, OffsetList ends, BlankLines blanks);

    RawBuffer buffer_;  // the text up to its end (the first NUL or the end of the file)
    OffsetList ends_;   // per line: where its break begins, or the end of the text
    BlankLines blanks_;
    TextEncoding encoding_ = TextEncoding::Windows1251;
};

}  // namespace vorpex
