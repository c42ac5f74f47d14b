// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file/TestFileReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/file/FileErrors.h"
#include "engine/file/FileSource.h"
#include "engine/file/LineSplitter.h"
#include "engine/text/Utf8.h"

namespace vorpex {

namespace {

// Small enough to stay in the cache between the read and the split.
constexpr std::size_t kReadPiece = std::size_t{256} << 10;

// Tells a watcher how far the text is settled, and stops it before the bytes move or,
// on a failed read, are dropped: made after the splitter, it goes before it.
class Watch {
  public:
    explicit Watch(ReadWatcher* watcher) : watcher_(watcher) {}
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() { Stop(); }

    void Fed(const LineSplitter& splitter) {
        if (watcher_ == nullptr || splitter.Settled() == told_) return;
        told_ = splitter.Settled();
        watcher_->Settled(splitter.Data(), told_);
    }
    void Grow(LineSplitter& splitter, std::size_t expected) {
        Stop();
        splitter.Grow(expected);
    }
    void Finished(const TestText& text) {
        if (watcher_ != nullptr) {
            std::exchange(watcher_, nullptr)->Finished(text.Bytes().data(), text.Bytes().size());
        }
    }

  private:
    void Stop() {
        if (watcher_ != nullptr) std::exchange(watcher_, nullptr)->Stop();
    }

    ReadWatcher* watcher_;
    std::size_t told_ = 0;
};

// The first bytes, read apart so that a byte-order mark never reaches the lines. Returns
// how many bytes it took from the file.
std::size_t ReadStart(FileSource& file, LineSplitter& splitter, Watch& watch,
                      std::size_t capacity) {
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
    if (splitter.Space() < got) watch.Grow(splitter, kReadPiece);
    std::memcpy(splitter.ReadPtr(), start, got);
    splitter.Feed(got);
    watch.Fed(splitter);
    return got;
}

}  // namespace

TestText ReadTestFile(const std::filesystem::path& path, std::size_t capacity,
                      ReadWatcher* watcher) {
    const std::unique_ptr<FileSource> file = OpenFileSource(path);
    return ReadFileSource(*file, capacity, watcher);
}

TestText ReadFileSource(FileSource& file, std::size_t capacity, ReadWatcher* watcher) {
    capacity = std::min(capacity, TestText::kMaxBytes);
    if (file.Size() > capacity) ThrowTextExceedsCapacity();

    // One byte more than the size, so that the end is seen without growing, and so that a
    // file that grows while it is read is noticed.
    const auto expected = static_cast<std::size_t>(file.Size());
    LineSplitter splitter(expected + 1);
    Watch watch(watcher);
    std::size_t taken = ReadStart(file, splitter, watch, capacity);
    while (!splitter.Ended()) {
        if (splitter.Space() == 0) {
            watch.Grow(splitter,
                       std::min(capacity + 1, std::max<std::size_t>(2 * (taken + 1), kReadPiece)));
        }
        // Never more than capacity + 1 bytes in all: one too many is enough to refuse.
        const std::size_t want = std::min({kReadPiece, splitter.Space(), capacity + 1 - taken});
        const std::size_t got = file.Read(splitter.ReadPtr(), want);
        if (got == 0) break;
        taken += got;
        if (taken > capacity) ThrowTextExceedsCapacity();
        splitter.Feed(got);
        watch.Fed(splitter);
    }
    TestText text = std::move(splitter).Finish();
    watch.Finished(text);
    return text;
}

}  // namespace vorpex
