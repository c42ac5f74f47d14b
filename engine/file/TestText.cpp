// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file/TestText.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/file/FileErrors.h"
#include "engine/file/LineSplitter.h"
#include "engine/text/ByteScan.h"
#include "engine/text/LineMasks.h"
#include "engine/text/Utf8.h"

namespace vorpex {

namespace {

// A line end is looked for this far ahead before the directory is asked instead, so a
// walk over short lines never searches and a walk past a long one never crawls.
constexpr std::size_t kNearScan = 4 * 64;

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

TestText::TestText(RawBuffer buffer, std::size_t textEnd, LineDirectory directory)
    : buffer_(std::move(buffer)), textEnd_(textEnd), directory_(std::move(directory)) {
    const char* const text = Text();
    lineCount_ = directory_.LineEnds();
    // Text after the last break is a line; a final break opens none.
    if (textEnd_ != 0 && !IsBreak(text[textEnd_ - 1])) ++lineCount_;
    std::size_t blanks = directory_.BlankEnds();
    if (blanks != 0 && Line(lineCount_ - 1).empty()) --blanks;
    blankCount_ = static_cast<std::int32_t>(blanks);
}

TestText TestText::FromBytes(std::string bytes) {
    if (bytes.size() > kMaxBytes) ThrowTextExceedsCapacity();
    if (const std::optional<Utf16Order> order = Utf16MarkAt(bytes)) {
        Utf16Decoder decoder(*order);
        std::string utf8(kUtf8ByteOrderMark);
        decoder.Decode(std::string_view(bytes).substr(kUtf16MarkSize), utf8);
        decoder.Finish(utf8);
        TestText text = FromBytes(std::move(utf8));
        text.SetUtf16Order(order);
        return text;
    }
    const bool mark = std::string_view(bytes).starts_with(kUtf8ByteOrderMark);
    const std::size_t from = mark ? kUtf8ByteOrderMark.size() : 0;
    // Fed in slices, as a file is read, so each is split while it is in the cache.
    constexpr std::size_t kSlice = std::size_t{256} << 10;
    LineSplitter splitter(bytes.size() - from);
    if (mark) splitter.MarkFound();
    for (std::size_t at = from; at < bytes.size() && !splitter.Ended(); at += kSlice) {
        const std::size_t n = std::min(kSlice, bytes.size() - at);
        std::memcpy(splitter.ReadPtr(), bytes.data() + at, n);
        splitter.Feed(n);
    }
    return std::move(splitter).Finish();
}

std::string_view TestText::Line(std::size_t i) const {
    if (i >= lineCount_) return {};
    const std::size_t start = i == 0 ? 0 : AfterBreak(LineEndAt(i - 1));
    return Cut(start, EndOfLine(start, i));
}

std::string_view TestText::FullLine(std::size_t i) const {
    if (i >= lineCount_) return {};
    const std::size_t start = i == 0 ? 0 : AfterBreak(LineEndAt(i - 1));
    return {Text() + start, EndOfLine(start, i) - start};
}

TestText::Cursor TestText::LinesFrom(std::size_t line) const {
    if (line >= lineCount_) return Cursor(this, lineCount_, textEnd_);
    return Cursor(this, line, line == 0 ? 0 : AfterBreak(LineEndAt(line - 1)));
}

std::string_view TestText::Cursor::Next() {
    const std::string_view full = NextFull();
    return full.size() <= kMaxLineLength ? full : text_->Cut(full);
}

std::string_view TestText::Cursor::NextFull() {
    if (AtEnd()) return {};
    const std::size_t end = text_->EndOfLine(start_, line_);
    const std::string_view line(text_->Text() + start_, end - start_);
    start_ = end < text_->textEnd_ ? text_->AfterBreak(end) : end;
    ++line_;
    return line;
}

std::size_t TestText::QuestionTextLine(std::int32_t k) const {
    if (k == 0) return 0;
    // The walk stops just after the k-th blank line; a count it never reaches (more
    // than there are blank lines, or below zero) runs it to the end.
    if (k < 0 || static_cast<std::size_t>(k) > directory_.BlankEnds()) return lineCount_;
    const std::size_t j = static_cast<std::size_t>(k) - 1;
    const std::size_t span = directory_.SpanOfBlankEnd(j);
    std::size_t blankLine = directory_.LinesBefore(span);
    SelectInSpan(span, j - directory_.BlanksBefore(span), true, &blankLine);
    return blankLine + 1;
}

std::size_t TestText::LineEndAt(std::size_t i) const {
    const std::size_t span = directory_.SpanOfLineEnd(i);
    return SelectInSpan(span, i - directory_.LinesBefore(span), false, nullptr);
}

std::size_t TestText::EndOfLine(std::size_t start, std::size_t line) const {
    // A line starts just past a break, so the first CR or LF from its start is its end.
    const char* const text = Text();
    for (std::size_t at = start; at < textEnd_ && at - start < kNearScan; at += 64) {
        const std::uint64_t breaks = BreakMask64(text + at);  // reads into the padding
        if (breaks != 0) return std::min(at + std::countr_zero(breaks), textEnd_);
    }
    if (start >= textEnd_ || line >= directory_.LineEnds()) return textEnd_;
    return LineEndAt(line);
}

std::size_t TestText::AfterBreak(std::size_t at) const {
    const char* const text = Text();
    return at + (text[at] == '\r' && text[at + 1] == '\n' ? 2 : 1);
}

std::string_view TestText::Cut(std::size_t start, std::size_t end) const {
    return Cut(std::string_view(Text() + start, end - start));
}

std::string_view TestText::Cut(std::string_view line) const {
    if (line.size() <= kMaxLineLength) return line;
    if (encoding_ == TextEncoding::Utf8)
        return line.substr(0, Utf8PrefixLength(line, kMaxLineLength));
    return line.substr(0, kMaxLineLength);
}

std::size_t TestText::SelectInSpan(std::size_t span, std::size_t r, bool blank,
                                   std::size_t* linesBefore) const {
    const char* const text = Text();
    std::size_t at = span * LineDirectory::kSpan;
    std::uint64_t afterCr = at != 0 && text[at - 1] == '\r';
    std::uint64_t atLineStart = at == 0 || IsBreak(text[at - 1]);
    for (;; at += 64) {
        const BlockMasks m = ScanBlock(text + at);
        const LineMasks l = LineMasksOf(m, afterCr, atLineStart);
        const std::uint64_t wanted = blank ? l.blankEnds : l.ends;
        const auto here = static_cast<std::size_t>(std::popcount(wanted));
        if (r < here) {
            const unsigned bit = SelectBit(wanted, static_cast<unsigned>(r));
            if (linesBefore != nullptr) {
                const std::uint64_t below = (std::uint64_t{1} << bit) - 1;
                *linesBefore += static_cast<std::size_t>(std::popcount(l.ends & below));
            }
            return at + bit;
        }
        r -= here;
        if (linesBefore != nullptr) *linesBefore += static_cast<std::size_t>(std::popcount(l.ends));
        afterCr = m.cr >> 63;
        atLineStart = (m.cr | m.lf) >> 63;
    }
}

}  // namespace vorpex
