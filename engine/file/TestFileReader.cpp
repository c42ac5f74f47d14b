// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file/TestFileReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/file/FileErrors.h"
#include "engine/file/FileSource.h"
#include "engine/file/LineSplitter.h"
#include "engine/text/Utf16Decoder.h"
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

// A UTF-16 file as the UTF-8 text it stands for: the rest of the read is then that of a
// UTF-8 file with its mark, and the read of every other file pays nothing for it.
class Utf16Source : public FileSource {
  public:
    Utf16Source(FileSource& file, Utf16Order order, std::string_view first)
        : file_(file), order_(order), decoder_(order) {
        decoder_.Decode(first, out_);
    }

    std::uint64_t Size() const override { return file_.Size() / 2 * 3; }
    Utf16Order Order() const { return order_; }

    std::size_t Read(char* to, std::size_t n) override {
        while (at_ == out_.size()) {
            if (ended_) return 0;
            out_.clear();
            at_ = 0;
            const std::size_t got = file_.Read(in_.get(), kReadPiece);
            if (got == 0) {
                decoder_.Finish(out_);
                ended_ = true;
            } else {
                decoder_.Decode({in_.get(), got}, out_);
            }
        }
        const std::size_t k = std::min(n, out_.size() - at_);
        std::memcpy(to, out_.data() + at_, k);
        at_ += k;
        return k;
    }

  private:
    FileSource& file_;
    Utf16Order order_;
    Utf16Decoder decoder_;
    std::unique_ptr<char[]> in_ = std::make_unique<char[]>(kReadPiece);
    std::string out_;
    std::size_t at_ = 0;
    bool ended_ = false;
};

// The first bytes, read apart so that a byte-order mark never reaches the lines. Returns
// how many bytes it took into the text; for a UTF-16 file, none, and utf16 then reads on.
std::size_t ReadStart(FileSource& file, LineSplitter& splitter, Watch& watch, std::size_t capacity,
                      std::optional<Utf16Source>& utf16) {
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
    if (const std::optional<Utf16Order> order = Utf16MarkAt({start, got})) {
        splitter.MarkFound();
        utf16.emplace(file, *order, std::string_view(start, got).substr(kUtf16MarkSize));
        return 0;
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
    std::optional<Utf16Source> utf16;
    std::size_t taken = ReadStart(file, splitter, watch, capacity, utf16);
    FileSource& source = utf16 ? *utf16 : file;
    while (!splitter.Ended()) {
        if (splitter.Space() == 0) {
            watch.Grow(splitter,
                       std::min(capacity + 1, std::max<std::size_t>(2 * (taken + 1), kReadPiece)));
        }
        // Never more than capacity + 1 bytes in all: one too many is enough to refuse.
        const std::size_t want = std::min({kReadPiece, splitter.Space(), capacity + 1 - taken});
        const std::size_t got = source.Read(splitter.ReadPtr(), want);
        if (got == 0) break;
        taken += got;
        if (taken > capacity) ThrowTextExceedsCapacity();
        splitter.Feed(got);
        watch.Fed(splitter);
    }
    TestText text = std::move(splitter).Finish();
    if (utf16) text.SetUtf16Order(utf16->Order());
    watch.Finished(text);
    return text;
}

}  // namespace vorpex
