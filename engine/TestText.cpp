#include "TestText.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "EncodingDetector.h"
#include "FileErrors.h"
#include "LineSplitter.h"
#include "Utf8.h"

namespace vorpex {

TestText::TestText(RawBuffer buffer, OffsetList ends, BlankLines blanks)
    : buffer_(std::move(buffer)), ends_(std::move(ends)), blanks_(std::move(blanks)) {}

TestText TestText::FromBytes(std::string bytes) {
    if (bytes.size() > kMaxBytes) ThrowTextExceedsCapacity();
    EncodingDetector encoding;
    std::size_t from = 0;
    if (std::string_view(bytes).starts_with(kUtf8ByteOrderMark)) {
        encoding.MarkFound();
        from = kUtf8ByteOrderMark.size();
    }
    // Fed in slices, as a file is read, so each is split while it is in the cache.
    constexpr std::size_t kSlice = std::size_t{256} << 10;
    LineSplitter splitter(bytes.size() - from);
    for (std::size_t at = from; at < bytes.size() && !splitter.Ended(); at += kSlice) {
        const std::size_t n = std::min(kSlice, bytes.size() - at);
        std::memcpy(splitter.ReadPtr(), bytes.data() + at, n);
        encoding.Feed(bytes.data() + at, n);
        splitter.Feed(n);
    }
    TestText text = std::move(splitter).Finish();
    text.SetEncoding(encoding.Result());
    return text;
}

std::size_t TestText::LineCount() const {
    return ends_.Size();
}

std::string_view TestText::Line(std::size_t i) const {
    if (i >= LineCount()) return {};
    const char* const text = buffer_.Data();
    std::size_t start = 0;
    if (i != 0) {
        // Past the break before it. A CR there is followed by a byte of the text, for a
        // CR at the very end opens no line.
        const std::size_t br = ends_[i - 1];
        start = br + (text[br] == '\r' && text[br + 1] == '\n' ? 2 : 1);
    }
    const std::string_view line(text + start, ends_[i] - start);
    if (line.size() <= kMaxLineLength) return line;
    if (encoding_ == TextEncoding::Utf8)
        return line.substr(0, Utf8PrefixLength(line, kMaxLineLength));
    return line.substr(0, kMaxLineLength);
}

std::int32_t TestText::BlankCount() const {
    std::size_t blanks = blanks_.Count();
    if (blanks != 0 && blanks_.IsBlank(LineCount() - 1)) --blanks;
    return static_cast<std::int32_t>(blanks);
}

std::size_t TestText::QuestionTextLine(std::int32_t k) const {
    if (k == 0) return 0;
    // The walk stops just after the k-th blank line; a count it never reaches (more
    // than there are blank lines, or below zero) runs it to the end.
    if (k < 0 || static_cast<std::size_t>(k) > blanks_.Count()) return LineCount();
    return blanks_.Find(static_cast<std::size_t>(k) - 1) + 1;
}

}  // namespace vorpex
