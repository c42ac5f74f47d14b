// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files as they may be found: in a folder that cannot be written, not in the
// export format at all, holding values of every type, or left by a close that was killed
// while it wrote. None may crash the program or lose what the file held.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "app/WindowPlacement.h"
#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/PlatformError.h"
#include "platform/settings/RegFileFormat.h"
#include "platform/settings/RegIniFile.h"
#include "tests/platform/settings/RegistryValuePrinter.h"
#include "tests/platform/settings/SettingsTestSupport.h"
#include "tests/platform/settings/WriterProcess.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/WithoutFileOverride.h"
#include "tests/support/qt/FileBytes.h"

namespace vorpex::platform {
namespace {

using namespace std::string_literals;

using vorpex::testing::ReadBytes;
using vorpex::testing::WriteBytes;

// Hidden and system entries are included so that a leftover temporary file shows up whatever its
// name. Sorting by name lets two listings be compared directly.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

using vorpex::testing::kSectionKey;
using vorpex::testing::Native;
using vorpex::testing::Restore;
using vorpex::testing::ThrownMessage;
using vorpex::testing::Window;
using vorpex::testing::WithoutFileOverride;

// Tries to create a file instead of looking at the mode bits, since a privileged process may write
// whatever they say. O_EXCL also makes it false if "probe" already exists. The file is removed
// again, so that listings taken before and after still match.
bool CanCreateIn(const QString& folder) {
    const QByteArray probe = Native(folder + "/probe");
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

TEST(HostileSettings, AFolderThatTurnsReadOnlyFailsTheCloseAndKeepsTheFile) {
    struct Case {
        const char* what;
        bool sectionStored;
        bool maximised;
        std::string failure;
    };
    // With the section stored, the first thing to fail is the write of winmax. Without it, the
    // close has to create the section's key first and fails there, so the message names the key.
    const Case cases[] = {
        {"normal close", true, false, "Failed to set data for 'winmax'"},
        {"maximised close", true, true, "Failed to set data for 'winmax'"},
        {"first close: the section is still missing", false, false, "Failed to create key vorpex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = dir.filePath("vorpex");
        const QString path = folder + "/registry.reg";
        FileRegistryStore store(path);
        // Opened while the folder can still be written: this creates the folder and the accessor's
        // own key, but not the vorpex section below it.
        RegIniFile settings = app::OpenPlacementSettings(store);  // at start
        // Stores the section with a size other than the 700 by 480 tried later, so a partial write
        // would change the bytes compared below.
        if (c.sectionStored) app::SavePlacement(settings, false, 600, 500);
        const std::string before = ReadBytes(path);
        const QStringList filesBefore = FilesIn(folder);

        // 0555 leaves the folder listable and the file readable, but no entry can be created,
        // renamed or removed in it.
        ASSERT_EQ(::chmod(Native(folder).constData(), 0555), 0);
        {
            // Limited to this block, so that the process has its usual rights back before the mode
            // is restored and the folder deleted.
            const WithoutFileOverride user;
            // Where the process can create files regardless, the failure under test cannot occur,
            // so the test is skipped. The mode is put back first so that the temporary folder can
            // be removed.
            if (CanCreateIn(folder)) {
                ::chmod(Native(folder).constData(), 0755);
                GTEST_SKIP() << "a read-only folder cannot be made for this process";
            }
            // The second attempt must fail with the same message: a failed write must not leave
            // the store believing that the value or key is already there.
            for (int attempt = 0; attempt < 2; ++attempt) {  // each close tries again
                EXPECT_EQ(ThrownMessage<PlatformError>(
                              [&] { app::SavePlacement(settings, c.maximised, 700, 480); }),
                          c.failure);
            }
            EXPECT_EQ(ReadBytes(path), before);
            EXPECT_EQ(FilesIn(folder), filesBefore);  // nothing half-written left behind
        }
        ASSERT_EQ(::chmod(Native(folder).constData(), 0755), 0);

        // The same settings object is used again, without reopening. ThrownMessage gives an empty
        // string when nothing is thrown.
        EXPECT_EQ(
            ThrownMessage<PlatformError>([&] { app::SavePlacement(settings, false, 700, 480); }),
            "");
        // In the maximised case this also shows that nothing of the failed closes was kept: the
        // state is the one from the last, successful close.
        const Window window = Restore(settings);
        EXPECT_EQ(window.width, 700);
        EXPECT_EQ(window.height, 480);
        EXPECT_FALSE(window.maximised);
    }
}

TEST(HostileSettings, SettingsUnusableFromTheStartFailTheCloseAndStayAsTheyWere) {
    // The accessor could not create its key at start, so sections live under the root;
    // once the obstacle is gone a close stores the values there.
    struct Case {
        const char* what;
        // Each pair sets up one obstacle and takes it away again. Both get the folder and the file
        // path, and use the one they need.
        std::function<void(const QString&folder, const QString&path)> block, unblock;
        // Set where the obstacle is only a permission, which a privileged process would not
        // notice.
        bool unprivileged;
    };
    const Case cases[] = {
        {"the settings folder's place taken by a file",
         [](const QString& folder, const QString&) { WriteBytes(folder, "not a folder"); },
         [](const QString& folder, const QString&) { ASSERT_TRUE(QFile::remove(folder)); }, false},
        {"the settings file is a folder",
         [](const QString&, const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
         [](const QString&, const QString& path) { ASSERT_TRUE(QDir().rmdir(path)); }, false},
        {"the settings file cannot be read",
         [](const QString& folder, const QString& path) {
             ASSERT_TRUE(QDir().mkpath(folder));
             // A real earlier value, 600, so that the end of the test can tell whether the
             // unreadable file was kept or replaced.
             WriteBytes(path,
                        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n"
                        "\"Width\"=\"600\"\n");
             // Mode 0 refuses reading, yet the folder stays writable. The store could therefore
             // replace the file, and must decline to.
             ASSERT_EQ(::chmod(Native(path).constData(), 0), 0);
         },
         [](const QString&, const QString& path) {
             ASSERT_EQ(::chmod(Native(path).constData(), 0644), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = dir.filePath("vorpex");
        const QString path = folder + "/registry.reg";
        // An ASSERT inside these functions ends only the function, not the test.
        c.block(folder, path);
        // Both paths are read and joined, so one comparison covers every case, whichever of the
        // two is the obstacle.
        const std::string blocker = ReadBytes(folder) + ReadBytes(path);
        // Optional, so that only the permission case gives up its rights, and can take them back
        // before the test ends.
        std::optional<WithoutFileOverride> user;
        if (c.unprivileged) {
            user.emplace();
            // ReadBytes returns this marker for a file it cannot read. Any other result means the
            // mode does not bind this process, and the case would show nothing.
            if (ReadBytes(path) != "<unreadable>") GTEST_SKIP() << "this process reads any file";
        }

        FileRegistryStore store(path);
        RegIniFile settings = app::OpenPlacementSettings(store);
        // An empty path means the accessor fell back to the root. It keeps that path from now on,
        // which decides where the values land below.
        EXPECT_EQ(settings.KeyPath(), "");
        const Window window = Restore(settings);
        // The defaults. In the permission case the 600 in the file must not come through either.
        EXPECT_EQ(window.width, 552);
        EXPECT_EQ(window.height, 475);
        EXPECT_EQ(
            ThrownMessage<PlatformError>([&] { app::SavePlacement(settings, false, 640, 480); }),
            "Failed to create key vorpex");
        // Rights are restored before the comparison because blocker was read with them: a
        // privileged process would otherwise compare the text with the unreadable marker.
        user.reset();
        EXPECT_EQ(ReadBytes(folder) + ReadBytes(path), blocker);

        // Neither the store nor the settings object is made anew, so the next close must look at
        // the file again and not rely on the earlier failure.
        c.unblock(folder, path);
        EXPECT_EQ(
            ThrownMessage<PlatformError>([&] { app::SavePlacement(settings, false, 640, 480); }),
            "");
        const RegistryDocument document = ParseRegFile(ReadBytes(path));
        // Directly under the root, not under Software\Quarnel, because the accessor still has its
        // empty path.
        const RegistryKey* section = document.FindKey("HKEY_CURRENT_USER\\vorpex");
        ASSERT_NE(section, nullptr);
        ASSERT_NE(section->FindValue("Width"), nullptr);
        ASSERT_NE(section->FindValue("Height"), nullptr);
        EXPECT_EQ(*section->FindValue("Width"), (RegistryValue{kRegSz, {'6', '4', '0', 0}}));
        EXPECT_EQ(*section->FindValue("Height"), (RegistryValue{kRegSz, {'4', '8', '0', 0}}));
        // The new section was added to the old document. Had the file been moved aside or
        // overwritten, this key would be gone.
        if (c.unprivileged) {  // what the file held before is still there
            ASSERT_NE(document.FindKey(kSectionKey), nullptr);
            EXPECT_EQ(*document.FindKey(kSectionKey)->FindValue("Width"),
                      (RegistryValue{kRegSz, {'6', '0', '0', 0}}));
        }
    }
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated. The cast keeps
// the low eight bits of each random number.
std::string Garbage(std::size_t size) {
    std::mt19937 random(1251);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

TEST(HostileSettings, AFileNotInTheExportFormatReadsAsDefaultsAndIsMovedAsideWhole) {
    // A valid beginning, so that the cases built on it fail at the value and not already at the
    // header.
    const std::string head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The UTF-16 case is a byte order mark and five more bytes, so its last unit is half missing;
    // the s suffix keeps its embedded NULs. In the version 5 case 36,00,30 is likewise one unit
    // and a half. The key deletion is well formed as an export, but a document cannot hold it, so
    // it is refused like the rest.
    const Case cases[] = {
        {"a settings file of another kind", "[Software\\Quarnel\\vorpex]\nWidth=600\n"},
        {"binary garbage", Garbage(4096)},
        {"only NUL bytes", std::string(64, '\0')},
        {"cut off in a quoted text", head + "\"Width\"=\"6"},
        {"cut off in a continued list", head + "\"Width\"=hex(1):36,30,\\\n"},
        {"UTF-16 with an odd byte", "\xFF\xFER\0E\0G"s},
        {"a version 5 string that is not UTF-16",
         "Windows Registry Editor Version 5.00\r\n\r\n"
         "[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\r\n\"Width\"=hex(2):36,00,30\r\n"},
        {"a key deletion", "REGEDIT4\n\n[-HKEY_CURRENT_USER\\Software\\Quarnel]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("registry.reg");
        WriteBytes(path, c.bytes);
        // Makes sure that each case really is refused. Bytes that parse would take another path
        // and be kept in place.
        ASSERT_THROW(ParseRegFile(c.bytes), RegFileError);

        FileRegistryStore store(path);
        RegIniFile settings = app::OpenPlacementSettings(store);
        Window window;
        // An unparseable file must not surface as an error at start: reading gives the defaults.
        EXPECT_EQ(ThrownMessage<PlatformError>([&] { window = Restore(settings); }), "");
        EXPECT_EQ(window.width, 552);
        EXPECT_EQ(window.height, 475);
        EXPECT_FALSE(window.maximised);

        EXPECT_EQ(
            ThrownMessage<PlatformError>([&] { app::SavePlacement(settings, false, 640, 480); }),
            "");
        window = Restore(settings);
        EXPECT_EQ(window.width, 640);
        EXPECT_EQ(window.height, 480);

        const QStringList aside = QDir(dir.path()).entryList({"registry.reg.bad-*"}, QDir::Files);
        // Exactly one copy, however many writes the open and the close make: once the first has
        // put a valid file in place, later ones have nothing to move.
        ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
        EXPECT_EQ(ReadBytes(dir.filePath(aside[0])), c.bytes);
        // The names sort in this order, since "b" comes before "l". A further entry would be a
        // forgotten temporary file.
        EXPECT_EQ(FilesIn(dir.path()),
                  (QStringList{"registry.reg", aside[0], "registry.reg.lock"}));
    }
}

TEST(HostileSettings, EveryValueTypeReadsAsAnIntegerOrFailsByItsType) {
    const std::string invalid = "Invalid data type for 'Width'";
    struct Case {
        const char* data;  // as written after "Width"=
        // Compared only when failure is empty; the zeros beside the invalid cases are fillers.
        std::int32_t read;
        std::string failure;
        // Chooses the header and with it the meaning of string bytes: under version 5 they are
        // UTF-16, otherwise single bytes.
        bool version5 = false;
    };
    // The cases follow three rules. No data at all gives the default, whatever the type. Types 1
    // and 2 are read as text up to the first NUL, and text that is no integer gives the default.
    // Other types with data fail, even if they hold the number: dword 258 is 600 and is still
    // refused. In text, "$" marks hexadecimal, so "$258" is 2*256 + 5*16 + 8 = 600. A leading
    // space is accepted, a trailing one is not.
    const Case cases[] = {
        {"\"600\"", 600, ""},
        {"\" 600\"", 600, ""},
        {"\"$258\"", 600, ""},
        {"\"600 \"", 552, ""},
        {"\"\"", 552, ""},                      // just the NUL: no integer
        {"hex(1):36,30,30", 600, ""},           // without its NUL
        {"hex(1):36,30,30,00,39,00", 600, ""},  // up to the first NUL
        {"hex(1):00", 552, ""},
        {"hex(1):", 552, ""},
        {"hex(2):36,30,30,00", 600, ""},
        {"hex(2):36,00,30,00,30,00,00,00", 600, "", true},
        {"hex(2):25,57,25,00", 552, ""},  // "%W%": taken as stored, not expanded
        {"hex(2):", 552, ""},
        {"hex:58,02", 0, invalid},
        {"hex:", 552, ""},
        {"dword:00000258", 0, invalid},
        {"hex(4):58,02,00,00", 0, invalid},
        {"hex(4):", 552, ""},
        {"hex(5):00,00,02,58", 0, invalid},
        {"hex(7):36,30,30,00,00", 0, invalid},
        {"hex(7):", 552, ""},
        {"hex(b):58,02,00,00,00,00,00,00", 0, invalid},
        {"hex(b):", 552, ""},
        {"hex(0):00", 0, invalid},
        {"hex(0):", 552, ""},
        {"hex(ffffffff):36,30,30,00", 0, invalid},
        {"hex(ffffffff):", 552, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        QTemporaryDir dir;
        const QString path = dir.filePath("registry.reg");
        const std::string text =
            std::string(c.version5 ? "Windows Registry Editor Version 5.00" : "REGEDIT4") +
            "\r\n\r\n[" + kSectionKey + "]\r\n\"Width\"=" + c.data + "\r\n";
        // The file itself must be valid, or a default of 552 could come from the refused file and
        // not from the value.
        ASSERT_NO_THROW(ParseRegFile(text));
        WriteBytes(path, text);
        FileRegistryStore store(path);
        RegIniFile settings = app::OpenPlacementSettings(store);
        std::int32_t read = 0;
        EXPECT_EQ(ThrownMessage<PlatformError>(
                      [&] { read = settings.ReadInteger("vorpex", "Width", 552); }),
                  c.failure);
        // When the read throws, nothing is assigned and read is still 0, so there is nothing to
        // compare.
        if (c.failure.empty()) {
            EXPECT_EQ(read, c.read);
        }
        EXPECT_EQ(ReadBytes(path), text);  // reading, and opening an existing key, write nothing
    }
}

TEST(HostileSettings, TheCloseAfterABadTypeStoresStringsAndKeepsEverythingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.reg");
    // All three placement values have types that cannot be read as integers. The list under Other
    // and the type ff value are data the program has no use for but must carry through the
    // rewrite.
    WriteBytes(path, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Other]\n\"List\"=hex(7):61,00,62,00,00\n\n[" +
                         std::string(kSectionKey) +
                         "]\n\"Width\"=dword:00000258\n\"Height\"=hex(b):01,02,03,04,05,06,07,08\n"
                         "\"winmax\"=hex:01\n\"Future\"=hex(ff):01,02\n");
    const RegistryDocument before = ParseRegFile(ReadBytes(path));
    FileRegistryStore store(path);
    RegIniFile settings = app::OpenPlacementSettings(store);
    Window window;
    // Height and winmax are just as unreadable, so the message also shows that Width is read
    // first.
    EXPECT_EQ(ThrownMessage<PlatformError>([&] { window = Restore(settings); }),
              "Invalid data type for 'Width'");

    // Storing does not depend on the old type, so one close is enough to make the settings
    // readable again.
    EXPECT_EQ(ThrownMessage<PlatformError>([&] { app::SavePlacement(settings, false, 600, 500); }),
              "");
    window = Restore(settings);
    EXPECT_EQ(window.width, 600);
    EXPECT_EQ(window.height, 500);
    EXPECT_FALSE(window.maximised);
    const RegistryDocument after = ParseRegFile(ReadBytes(path));
    EXPECT_EQ(*after.FindKey("HKEY_CURRENT_USER\\Other"),
              *before.FindKey("HKEY_CURRENT_USER\\Other"));
    EXPECT_EQ(*after.FindKey(kSectionKey)->FindValue("Future"), (RegistryValue{0xff, {1, 2}}));
}

// The writer program rewriting for ever, its standard output on a pipe.
class Writer {
  public:
    Writer(const QString& file, char digit)
        : process_({Native(file).toStdString(), std::string(1, digit)},
                   testing::WriterProcess::Pipe::FromItsOutput) {}

    // True once it has begun writing, within a few seconds.
    bool WaitUntilWriting() {
        // False here means that the process did not start or has already ended.
        if (!process_.Running()) return false;
        pollfd ready{process_.PipeEnd(), POLLIN, 0};
        char byte = 0;
        // poll also returns 1 when the other end is closed, so only a byte actually read proves
        // that the writer got as far as writing.
        return ::poll(&ready, 1, 10000) == 1 && ::read(process_.PipeEnd(), &byte, 1) == 1;
    }

    // Kills it; its wait status.
    int Kill() { return process_.Kill(); }

  private:
    testing::WriterProcess process_;
};

// What the writer stores, in the order it stores it each round.
const char* const kWritten[] = {"Payload", "winmax", "Height", "Width"};
// 65536 digits make each rewrite long enough for a kill to land inside it, and leave plenty of
// room for a torn value to show.
constexpr std::size_t kPayload = std::size_t{64} << 10;

// Puts the old digit into every value the writer replaces, the payload at its full length.
// Other\Keep is never touched by the writer and must survive each kill. From the second round on,
// this also has to work beside whatever the last killed writer left.
void Seed(const QString& path, char digit) {
    FileRegistryStore store(path);
    RegIniFile settings = app::OpenPlacementSettings(store);
    settings.WriteString("Other", "Keep", "kept");
    settings.WriteString("vorpex", "Payload", std::string(kPayload, digit));
    for (const char* name : {"winmax", "Height", "Width"}) {
        settings.WriteString("vorpex", name, std::string(1, digit));
    }
}

// The digit of each value the writer stores, checked to be a whole value.
std::string StoredDigits(const RegistryDocument& document) {
    const RegistryKey* section = document.FindKey(kSectionKey);
    if (section == nullptr) return "<no section>";
    std::string digits;
    // Goes in the writer's order, so that a position in the result is a step of its round: "1122"
    // means Payload and winmax are new, Height and Width still old.
    for (const char* name : kWritten) {
        const RegistryValue* value = section->FindValue(name);
        if (value == nullptr || value->type != kRegSz || value->data.empty()) return "<missing>";
        // Comparing pointers is enough, because name is itself taken from kWritten.
        const std::size_t length = name == kWritten[0] ? kPayload : 1;
        const char digit = static_cast<char>(value->data.front());
        // Builds the complete value from its first digit and compares all of it, closing NUL
        // included. A payload that starts with 1 and goes on with 2, or is too short, is reported
        // as torn.
        std::vector<std::uint8_t> whole(length, static_cast<std::uint8_t>(digit));
        whole.push_back(0);
        if (value->data != whole) return std::string("<torn ") + name + ">";
        digits += digit;
    }
    return digits;
}

TEST(HostileSettings, AWriterKilledAtAnyMomentLeavesACompleteFileOfOldOrNewValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.reg");
    // The seed fixes the list of delays, though not the point in the writer's work that each one
    // hits.
    std::mt19937 random(3);
    // In microseconds, so a kill comes up to 20 milliseconds after the first byte.
    std::uniform_int_distribution<int> delay(0, 20000);
    int changed = 0, midRound = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Seed(path, '2');
        // Kept to tell later whether the writer changed the file at all before it was killed.
        const std::string seeded = ReadBytes(path);

        Writer writer(path, '1');
        ASSERT_TRUE(writer.WaitUntilWriting());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        const int status = writer.Kill();
        // Confirms that the signal ended it. A writer that had failed and exited by itself would
        // leave a complete file too, and the round would pass for the wrong reason.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own, status " << status;

        const std::string bytes = ReadBytes(path);
        RegistryDocument document;
        ASSERT_NO_THROW(document = ParseRegFile(bytes)) << bytes.substr(0, 200);
        ASSERT_NE(document.FindKey("HKEY_CURRENT_USER\\Software\\Quarnel\\Other"), nullptr);
        EXPECT_EQ(
            *document.FindKey("HKEY_CURRENT_USER\\Software\\Quarnel\\Other")->FindValue("Keep"),
            (RegistryValue{kRegSz, {'k', 'e', 'p', 't', 0}}));
        // One value is replaced at a time, in a fixed order: the file holds the new digit
        // up to some value and the old one after it, never anything else.
        const std::string digits = StoredDigits(document);
        // The error texts of StoredDigits are all longer than four characters, so they fail here
        // and are printed.
        ASSERT_EQ(digits.size(), std::size(kWritten)) << digits;
        int turns = 0;
        // Counts the places where the digit changes: "1111" and "2222" give 0, "1122" gives 1, and
        // "1212" gives 3 and fails.
        for (std::size_t i = 1; i < digits.size(); ++i) turns += digits[i] != digits[i - 1];
        EXPECT_LE(turns, 1) << digits;
        changed += bytes != seeded;
        // turns is at most 1 in a good round, so the sum is the number of rounds killed between
        // two values.
        midRound += turns;
    }
    // Killed too early every time, the loop would prove nothing.
    EXPECT_GT(changed, 0);
    QStringList leftovers = FilesIn(dir.path());
    leftovers.removeAll("registry.reg");
    // These figures depend on timing, so they are recorded with the result and not checked.
    RecordProperty("rounds_changed", changed);
    RecordProperty("rounds_killed_between_values", midRound);
    RecordProperty("leftover_temporary_files", static_cast<int>(leftovers.size()));

    // What a killed writer leaves behind does not stand in the way of the next close.
    FileRegistryStore store(path);
    EXPECT_TRUE(store.WriteString("Software\\Quarnel\\vorpex", "Width", "600"));
    EXPECT_EQ(store.ReadValue("Software\\Quarnel\\vorpex", "Width"),
              (RegistryValue{kRegSz, {'6', '0', '0', 0}}));
}

}  // namespace
}  // namespace vorpex::platform
