// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "platform/records/RecordFolder.h"
#include "records/RecordJson.h"
#include "tests/platform/records/ChildProcesses.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace vorpex::platform {
namespace {

namespace fs = std::filesystem;

// Gives a path as UTF-8 bytes in a plain string, so it can be joined to and compared with the
// UTF-8 literals here on any platform.
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// The order of a directory listing is unspecified, so callers rely on the count or check the files
// one by one.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
    return entries;
}

// Both writes ask for the same stem and extension, so the names can differ only in the part
// WriteNewFile adds between them.
TEST(RecordFolder, EachWriteIsANewCompleteFileAndNothingIsLeftBesideIt) {
    const testing::TempDir dir;
    const fs::path first = WriteNewFile(dir.Path(), "2027-01-04-ученик", ".json", "{}\n");
    const fs::path second = WriteNewFile(dir.Path(), "2027-01-04-ученик", ".json", "[]\n");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), dir.Path());
    const std::string name = Utf8(first.filename());
    EXPECT_EQ(name.rfind("2027-01-04-ученик-", 0), 0u) << name;
    // The added part is 16 characters long, and ".json" makes up the last 5.
    EXPECT_EQ(name.size(), std::string("2027-01-04-ученик-").size() + 16 + 5) << name;
    EXPECT_EQ(testing::ReadBytes(first), "{}\n");
    EXPECT_EQ(testing::ReadBytes(second), "[]\n");
    EXPECT_EQ(Entries(dir.Path()).size(), 2u);  // no temporary file stays
}

// Tries a folder that never existed, one removed again and a plain file in a folder's place. Each
// must throw FolderWriteError with the matching fault and the full message.
TEST(RecordFolder, AFolderThatCannotTakeTheFileIsNamedInTheMessage) {
    const testing::TempDir dir;
    const fs::path file = dir.Write("файл.txt", "x");
    const fs::path gone = dir.Path() / "class";
    fs::create_directory(gone);
    fs::remove(gone);  // there when the run began, gone when it ended
    const struct {
        fs::path folder;
        FolderFault fault;
        std::string message;
    } cases[] = {
        {dir.Path() / u8"нет", FolderFault::Missing,
         "Результаты не сохранены: папки «" + Utf8(dir.Path() / u8"нет") + "» нет."},
        {gone, FolderFault::Missing, "Результаты не сохранены: папки «" + Utf8(gone) + "» нет."},
        {file, FolderFault::NotAFolder,
         "Результаты не сохранены: «" + Utf8(file) + "» — не папка."},
    };
    for (const auto& c : cases) {
        try {
            WriteNewFile(c.folder, "r", ".json", "{}");
            ADD_FAILURE() << Utf8(c.folder);
        } catch (const FolderWriteError& e) {
            EXPECT_EQ(e.Fault(), c.fault);
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // Only the plain file made above remains: the failed writes neither created the missing
    // folders nor left anything behind.
    EXPECT_EQ(Entries(dir.Path()).size(), 1u);
}

// Runs 30 writer processes against one folder and then reads back every file. A name clash that
// overwrote a record would leave fewer than 30 * 20 = 600 ids, and a half-written file would fail
// to parse or lack questions.
TEST(RecordFolder, ThirtyWritersAtOnceLoseNothing) {
    const testing::TempDir dir;
    const fs::path folder = dir.Path() / "class";
    fs::create_directory(folder);
    // Lies beside the record folder, not in it, so the listing below meets records only.
    const std::string start = Utf8(dir.Path() / "start");
    constexpr int kWriters = 30;
    constexpr int kEach = 20;
    std::vector<std::vector<std::string>> arguments(
        kWriters, std::vector<std::string>{Utf8(folder), std::to_string(kEach), start});
    // The writers wait for the start file, so all of them write at the same time.
    std::thread go([&] {
        // RunAllAtOnce returns only after the writers have ended, so the start file has to come
        // from another thread. The half second gives the processes time to start and reach their
        // waiting loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        testing::WriteBytes(dir.Path() / "start", "");
    });
    const std::vector<int> statuses = testing::RunAllAtOnce(VORPEX_RECORD_WRITER, arguments);
    go.join();
    for (const int status : statuses) EXPECT_EQ(status, 0);

    std::set<std::string> ids;
    records::JsonDocument doc;
    for (const fs::path& file : Entries(folder)) {
        ASSERT_EQ(file.extension(), ".json") << Utf8(file);
        const records::RunRecord r = records::RecordFromJson(testing::ReadBytes(file), doc);
        EXPECT_EQ(r.questions.size(), 20u);
        // insert reports false for an id already seen, so a record stored twice shows up here.
        EXPECT_TRUE(ids.insert(r.id).second) << r.id;
    }
    EXPECT_EQ(ids.size(), std::size_t{kWriters * kEach});
}

}  // namespace
}  // namespace vorpex::platform
