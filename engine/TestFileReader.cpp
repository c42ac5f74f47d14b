// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFileReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "FileErrors.h"
#include "FileSource.h"
#include "LineSplitter.h"
#include "Utf8.h"

namespace vorpex {

namespace {

// Small enough to stay in the cache between the read and the split.
constexpr std::size_t kReadPiece = std::size_t{256} << 10;

// The first bytes, read apart so that a byte-order mark never reaches the lines. Returns
// how many bytes it took from the file.
std::size_t ReadStart(FileSource& file, LineSplitter& splitter, std::size_t capacity) {
    char start[kUtf8ByteOrderMark.size()];
    std::size_t got = 0;
    while (got < sizeof start) {
        const std::size_t n = file.Read(start + got, sizeof start - got);
        if (n == 0) break;
        got += n;
    }
    if (got > capacity) ThrowTextExceedsCapacity();
    if (std::string_view(start, got) == kUtf8ByteOrderMark) {
        splitter.MarkFound();
        return got;
    }
    if (splitter.Space() < got) splitter.Grow(kReadPiece);
    std::memcpy(splitter.ReadPtr(), start, got);
    splitter.Feed(got);
    return got;
}

}  // namespace

TestText ReadTestFile(const std::filesystem::path& path, std::size_t capacity) {
    const std::unique_ptr<FileSource> file = OpenFileSource(path);
    return ReadFileSource(*file, capacity);
}

TestText ReadFileSource(FileSource& file, std::size_t capacity) {
    capacity = std::min(capacity, TestText::kMaxBytes);
    if (file.Size() > capacity) ThrowTextExceedsCapacity();

    // One byte more than the size, so that the end is seen without growing, and so that a
    // file that grows while it is read is noticed.
    const auto expected = static_cast<std::size_t>(file.Size());
    LineSplitter splitter(expected + 1);
    std::size_t taken = ReadStart(file, splitter, capacity);
    while (!splitter.Ended()) {
        if (splitter.Space() == 0) {
            splitter.Grow(
                std::min(capacity + 1, std::max<std::size_t>(2 * (taken + 1), kReadPiece)));
        }
        // Never more than capacity + 1 bytes in all: one too many is enough to refuse.
        const std::size_t want = std::min({kReadPiece, splitter.Space(), capacity + 1 - taken});
        const std::size_t got = file.Read(splitter.ReadPtr(), want);
        if (got == 0) break;
        taken += got;
        if (taken > capacity) ThrowTextExceedsCapacity();
        splitter.Feed(got);
    }
    return std::move(splitter).Finish();
}

}  // namespace vorpex
