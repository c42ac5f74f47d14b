// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/LineDirectory.h"
#include "engine/storage/RawBuffer.h"
#include "engine/text/TextEncoding.h"
#include "engine/text/Utf16Decoder.h"

namespace vorpex {

class LineSplitter;

// The loaded file's lines: the bytes as read, breaks and all, and a directory of how many
// lines and blank lines end before each span of them, so that any line or question is
// found without walking the file, at a cost of bits per byte rather than bytes per line.
class TestText {
  public:
    // In characters: bytes for Windows-1251, whole characters for UTF-8.
    static constexpr std::size_t kMaxLineLength = 4096;
    // Raw bytes a text may hold: keeps every offset and every count in a signed 32-bit
    // integer, as the run's counters are.
    static constexpr std::size_t kMaxBytes = 0x7FFFFFFF;
    // Bytes past the text's end that lookups may read: never a break.
    static constexpr std::size_t kPadding = 128;

    // The lines from one on, in order, each found from where the one before ended.
    class Cursor {
      public:
        bool AtEnd() const { return text_ == nullptr || line_ >= text_->lineCount_; }
        // The line at the cursor, then moves past it; empty at the end.
        std::string_view Next();
        // The same before the cut at kMaxLineLength.
        std::string_view NextFull();

      private:
        friend class TestText;
        Cursor(const TestText* text, std::size_t line, std::size_t start)
            : text_(text), line_(line), start_(start) {}

        const TestText* text_;
        std::size_t line_;
        std::size_t start_;  // where line_ begins in the text
    };

    TestText() = default;

    // Splits raw file bytes by the test-file rules (CR LF, lone CR and lone LF break;
    // the first NUL ends the text; lines cut to kMaxLineLength; a UTF-8 byte-order mark
    // dropped; UTF-16 after its mark read as UTF-8), deciding the encoding as a file read
    // does. Throws TestFileError
    // "Text exceeds memo capacity" beyond kMaxBytes.
    static TestText FromBytes(std::string bytes);

    // Every line is in this encoding; the byte-order mark is not part of the text.
    TextEncoding Encoding() const { return encoding_; }
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }

    std::size_t LineCount() const { return lineCount_; }
    std::string_view Line(std::size_t i) const;  // empty beyond the last line
    Cursor LinesFrom(std::size_t line) const;
    // The line as it stands in the file, before the cut at kMaxLineLength.
    std::string_view FullLine(std::size_t i) const;
    // The whole text as read, breaks and all, without the byte-order mark and without
    // the first NUL and what follows it.
    std::string_view Bytes() const { return {buffer_.Data(), textEnd_}; }

    // How the file was read: whether it began with the byte-order mark, and whether a NUL
    // ended the text before the end of the file.
    bool HadByteOrderMark() const { return byteOrderMark_; }
    bool EndedAtNul() const { return endedAtNul_; }
    void SetReadFacts(bool byteOrderMark, bool endedAtNul) {
        byteOrderMark_ = byteOrderMark;
        endedAtNul_ = endedAtNul;
    }

    // For a file written in UTF-16, its byte order: its lines are held as UTF-8.
    std::optional<Utf16Order> FileUtf16Order() const { return utf16Order_; }
    void SetUtf16Order(std::optional<Utf16Order> order) { utf16Order_ = order; }

    // Blank lines other than the last line: the number of questions less one.
    std::int32_t BlankCount() const { return blankCount_; }

    // The line holding question k's text, exactly as walking the lines from 0 and
    // counting blank lines finds it (LineCount() when the walk runs out).
    std::size_t QuestionTextLine(std::int32_t k) const;

  private:
    friend class LineSplitter;
    // `buffer` holds the text, then kPadding bytes that are not breaks.
    TestText(RawBuffer buffer, std::size_t textEnd, LineDirectory directory);

    const char* Text() const { return buffer_.Data(); }
    // Where line end number i lies (i < directory_.LineEnds()).
    std::size_t LineEndAt(std::size_t i) const;
    // Where the line that starts at `start`, number `line`, ends: its break or the end.
    std::size_t EndOfLine(std::size_t start, std::size_t line) const;
    // Where the line after the break at `at` starts.
    std::size_t AfterBreak(std::size_t at) const;
    std::string_view Cut(std::size_t start, std::size_t end) const;
    std::string_view Cut(std::string_view line) const;
    // The place of the r-th end (of a blank line when `blank`) from the span's start;
    // adds the line ends before it to *linesBefore when given.
    std::size_t SelectInSpan(std::size_t span, std::size_t r, bool blank,
                             std::size_t* linesBefore) const;

    RawBuffer buffer_;
    std::size_t textEnd_ = 0;  // the first NUL or the end of the file
    LineDirectory directory_;
    std::size_t lineCount_ = 0;
    std::int32_t blankCount_ = 0;
    TextEncoding encoding_ = TextEncoding::Windows1251;
    bool byteOrderMark_ = false;
    bool endedAtNul_ = false;
    std::optional<Utf16Order> utf16Order_;
};

}  // namespace vorpex
