// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files that are no plain settings file: a FIFO, a device, one far too large,
// and what the store costs on a large one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/PlatformError.h"
#include "tests/platform/settings/SettingsTestSupport.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/qt/FileBytes.h"

namespace vorpex::platform {
namespace {

using testing::Native;
using testing::Restore;
using testing::Window;
using vorpex::testing::ReadBytes;
using vorpex::testing::ThrownMessage;
using vorpex::testing::WriteBytes;

// Puts awkward things where the settings file or its lock file belongs and checks that opening,
// restoring and saving a placement neither hang nor damage what is there. A helper thread frees a
// store stuck on a FIFO, so a regression shows as a failed check and not as a hung run. Further
// tests pin the size limit to the byte and count file accesses through inotify. Each test works in
// its own temporary folder. This text is the start of a valid settings file, up to the section's
// own header line.
const std::string kHead = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n";

// Should the store wait on a FIFO, opens its other end now and then so that the test
// ends, and tells that it had to.
class FifoRelease {
  public:
    // The thread starts in the body, after all members are initialised, because it uses the mutex,
    // the condition variable and the flag at once.
    explicit FifoRelease(QString path) : path_(std::move(path)) {
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            while (!stop_) {
                // The wait gives up the mutex while it sleeps, which lets Stop set the flag. It
                // returns true once the flag is set and false after five seconds, when the FIFO is
                // tried.
                if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return stop_; })) break;
                // Opening a FIFO for writing without blocking fails while nobody has it open for
                // reading. Success therefore means that a reader was there, and the open itself
                // ends that reader's wait.
                const int fd = ::open(Native(path_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    released_ = true;
                    ::close(fd);
                }
            }
        });
    }
    FifoRelease(const FifoRelease&) = delete;
    FifoRelease& operator=(const FifoRelease&) = delete;
    // Joins the thread even when a failed assertion leaves the test early; destroying a joinable
    // std::thread would end the program.
    ~FifoRelease() { Stop(); }

    // True when the store had to be released.
    bool Stop() {
        {
            // Setting the flag under the mutex keeps the wake-up from falling between the thread's
            // check of the flag and its sleep.
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // The check makes a second call harmless: the tests call Stop themselves and the
        // destructor calls it again. After the join the result can no longer change.
        if (thread_.joinable()) thread_.join();
        return released_;
    }

  private:
    QString path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<bool> released_ = false;
    std::thread thread_;
};

// The file's kind and, for a regular one, its bytes, without following a link.
std::string KindOf(const QString& path) {
    // lstat describes the link itself, so a link that was replaced by a regular file shows up as a
    // different kind.
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0) return "missing";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISLNK(st.st_mode)) return "link to " + QFile::symLinkTarget(path).toStdString();
    if (S_ISREG(st.st_mode)) return "file of " + std::to_string(st.st_size) + " bytes";
    return "other";
}

TEST(SpecialSettingsFiles, AreNeitherWaitedOnNorReadNorReplaced) {
    // Larger than the store reads, and a settings file in every other way.
    const std::string tooLarge = kHead + "\"Width\"=\"600\"\n\"Payload\"=\"" +
                                 std::string(FileRegistryStore::kMaxFileBytes, 'x') + "\"\n";
    struct Case {
        const char* what;
        std::function<void(const QString& dir, const QString& path)> make;
        bool regular = false;  // its bytes can be compared
    };
    const Case cases[] = {
        {"a FIFO",
         [](const QString&, const QString& path) {
             ASSERT_EQ(::mkfifo(Native(path).constData(), 0600), 0);
         }},
        {"a link to a FIFO",
         [](const QString& dir, const QString& path) {
             ASSERT_EQ(::mkfifo(Native(dir + "/fifo").constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(dir + "/fifo", path));
         }},
        {"a link to /dev/zero",
         [](const QString&, const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
        {"a file larger than the bound",
         [&tooLarge](const QString&, const QString& path) { WriteBytes(path, tooLarge); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("registry.reg");
        c.make(dir.path(), path);
        // Taken before the store touches anything, for the comparison after the closes. For the
        // oversized file the text includes its size.
        const std::string kind = KindOf(path);
        FifoRelease release(path);

        FileRegistryStore store(path);
        RegIniFile settings = app::OpenPlacementSettings(store);  // at start
        EXPECT_EQ(settings.KeyPath(), "");  // as for a file that cannot be read
        Window window;
        EXPECT_EQ(ThrownMessage<PlatformError>([&] { window = Restore(settings); }), "");
        // Nothing could be read, so the window gets the default size of 552 by 475 instead of
        // keeping its initial zeros.
        EXPECT_EQ(window.width, 552);
        EXPECT_EQ(window.height, 475);
        // The second close shows that the first failure left no state behind that would let a
        // later save through.
        for (int close = 0; close < 2; ++close) {
            EXPECT_EQ(ThrownMessage<PlatformError>(
                          [&] { app::SavePlacement(settings, false, 640, 480); }),
                      "Failed to create key vorpex");
        }
        EXPECT_FALSE(release.Stop()) << "the store waited on a FIFO";
        EXPECT_EQ(KindOf(path), kind);
        // A file that is refused must not be set aside under a ".bad-" name either.
        EXPECT_TRUE(QDir(dir.path()).entryList({"registry.reg.bad-*"}, QDir::Files).isEmpty());
        // The bytes are compared for the oversized file alone: reading a FIFO could block, and
        // /dev/zero has no end.
        if (c.regular) {
            EXPECT_TRUE(ReadBytes(path) == tooLarge);
        }
    }
}

// The lock file is the program's own: whatever stands in its place, every close stores
// its values, and nothing a link points at or a folder holds is touched.
TEST(SpecialSettingsFiles, ALockFileThatIsNoFileNeverFailsAClose) {
    struct Case {
        const char* what;
        std::function<void(const QString& dir, const QString& lock)> make;
        std::string kindAfter;  // of the lock's name after the closes
    };
    const Case cases[] = {
        {"a link to a file",
         [](const QString& dir, const QString& lock) {
             WriteBytes(dir + "/elsewhere", "keep");
             ASSERT_TRUE(QFile::link(dir + "/elsewhere", lock));
         },
         "file of 0 bytes"},
        {"a dangling link",
         [](const QString& dir, const QString& lock) {
             ASSERT_TRUE(QFile::link(dir + "/nowhere", lock));
         },
         "file of 0 bytes"},
        {"a link to /dev/zero",
         [](const QString&, const QString& lock) { ASSERT_TRUE(QFile::link("/dev/zero", lock)); },
         "file of 0 bytes"},
        {"a FIFO",
         [](const QString&, const QString& lock) {
             ASSERT_EQ(::mkfifo(Native(lock).constData(), 0600), 0);
         },
         "file of 0 bytes"},
        {"a folder",
         [](const QString& dir, const QString& lock) {
             // This literal has to equal the name that LockFilePath returns, since the next line
             // writes into the folder through that path.
             ASSERT_TRUE(QDir(dir).mkdir("registry.reg.lock"));
             WriteBytes(lock + "/inside", "keep");
         },
         "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("registry.reg");
        // The store is built before the obstacle exists because it is what supplies the lock
        // file's path.
        FileRegistryStore store(path);
        const QString lock = store.LockFilePath();
        c.make(dir.path(), lock);
        FifoRelease release(lock);

        RegIniFile settings = app::OpenPlacementSettings(store);
        // Two closes with different widths: the first meets the obstacle, the second meets
        // whatever the first left. The later check for 700 proves that the second one was stored
        // too.
        for (const int width : {640, 700}) {
            EXPECT_EQ(ThrownMessage<PlatformError>(
                          [&] { app::SavePlacement(settings, false, width, 480); }),
                      "");
        }
        EXPECT_FALSE(release.Stop()) << "the store waited on a FIFO";
        // A fresh store has to get the width from the disk, so values merely remembered by the
        // first store cannot satisfy the check.
        FileRegistryStore later(path);
        RegIniFile next = app::OpenPlacementSettings(later);
        EXPECT_EQ(Restore(next).width, 700);
        // Links and FIFOs end up replaced by an empty regular file, while the folder stays and is
        // reported as "other".
        EXPECT_EQ(KindOf(lock), c.kindAfter);
        if (QFile::exists(dir.filePath("elsewhere"))) {
            EXPECT_EQ(ReadBytes(dir.filePath("elsewhere")), "keep");
        }
        if (c.kindAfter == "other") {
            EXPECT_EQ(ReadBytes(lock + "/inside"), "keep");
        }
    }
}

TEST(SpecialSettingsFiles, AFileOfExactlyTheBoundIsReadButNeverWrittenBeyondIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.reg");
    std::string text = kHead + "\"Width\"=\"600\"\n\"Payload\"=\"";
    const std::string tail = "\"\n";
    // The filler takes what the opening text and the two-byte tail leave over. With a bound of
    // 1000 and 80 bytes of text it would be 918, and 80 + 918 + 2 is 1000 again.
    text += std::string(FileRegistryStore::kMaxFileBytes - text.size() - tail.size(), 'x') + tail;
    WriteBytes(path, text);
    FileRegistryStore store(path);
    RegIniFile settings = app::OpenPlacementSettings(store);
    EXPECT_EQ(Restore(settings).width, 600);
    // The file is readable at the bound, but a save would make it longer, so the change is refused
    // and the bytes stay as they were.
    EXPECT_EQ(ThrownMessage<PlatformError>([&] { app::SavePlacement(settings, false, 640, 480); }),
              "Failed to set data for 'winmax'");
    EXPECT_TRUE(ReadBytes(path) == text);

    // Cuts the last 100 filler bytes and leaves the closing quote and line end in place, so the
    // text still parses.
    text.erase(text.size() - tail.size() - 100, 100);  // room for what the close adds
    WriteBytes(path, text);
    // The same settings object now succeeds, so the earlier refusal does not stick and the file is
    // judged by its present contents.
    EXPECT_EQ(ThrownMessage<PlatformError>([&] { app::SavePlacement(settings, false, 640, 480); }),
              "");
    EXPECT_EQ(Restore(settings).width, 640);
}

// Counts whole reads of the settings file and the renames that replace it, from the
// events of its folder.
class FileActivity {
  public:
    explicit FileActivity(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Every read of a file starts with its own open: two reads are never merged.
        watch_ =
            ::inotify_add_watch(fd_, Native(folder).constData(), IN_OPEN | IN_ACCESS | IN_MOVED_TO);
    }
    FileActivity(const FileActivity&) = delete;
    FileActivity& operator=(const FileActivity&) = delete;
    ~FileActivity() { ::close(fd_); }

    // Has to be checked before counting: without a working watch each read of the descriptor fails
    // and Since would report zeros.
    bool Watching() const { return fd_ >= 0 && watch_ >= 0; }

    // "reads N, writes M" of the file of that name since the last call.
    std::string Since(const std::string& name) {
        int reads = 0, writes = 0;
        // The kernel writes event records straight into this buffer, and the cast below needs them
        // aligned for inotify_event.
        alignas(inotify_event) char buffer[64 << 10];
        ssize_t got = 0;
        // The descriptor does not block, so read returns -1 once the queue is empty and the loop
        // ends. Draining it makes the next call count from here.
        while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Events about the folder itself carry no name. The others are filtered by name,
                // which leaves out the lock file and temporary files.
                if (event->len > 0 && name == event->name) {
                    // The kernel merges identical events that follow each other unread, so several
                    // read calls after one open count as a single read.
                    reads += (event->mask & IN_ACCESS) != 0;
                    writes += (event->mask & IN_MOVED_TO) != 0;
                }
                // Records vary in length: the name follows the fixed part, and len includes its
                // padding.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return "reads " + std::to_string(reads) + ", writes " + std::to_string(writes);
    }

  private:
    int fd_;
    int watch_ = -1;
};

TEST(SpecialSettingsFiles, StartReadsTheFileOnceAndEachCloseReadsAndWritesItOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.reg");
    std::string text = "REGEDIT4\n";
    // A thousand foreign keys make the file large enough that reading it again for each value
    // would be a real cost, and they must survive the saves.
    for (int i = 0; i < 1000; ++i) {
        text += "\n[HKEY_CURRENT_USER\\Software\\Other\\" + std::to_string(i) + "]\n\"v\"=\"1\"\n";
    }
    // Dropping the first 10 characters removes "REGEDIT4" and two line ends, since the file
    // already has its header.
    WriteBytes(path, text + "\n" + kHead.substr(10) + "\"Width\"=\"600\"\n");
    FileActivity activity(dir.path());
    ASSERT_TRUE(activity.Watching());

    FileRegistryStore store(path);
    RegIniFile settings = app::OpenPlacementSettings(store);
    EXPECT_EQ(Restore(settings).width, 600);
    EXPECT_EQ(activity.Since("registry.reg"), "reads 1, writes 0");

    app::SavePlacement(settings, false, 640, 480);
    // A close stores several values, yet all of them must go out in one read and one replacing
    // rename.
    EXPECT_EQ(activity.Since("registry.reg"), "reads 1, writes 1");
    app::SavePlacement(settings, true, 640, 480);
    EXPECT_EQ(activity.Since("registry.reg"), "reads 1, writes 1");

    FileRegistryStore next(path);  // the next run
    RegIniFile again = app::OpenPlacementSettings(next);
    const Window window = Restore(again);
    EXPECT_EQ(window.width, 640);
    EXPECT_TRUE(window.maximised);
    EXPECT_EQ(activity.Since("registry.reg"), "reads 1, writes 0");
    // The last foreign key is still found after two rewrites, and this lookup comes after the
    // count so that it cannot affect it.
    EXPECT_NE(next.ReadValue("Software\\Other\\999", "v"), std::nullopt);
}

}  // namespace
}  // namespace vorpex::platform
