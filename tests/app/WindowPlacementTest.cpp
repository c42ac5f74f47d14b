// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "app/WindowPlacement.h"
#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/PlatformError.h"
#include "tests/support/RecordingRegistryStore.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/qt/FileBytes.h"

namespace vorpex::app {
namespace {

using Steps = std::vector<std::string>;

// Checks how the window's size and maximised state are restored from the settings store and saved
// back to it. RestorePlacement drives a window that only records the calls it gets, so a test can
// compare both the values and their order. SavePlacement is checked through the text of the
// registry file or through the calls a recording store has seen. In each test
// OpenPlacementSettings comes first, since its result is what both functions work on.
class RecordingWindow : public PlacementTarget {
  public:
    // One list for all three calls, so that a change in their order fails the comparison too.
    Steps steps;
    void SetOuterWidth(int width) override { steps.push_back("width " + std::to_string(width)); }
    void SetOuterHeight(int height) override {
        steps.push_back("height " + std::to_string(height));
    }
    void Maximise() override { steps.push_back("maximise"); }
};

using vorpex::testing::ReadBytes;
using vorpex::testing::RecordingRegistryStore;
using vorpex::testing::ThrownMessage;
using vorpex::testing::WriteBytes;

constexpr char kSectionLine[] = "[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n";

TEST(WindowPlacement, StoredValuesGiveSizeAndState) {
    struct Case {
        // An empty string differs from none: the file then exists and holds the section header
        // without values.
        std::optional<std::string> section;  // value lines of the section; none: no file
        Steps steps;
        std::string error;
    };
    // The size used when nothing usable is stored, with no call to maximise.
    const Steps plain = {"width 552", "height 475"};
    // Text that is no number falls back to the default: a leading space is accepted, a trailing
    // one is not. "$258" is hexadecimal, 2*256 + 5*16 + 8 = 600. Numbers reach the window
    // unclamped, even -1 and 2147483647. Any nonzero winmax maximises. Empty data counts as no
    // value whatever its type, but a filled value of a non-text type throws. Steps taken before
    // the throw stay: with a bad Height the width of 700 has already been set.
    const Case cases[] = {
        {std::nullopt, plain, ""},
        {"", plain, ""},
        {"\"Width\"=\"\"\n\"Height\"=hex(1):\n", plain, ""},
        {"\"Width\"=\"300\"\n", {"width 300", "height 475"}, ""},
        {"\"Width\"=\" 600\"\n", {"width 600", "height 475"}, ""},
        {"\"Width\"=\"$258\"\n", {"width 600", "height 475"}, ""},
        {"\"Width\"=\"600 \"\n", plain, ""},
        {"\"Width\"=\"-1\"\n\"Height\"=\"400\"\n", {"width -1", "height 400"}, ""},
        {"\"Width\"=\"3000\"\n\"Height\"=\"2147483647\"\n",
         {"width 3000", "height 2147483647"},
         ""},
        {"\"Width\"=hex(2):37,30,30,00\n", {"width 700", "height 475"}, ""},
        {"\"Height\"=\"abc\"\n", plain, ""},
        {"\"winmax\"=\"2\"\n", {"width 552", "height 475", "maximise"}, ""},
        {"\"winmax\"=\"-1\"\n", {"width 552", "height 475", "maximise"}, ""},
        {"\"winmax\"=\"abc\"\n", plain, ""},
        {"\"winmax\"=\"0\"\n", plain, ""},
        {"\"Width\"=hex(4):\n\"winmax\"=hex(3):\n", plain, ""},
        // A value of the wrong type stops the restore where it is read.
        {"\"Width\"=dword:00000258\n\"Height\"=\"600\"\n", {}, "Invalid data type for 'Width'"},
        {"\"Width\"=\"700\"\n\"Height\"=hex:35,30,30,00\n",
         {"width 700"},
         "Invalid data type for 'Height'"},
        {"\"winmax\"=dword:00000001\n", plain, "Invalid data type for 'winmax'"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("registry.reg");
        if (c.section) WriteBytes(path, "REGEDIT4\n\n" + std::string(kSectionLine) + *c.section);
        platform::FileRegistryStore store(path);
        platform::RegIniFile settings = OpenPlacementSettings(store);
        RecordingWindow window;
        EXPECT_EQ(
            ThrownMessage<platform::PlatformError>([&] { RestorePlacement(settings, window); }),
            c.error)
            << c.section.value_or("<no file>");
        EXPECT_EQ(window.steps, c.steps) << c.section.value_or("<no file>");
    }
}

TEST(WindowPlacement, FirstRunCreatesTheKeyAndTheFirstCloseStoresTheSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath("config/vorpex/registry.reg");
    platform::FileRegistryStore store(path);
    platform::RegIniFile settings = OpenPlacementSettings(store);
    // Opening makes the missing folders and the parent key only; the program's own section appears
    // with the first save.
    EXPECT_EQ(ReadBytes(path), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel]\n\n");

    RecordingWindow window;
    RestorePlacement(settings, window);
    EXPECT_EQ(window.steps, (Steps{"width 552", "height 475"}));

    // The expected file lists the values in the order they are written, winmax first.
    SavePlacement(settings, false, 552, 475);
    EXPECT_EQ(ReadBytes(path),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel]\n\n"
              "[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n"
              "\"winmax\"=\"0\"\n\"Height\"=\"475\"\n\"Width\"=\"552\"\n\n");
}

TEST(WindowPlacement, MaximisedCloseKeepsTheLastNormalSize) {
    QTemporaryDir dir;
    platform::FileRegistryStore store(dir.filePath("registry.reg"));
    {
        platform::RegIniFile settings = OpenPlacementSettings(store);
        SavePlacement(settings, false, 700, 520);
        // A maximised save leaves Height and Width alone, so 1920 by 1080 is dropped and 700 by
        // 520 remains for the next run.
        SavePlacement(settings, true, 1920, 1080);
    }
    // A second settings object on the same store stands for the next start, after the first one
    // has gone out of scope.
    platform::RegIniFile nextRun = OpenPlacementSettings(store);
    RecordingWindow window;
    RestorePlacement(nextRun, window);
    EXPECT_EQ(window.steps, (Steps{"width 700", "height 520", "maximise"}));
}

// Keeps only the writes, so the tests below do not depend on what other calls the store records.
Steps Writes(const RecordingRegistryStore& store) {
    Steps writes;
    for (const auto& call : store.calls) {
        if (call.starts_with("write ")) writes.push_back(call);
    }
    return writes;
}

TEST(WindowPlacement, CloseWritesWinmaxThenHeightThenWidth) {
    RecordingRegistryStore store;
    platform::RegIniFile settings = OpenPlacementSettings(store);
    SavePlacement(settings, false, 640, 480);
    EXPECT_EQ(Writes(store), (Steps{"write Software\\Quarnel\\vorpex winmax=0",
                                    "write Software\\Quarnel\\vorpex Height=480",
                                    "write Software\\Quarnel\\vorpex Width=640"}));
    // Cleared so that the next comparison sees the second save alone.
    store.calls.clear();
    SavePlacement(settings, true, 640, 480);
    EXPECT_EQ(Writes(store), (Steps{"write Software\\Quarnel\\vorpex winmax=1"}));
}

TEST(WindowPlacement, FailedWriteStopsTheCloseAndTheNextCloseTriesAgain) {
    RecordingRegistryStore store;
    platform::RegIniFile settings = OpenPlacementSettings(store);
    // The store records the attempt before it fails, which is why Height=480 is still in the list
    // below. Width comes after it and is never tried, while winmax has already been written.
    store.failingValues.insert("Height");
    EXPECT_EQ(
        ThrownMessage<platform::PlatformError>([&] { SavePlacement(settings, false, 640, 480); }),
        "Failed to set data for 'Height'");
    EXPECT_EQ(Writes(store), (Steps{"write Software\\Quarnel\\vorpex winmax=0",
                                    "write Software\\Quarnel\\vorpex Height=480"}));

    store.calls.clear();
    store.failingValues.clear();
    // New sizes show that the retry writes current values, and winmax is written again although it
    // has not changed.
    SavePlacement(settings, false, 641, 481);
    EXPECT_EQ(Writes(store), (Steps{"write Software\\Quarnel\\vorpex winmax=0",
                                    "write Software\\Quarnel\\vorpex Height=481",
                                    "write Software\\Quarnel\\vorpex Width=641"}));
}

TEST(WindowPlacement, SettingsFolderThatCannotBeMadeFailsTheCloseUntilItCan) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("vorpex");
    // A plain file with the folder's name keeps the folder from being created.
    WriteBytes(blocker, "in the way");
    const QString path = dir.filePath("vorpex/registry.reg");
    platform::FileRegistryStore store(path);
    // The key cannot be created at start, so the section lives under the root.
    platform::RegIniFile settings = OpenPlacementSettings(store);
    EXPECT_EQ(
        ThrownMessage<platform::PlatformError>([&] { SavePlacement(settings, false, 600, 500); }),
        "Failed to create key vorpex");

    ASSERT_TRUE(QFile::remove(blocker));
    // The same settings object recovers without being reopened: this save makes the folder and the
    // key. It keeps the place chosen at opening, so the section is written directly under
    // HKEY_CURRENT_USER.
    SavePlacement(settings, false, 600, 500);
    EXPECT_EQ(ReadBytes(path),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\vorpex]\n"
              "\"winmax\"=\"0\"\n\"Height\"=\"500\"\n\"Width\"=\"600\"\n\n");
}

}  // namespace
}  // namespace vorpex::app
