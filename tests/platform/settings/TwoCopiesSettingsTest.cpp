// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program changing the settings file at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <string>
#include <thread>

#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/PlatformError.h"
#include "platform/settings/RegFileFormat.h"
#include "tests/platform/settings/SettingsTestSupport.h"
#include "tests/platform/settings/WriterProcess.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/qt/FileBytes.h"

namespace vorpex::platform {
namespace {

using testing::kSectionKey;
using testing::Native;
using testing::Restore;
using vorpex::testing::ReadBytes;
using vorpex::testing::ThrownMessage;

// The writer program storing names, waiting on its standard input to begin.
class NameWriter {
  public:
    // These arguments select the writer's name-storing mode, in which it blocks on standard input
    // before its first change.
    NameWriter(const QString& file, const std::string& prefix, int count)
        : process_({Native(file).toStdString(), "--names", prefix, std::to_string(count)},
                   testing::WriterProcess::Pipe::ToItsInput) {}

    // One byte releases the writer. Since both processes exist before either is released, their
    // changes are likely to overlap.
    bool Start() { return process_.Running() && ::write(process_.PipeEnd(), "+", 1) == 1; }

    // Its exit status, or -1 when it did not end by itself.
    int Wait() {
        const int status = process_.Wait();
        // A writer ended by a signal has no exit status, so -1 keeps it apart from the writer's
        // own 0 and 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    testing::WriterProcess process_;
};

TEST(TwoCopiesSettings, ClosingAtOnceKeepEachOthersValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.reg");
    constexpr int kEach = 150;
    NameWriter first(path, "a", kEach);
    NameWriter second(path, "b", kEach);
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(second.Start());
    ASSERT_EQ(first.Wait(), 0);
    ASSERT_EQ(second.Wait(), 0);

    // The file is parsed directly, without a store, so the check sees what is really on the disk.
    const RegistryDocument document = ParseRegFile(ReadBytes(path));
    const RegistryKey* section = document.FindKey(kSectionKey);
    ASSERT_NE(section, nullptr);
    // Collects the missing or wrong names, so that a failure lists them all at once. For i = 7 the
    // names are a7 and b7, both holding "7" and a NUL.
    std::string lost;
    for (const char* prefix : {"a", "b"}) {
        for (int i = 0; i < kEach; ++i) {
            const std::string name = prefix + std::to_string(i);
            const std::string text = std::to_string(i);
            RegistryValue expected{kRegSz, {text.begin(), text.end()}};
            expected.data.push_back(0);
            const RegistryValue* value = section->FindValue(name);
            if (value == nullptr || *value != expected) lost += name + " ";
        }
    }
    EXPECT_EQ(lost, "");
}

// Another copy in the middle of its change: the lock file held as it holds it.
class LockHolder {
  public:
    // An flock belongs to the open file description, so this separate open competes for the lock
    // even inside one process.
    explicit LockHolder(const QString& lockFile)
        : fd_(::open(Native(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() { Release(); }

    // Does not wait: false means that the file could not be opened or that the lock is already
    // taken.
    bool Hold() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    void Release() {
        // Closing the descriptor gives up the lock, and setting it to -1 turns the destructor's
        // later call into a no-op.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

TEST(TwoCopiesSettings, ACloseWaitsForTheOtherCopyAndFailsWhenItNeverFinishes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.reg");
    {
        // This save gives the file known contents, and its store is gone before the lock is taken.
        FileRegistryStore seed(path);
        RegIniFile settings = app::OpenPlacementSettings(seed);
        app::SavePlacement(settings, false, 600, 500);
    }
    const std::string before = ReadBytes(path);

    using namespace std::chrono_literals;
    // A wait of 200 ms keeps the two failing closes short.
    FileRegistryStore impatient(path, 200ms);
    RegIniFile settings = app::OpenPlacementSettings(impatient);
    LockHolder other(impatient.LockFilePath());
    ASSERT_TRUE(other.Hold());
    // Both closes must run out of time with the same error, and the comparison after the loop
    // shows that neither changed the file.
    for (const bool maximised : {false, true}) {
        EXPECT_EQ(ThrownMessage<PlatformError>(
                      [&] { app::SavePlacement(settings, maximised, 700, 480); }),
                  "Failed to set data for 'winmax'");
    }
    EXPECT_EQ(ReadBytes(path), before);

    // A change that ends in time is waited for.
    FileRegistryStore store(path);
    RegIniFile patient = app::OpenPlacementSettings(store);
    // The lock is let go after 300 ms, from another thread because the save below blocks this one.
    // The store's default wait has to be longer than that.
    std::thread finish([&other] {
        std::this_thread::sleep_for(300ms);
        other.Release();
    });
    EXPECT_EQ(ThrownMessage<PlatformError>([&] { app::SavePlacement(patient, false, 700, 480); }),
              "");
    // The thread uses the lock holder by reference, so it must end before that object goes out of
    // scope.
    finish.join();
    EXPECT_EQ(Restore(patient).width, 700);
}

}  // namespace
}  // namespace vorpex::platform
