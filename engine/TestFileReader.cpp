#include "TestFileReader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "FileErrors.h"
#include "FileSource.h"
#include "LineSplitter.h"

namespace vorpex {

namespace {

// Small enough to stay in the cache between the read and the split.
constexpr std::size_t kReadPiece = std::size_t{256} << 10;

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
    std::size_t taken = 0;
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
