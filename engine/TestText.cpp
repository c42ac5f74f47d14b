#include "TestText.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "FileErrors.h"
#include "LineSplitter.h"

namespace vorpex {

TestText::TestText(RawBuffer buffer, OffsetList ends, BlankLines blanks)
    : buffer_(std::move(buffer)), ends_(std::move(ends)), blanks_(std::move(blanks)) {}

TestText TestText::FromBytes(std::string bytes) {
    if (bytes.size() > kMaxBytes) ThrowTextExceedsCapacity();
    // Fed in slices, as a file is read, so each is split while it is in the cache.
    constexpr std::size_t kSlice = std::size_t{256} << 10;
    LineSplitter splitter(bytes.size());
    for (std::size_t at = 0; at < bytes.size() && !splitter.Ended(); at += kSlice) {
        const std::size_t n = std::min(kSlice, bytes.size() - at);
        std::memcpy(splitter.ReadPtr(), bytes.data() + at, n);
        splitter.Feed(n);
    }
    return std::move(splitter).Finish();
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
    return {text + start, std::min<std::size_t>(ends_[i] - start, kMaxLineLength)};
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
