// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/FileSource.h"
#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"
#include "tests/engine/file/LinesOf.h"
#include "tests/engine/file/ReferenceModel.h"
#include "tests/support/BytesRead.h"
#include "tests/support/FileHold.h"
#include "tests/support/ScriptedSource.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownMessage.h"

namespace vorpex {
namespace {

using testing::LinesOf;

using testing::BytesReadSoFar;
using testing::FileHold;
using testing::ReferenceLines;
using testing::ScriptedSource;
using testing::TempDir;
using testing::ThrownMessage;
using Lines = std::vector<std::string>;

// A path as the error message gives it.
std::string Shown(const std::filesystem::path& path) {
    // u8string gives UTF-8 on each platform, whatever the native form of a path. Its elements are
    // char8_t, so they are copied one by one into a plain string.
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// Builds at least the asked number of bytes, in whole blocks of a question, four answers and a
// closing break, so it usually overshoots; 0 gives an empty string. The seed is fixed, so the same
// size gives the same bytes on every call. Breaks are picked at random, and a "\r" followed by a
// picked "\n" reads as one break.
std::string SampleTest(std::size_t atLeast) {
    std::mt19937 rng(5);
    std::string bytes;
    const char* breaks[] = {"\r\n", "\n", "\r"};
    while (bytes.size() < atLeast) {
        bytes += "Question " + std::to_string(rng() % 1000) + breaks[rng() % 3];
        for (int a = 0; a < 4; ++a) {
            // An answer may be 0 bytes long, which makes a blank line inside a block. The others
            // repeat one byte from 0xC0 to 0xDF, which is not UTF-8, since such a byte would need
            // a continuation byte after it.
            bytes += std::string(rng() % 50, static_cast<char>('\xC0' + rng() % 32));
            if (a == 2) bytes += '+';
            bytes += breaks[rng() % 3];
        }
        bytes += breaks[rng() % 3];
    }
    return bytes;
}

class FileReader : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so tests that write the same file name do not
    // share this object.
    TempDir dir_;
};

TEST_F(FileReader, ReadsWhatTheRulesSay) {
    for (std::size_t size : {std::size_t{0}, std::size_t{100}, std::size_t{900 * 1024}}) {
        const std::string bytes = SampleTest(size);
        EXPECT_EQ(LinesOf(ReadTestFile(dir_.Write("t.tst", bytes))), ReferenceLines(bytes)) << size;
    }
}

TEST_F(FileReader, RefusesWhatIsNotARegularFile) {
    std::vector<std::filesystem::path> paths = {
        dir_.Path() / "missing.tst",
        dir_.Path() / u8"тест.tst",  // missing
        dir_.Path(),
    };
#ifdef _WIN32
    // Device names that Windows can open although no file on disk stands behind them.
    paths.emplace_back("NUL");
    paths.emplace_back("CONIN$");
#else
    const auto fifo = dir_.Path() / "fifo.tst";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    paths.push_back(fifo);  // with no writer: an open that waits would hang here

    const auto socketPath = dir_.Path() / "socket.tst";
    // Binding is what creates the socket's entry in the directory. The descriptor stays open until
    // the paths have been tried.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; the address was zeroed above, so the path
    // stays terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    paths.push_back(socketPath);
    paths.emplace_back("/dev/null");
#endif
    for (const auto& path : paths) {
        EXPECT_EQ(ThrownMessage<TestFileError>([&] { ReadTestFile(path); }),
                  "Cannot open file " + Shown(path));
    }
#ifndef _WIN32
    ::close(sock);
#endif
}

TEST_F(FileReader, RefusesAFileOverCapacity) {
    const auto file = dir_.Write("t.tst", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass at 100 and fail at 99. A limit of 0 is a real limit
    // and does not mean "no limit".
    EXPECT_EQ(LinesOf(ReadTestFile(file, 100)), Lines{std::string(100, 'x')});
    EXPECT_EQ(ThrownMessage<TestFileError>([&] { ReadTestFile(file, 99); }),
              "Text exceeds memo capacity");
    EXPECT_EQ(ThrownMessage<TestFileError>([&] { ReadTestFile(file, 0); }),
              "Text exceeds memo capacity");
}

TEST_F(FileReader, RefusesAHugeFileWithoutReadingIt) {
    const auto file = dir_.Write("huge.tst", "");
    // Growing the file this way sets its size to one byte over the limit without the test writing
    // that many bytes.
    std::filesystem::resize_file(file, kTextCapacity + 1);
    // Empty where no count of bytes read can be had; the test then checks just the message.
    const std::optional<long long> before = BytesReadSoFar();
    EXPECT_EQ(ThrownMessage<TestFileError>([&] { ReadTestFile(file); }),
              "Text exceeds memo capacity");
    if (before) {
        EXPECT_LT(*BytesReadSoFar() - *before, 64 * 1024);
    }
}

TEST_F(FileReader, RefusesAFileAWriterHasLocked) {
    const auto file = dir_.Write("t.tst", "q\r\na+");
    {
        const FileHold writer(file, FileHold::As::Writer);
        // Asserted first, so that a hold that was never taken is not mistaken for a reader that
        // ignores it. The hold ends with the block, after which the same file must read normally.
        ASSERT_TRUE(writer.Held());
        EXPECT_EQ(ThrownMessage<TestFileError>([&] { ReadTestFile(file); }),
                  "Cannot open file " + Shown(file));
    }
    EXPECT_EQ(LinesOf(ReadTestFile(file)), (Lines{"q", "a+"}));
}

TEST_F(FileReader, ReadsAlongsideAnotherReader) {
    const auto file = dir_.Write("t.tst", "q\r\na+");
    const FileHold reader(file, FileHold::As::Reader);
    ASSERT_TRUE(reader.Held());
    EXPECT_EQ(LinesOf(ReadTestFile(file)), (Lines{"q", "a+"}));
}

TEST(FileReaderSource, ReadsAFileThatGrewOrShrank) {
    const std::string bytes = SampleTest(700 * 1024);
    // The sizes claimed are nothing, far too little and, at 1 MiB, more than the sample holds. The
    // claim may guide the reader, but the lines must come from the bytes that arrive.
    for (std::uint64_t claimed : {std::uint64_t{0}, std::uint64_t{10}, std::uint64_t{1} << 20}) {
        ScriptedSource source(bytes, claimed, 1 << 20);
        EXPECT_EQ(LinesOf(ReadFileSource(source, kTextCapacity)), ReferenceLines(bytes)) << claimed;
    }
}

TEST(FileReaderSource, StopsAtCapacityWhenTheFileGrows) {
    std::string grown;
    while (grown.size() < 10000) grown += "ab\r\n";  // breaks: the store holds less than was read
    ScriptedSource source(grown, 10, 1 << 20);
    EXPECT_EQ(ThrownMessage<TestFileError>([&] { ReadFileSource(source, 100); }),
              "Text exceeds memo capacity");
    // One byte over the limit of 100 is enough to know the text is too long, so the reader must
    // ask for no more, although the source could hand over up to 1 MiB at once.
    EXPECT_EQ(source.Delivered(), 101u);
}

TEST(FileReaderSource, SplitsTheSameWhateverPiecesTheReadsReturn) {
    std::mt19937 rng(3);
    // The run of 5000 puts a line over the 4096-byte limit in the middle, so cutting a long line
    // is also tried with every piece size.
    const std::string bytes =
        SampleTest(20000) + std::string(5000, 'L') + "\r\n" + SampleTest(3000);
    for (std::size_t piece : {1, 2, 3, 7, 16, 17, 4097}) {
        ScriptedSource source(bytes, rng() % bytes.size(), piece);
        EXPECT_EQ(LinesOf(ReadFileSource(source, kTextCapacity)), ReferenceLines(bytes)) << piece;
    }
}

// A sequence or the byte-order mark split between two reads decides as if read whole.
TEST(FileReaderSource, DecidesTheEncodingWhateverPiecesTheReadsReturn) {
    std::string utf8;
    while (utf8.size() < 300 * 1024)
        utf8 += "\xD0\x92\xD0\xBE\xD0\xBF\xD1\x80\xD0\xBE\xD1\x81\r\n\xE2\x82\xAC+\r\n\r\n";
    // In order: sound UTF-8, the same after a mark, a mark alone, two thirds of a mark, and sound
    // text whose last three-byte character lacks its final byte.
    const std::string files[] = {utf8, "\xEF\xBB\xBF" + utf8, "\xEF\xBB\xBF", "\xEF\xBB",
                                 utf8 + "\xE2\x82"};
    for (const std::string& bytes : files) {
        const TestText whole = TestText::FromBytes(bytes);
        for (std::size_t piece : {1, 2, 3, 5, 4097, 1 << 20}) {
            ScriptedSource source(bytes, bytes.size(), piece);
            const TestText read = ReadFileSource(source, kTextCapacity);
            EXPECT_EQ(read.Encoding(), whole.Encoding()) << bytes.size() << " " << piece;
            EXPECT_EQ(LinesOf(read), LinesOf(whole)) << bytes.size() << " " << piece;
        }
    }
    // The loop above compares two readings that could be wrong in the same way, so the expected
    // encodings are stated outright here.
    EXPECT_EQ(TestText::FromBytes("\xEF\xBB").Encoding(), TextEncoding::Windows1251);
    EXPECT_EQ(TestText::FromBytes(utf8 + "\xE2\x82").Encoding(), TextEncoding::Windows1251);
    EXPECT_EQ(LinesOf(TestText::FromBytes("\xEF\xBB\xBF" + utf8)),
              LinesOf(TestText::FromBytes(utf8)));
}

TEST(FileReaderSource, CountsTheMarkAgainstTheCapacity) {
    // The mark is no part of the text, yet its three bytes still break a limit of 2.
    ScriptedSource source("\xEF\xBB\xBF", 3, 1);
    EXPECT_EQ(ThrownMessage<TestFileError>([&] { ReadFileSource(source, 2); }),
              "Text exceeds memo capacity");
}

// Keeps what it is told, and a copy of the bytes it is told are settled, to hold them to
// the text the read ends with.
class RecordingWatcher final : public ReadWatcher {
  public:
    void Settled(const char* text, std::size_t bytes) override {
        EXPECT_FALSE(over_);
        // The settled length may stay the same between calls but must not shrink, and the address
        // must stay the same, or a watcher would be left with stale bytes.
        EXPECT_GE(bytes, seen_.size());
        if (text_ != nullptr) {
            EXPECT_EQ(text, text_) << "moved while watched";
        }
        text_ = text;
        // A copy, not a view: if settled bytes were changed later, Finished would see that the
        // final text no longer starts with them.
        seen_.assign(text, bytes);
        ++settled_;
    }
    void Finished(const char* text, std::size_t bytes) override {
        EXPECT_FALSE(over_);
        over_ = true;
        // Kept as a view so that a test can compare its address with the text's own buffer. It may
        // be used only while that buffer lives.
        finished_ = std::string_view(text, bytes);
        EXPECT_TRUE(finished_.starts_with(seen_));
    }
    void Stop() override {
        // Finished and Stop both set this flag and both require it to be unset, so a watcher hears
        // one of them at most, once, and no Settled afterwards.
        EXPECT_FALSE(over_);
        over_ = true;
        stopped_ = true;
    }

    const char* text_ = nullptr;
    std::string seen_;
    int settled_ = 0;
    bool over_ = false;
    bool stopped_ = false;
    std::string_view finished_;
};

TEST(FileReaderWatch, TellsTheSettledBytesAndTheWholeText) {
    const std::string bytes = SampleTest(300 * 1024) + '\0' + "after the NUL";
    for (std::size_t piece : {1, 7, 4097, 1 << 20}) {
        SCOPED_TRACE(piece);
        ScriptedSource source(bytes, bytes.size(), piece);
        RecordingWatcher watcher;
        const TestText text = ReadFileSource(source, kTextCapacity, &watcher);
        EXPECT_FALSE(watcher.stopped_);
        EXPECT_GT(watcher.settled_, 0);
        // Never a byte past the NUL, and the whole text in place, padding and all.
        EXPECT_EQ(watcher.finished_.data(), text.Bytes().data());
        EXPECT_EQ(watcher.finished_, text.Bytes());
        // The bytes after the NUL were in the source but must not be in the finished text, so its
        // length is the NUL's position.
        EXPECT_EQ(watcher.finished_.size(), bytes.find('\0'));
    }
}

// A watcher reads the bytes from another thread: it must be done with them before they
// move to a bigger buffer or are dropped by a failed read.
TEST(FileReaderWatch, StopsTheWatcherBeforeTheBytesMoveOrGo) {
    const std::string bytes = SampleTest(600 * 1024);
    // An offset the source cannot reach, for the cases where no read is to fail.
    constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
    struct Case {
        const char* what;
        std::uint64_t claimed;
        std::size_t failAt;
        std::size_t capacity;
    } const cases[] = {
        {"grew", 1000, kNever, kTextCapacity},
        {"failed", bytes.size(), 300 * 1024, kTextCapacity},
        {"over capacity", 1000, kNever, 500 * 1024},
    };
    // With 1000 bytes claimed and over 600 KiB delivered, the buffer has to grow. The second case
    // fails at 300 KiB and the third passes its limit of 500 KiB.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedSource source(bytes, c.claimed, 4096, c.failAt);
        RecordingWatcher watcher;
        // A case may finish or throw; either way the watcher must have been stopped. The catch
        // lets a throwing case get to that check.
        try {
            ReadFileSource(source, c.capacity, &watcher);
        } catch (const TestFileError&) {
        }
        EXPECT_TRUE(watcher.stopped_);
    }
}

}  // namespace
}  // namespace vorpex
