// SPDX-License-Identifier: GPL-3.0-or-later
// Folders that refuse a record part-way: full, read-only, not ours. The writer runs in a
// process of its own, in a mount namespace of its own where it needs a small file system.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "records/RecordJson.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace vorpex::platform {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The shell's output, both streams.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(("{ " + command + "; } 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) != 0;)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

bool CanMountPrivately() {
    return Shell("unshare -rm sh -c 'mount -t tmpfs tmpfs /mnt && echo yes'") == "yes\n";
}

// Runs the writer on a fresh tmpfs mounted with `options` over `folder`, then copies what
// it left into `copy`; the writer's message and its status.
std::string WriteOnMount(const fs::path& folder, const std::string& options, int records,
                         const fs::path& copy) {
    return Shell("unshare -rm sh -c 'mount -t tmpfs -o " + options +
                 " tmpfs \"$1\" && \"$2\" \"$1\" " + std::to_string(records) +
                 "; echo status $?; cp -a \"$1\"/. \"$3\"/' sh " + Quoted(folder.string()) + " " +
                 Quoted(VORPEX_RECORD_WRITER) + " " + Quoted(copy.string()));
}

TEST(RecordFolderFaults, AFullFolderIsSaidAndKeepsOnlyWholeRecords) {
    if (!CanMountPrivately()) GTEST_SKIP() << "no private mounts here";
    const testing::TempDir dir;
    fs::create_directory(dir.Path() / "class");
    fs::create_directory(dir.Path() / "copy");
    const std::string out =
        WriteOnMount(dir.Path() / "class", "size=64k", 1000, dir.Path() / "copy");
    EXPECT_EQ(out, "Результаты не сохранены: в папке «" + (dir.Path() / "class").string() +
                       "» не хватило места.\nstatus 1\n");
    records::JsonDocument doc;
    int whole = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "copy")) {
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
        EXPECT_NO_THROW(records::RecordFromJson(testing::ReadBytes(entry.path()), doc));
        ++whole;
    }
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, 1000);
}

TEST(RecordFolderFaults, AReadOnlyFolderIsSaid) {
    if (!CanMountPrivately()) GTEST_SKIP() << "no private mounts here";
    const testing::TempDir dir;
    fs::create_directory(dir.Path() / "class");
    fs::create_directory(dir.Path() / "copy");
    EXPECT_EQ(WriteOnMount(dir.Path() / "class", "ro", 1, dir.Path() / "copy"),
              "Результаты не сохранены: папка «" + (dir.Path() / "class").string() +
                  "» открыта только для чтения.\nstatus 1\n");
    EXPECT_TRUE(fs::is_empty(dir.Path() / "copy"));
}

TEST(RecordFolderFaults, AFolderWithoutTheRightToWriteIsSaid) {
    const testing::TempDir dir;
    const fs::path folder = dir.Path() / "class";
    fs::create_directory(folder);
    fs::permissions(dir.Path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // Root may write anywhere: the writer then runs as nobody.
    const std::string as =
        ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    EXPECT_EQ(Shell(as + Quoted(VORPEX_RECORD_WRITER) + " " + Quoted(folder.string()) +
                    " 1; echo status $?"),
              "Результаты не сохранены: нет права записывать в папку «" + folder.string() +
                  "».\nstatus 1\n");
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace vorpex::platform
