// SPDX-License-Identifier: GPL-3.0-or-later
// What only Windows has: its registry, a started process's command line and show
// request, the session's end, file attributes and the version resource.
#include <windows.h>
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DefaultTest.h"
#include "app/MainWindowStartup.h"
#include "platform/desktop/SessionEnd.h"
#include "platform/settings/UserRegistryStore.h"
#include "tests/support/qt/Application.h"
#include "tests/support/qt/DialogDriver.h"
#include "tests/support/qt/RecordingLinks.h"
#include "ui/Unit1.h"

namespace vorpex {
namespace {

// Relative to HKEY_CURRENT_USER. The fixture below deletes this key with everything under it, so
// settings the current user keeps there do not outlive a run.
const wchar_t* const kKey = L"Software\\Quarnel\\vorpex";

// Goes through UTF-16, so a Cyrillic folder name survives whatever the ANSI code page is;
// make_preferred turns Qt's forward slashes into backslashes.
std::filesystem::path Native(const QString& path) {
    return std::filesystem::path(path.toStdU16String()).make_preferred();
}

// The raw value as the registry holds it; type REG_NONE when it is missing.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};
// Reads past the store, straight from Windows, so the store's writes are checked by something
// other than itself. The first call has no buffer and only learns the size, the second fetches the
// bytes. RRF_NOEXPAND hands an expandable string back as it is stored.
RawValue ReadRaw(const wchar_t* name) {
    RawValue value;
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY | RRF_NOEXPAND, &value.type, nullptr,
                     &size) != ERROR_SUCCESS)
        return {};
    value.data.resize(size);
    RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                 value.data.data(), &size);
    // The second call leaves in size the bytes it really copied, which may be fewer than the first
    // announced; spare zeros at the end would spoil the comparison of whole vectors.
    value.data.resize(size);
    return value;
}
// Low byte first, as Windows keeps UTF-16: "552" becomes 35 00 35 00 32 00 and then 00 00 for the
// NUL.
std::vector<BYTE> Utf16WithNul(std::u16string_view text) {
    std::vector<BYTE> bytes;
    for (const char16_t c : text) {
        bytes.push_back(static_cast<BYTE>(c & 0xFF));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

// Deletes the key before a test as well as after it, since a run that was broken off may have left
// values behind. The result is ignored: a key that is not there is the usual case.
class RegistryTest : public ::testing::Test {
  protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
};

TEST_F(RegistryTest, TheUserStoreWritesStringsWithOneNulIntoTheCurrentUsersKey) {
    const auto store = platform::CreateUserRegistryStore();
    // Only the parent key is made here. SetUp has deleted vorpex below it, so the writes that
    // follow pass only if the store creates that key itself.
    ASSERT_TRUE(store->CreateKey("Software\\Quarnel"));
    ASSERT_TRUE(store->WriteString("Software\\Quarnel\\vorpex", "Width", "552"));
    ASSERT_TRUE(store->WriteString("Software\\Quarnel\\vorpex", "Name", "Тест"));
    ASSERT_TRUE(store->WriteString("Software\\Quarnel\\vorpex", "Empty", ""));

    const RawValue width = ReadRaw(L"Width");
    EXPECT_EQ(width.type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(width.data, Utf16WithNul(u"552"));
    // Text outside ASCII checks the conversion too: four letters make eight bytes, and the NUL two
    // more.
    EXPECT_EQ(ReadRaw(L"Name").data, Utf16WithNul(u"Тест"));
    EXPECT_EQ(ReadRaw(L"Empty").data, Utf16WithNul(u""));

    // And what the registry holds reads back through the store.
    const DWORD number = 7;
    // Written with the Windows call and not through the store, so that reading is tested apart
    // from the store's own writing.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Dword", REG_DWORD, &number, sizeof number),
              ERROR_SUCCESS);
    const auto read = store->ReadValue("Software\\Quarnel\\vorpex", "Dword");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->type, platform::kRegDword);
    // A DWORD comes back as its four raw bytes, lowest first.
    EXPECT_EQ(read->data, (std::vector<std::uint8_t>{7, 0, 0, 0}));
}

// Starts the probe with the given command line and show request; what it wrote, a line each.
std::vector<std::string> RunProbe(const std::wstring& arguments, WORD show, bool withShow) {
    // The folder is deleted with this object on return, so the output has to be read into lines
    // before that.
    QTemporaryDir dir;
    const std::filesystem::path out = Native(dir.filePath(QStringLiteral("probe.txt")));
    // Has to be set before the start: the probe is given no environment of its own and inherits
    // this process's.
    SetEnvironmentVariableW(L"VORPEX_PROBE_OUT", out.c_str());
    // CreateProcessW may write into the command line, so it needs a buffer of its own and not a
    // literal. The quotes keep a program path with spaces in one piece; the arguments follow
    // untouched, after one space.
    std::wstring commandLine =
        L"\"" + std::filesystem::path(VORPEX_PROBE).make_preferred().wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without the flag Windows ignores wShowWindow, which is how a start with no show request is
    // made.
    if (withShow) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = show;
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return {"CreateProcess failed"};
    // A probe still running after 30 seconds has the exit code STILL_ACTIVE, 259, and so comes
    // back as "exit 259". A failure is always a single line, which the callers' checks then show.
    WaitForSingleObject(process.hProcess, 30000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (code != 0) return {"exit " + std::to_string(code)};
    std::ifstream file(out, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

TEST(StartedProcess, ReadsItsArgumentsFromItsOwnCommandLine) {
    const std::vector<std::string> lines =
        RunProbe(L"  /not \"C:\\Мои тесты\\a b.tst\" x\\\\\"y\" \"\"", 0, false);
    // The show request, the first argument, then three arguments: the pair of quotes at the end
    // adds no line, nor do the extra spaces at the front.
    ASSERT_EQ(lines.size(), 5u) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(lines[1], "/not");
    EXPECT_EQ(lines[2], "/not");
    EXPECT_EQ(lines[3], "C:\\Мои тесты\\a b.tst");
    // The C runtime's usual splitting would halve the two backslashes before the quote and give
    // one; here both have to stay.
    EXPECT_EQ(lines[4], "x\\\\y");  // backslashes are ordinary characters, quotes join
}

TEST(StartedProcess, TakesTheShowRequestItWasStartedWith) {
    struct Case {
        bool given;
        WORD show;
        const char* seen;
    };
    const Case cases[] = {
        {false, 0, "normal"},
        {true, SW_SHOWNORMAL, "normal"},
        {true, SW_SHOWMAXIMIZED, "maximised"},  // "start /max", a shortcut set to run maximised
        {true, SW_SHOWMINNOACTIVE, "minimised"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = RunProbe(L"", c.show, c.given);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.seen) << c.show;
    }
}

TEST(StartedProcess, StartMaxGivesTheMaximisedRequest) {
    QTemporaryDir dir;
    const std::filesystem::path out = Native(dir.filePath(QStringLiteral("probe.txt")));
    SetEnvironmentVariableW(L"VORPEX_PROBE_OUT", out.c_str());
    // start takes its first quoted argument for a window title, so an empty one stands before the
    // program's path. With /wait cmd.exe stays until the probe has ended, so waiting for cmd.exe
    // is enough before reading the file.
    std::wstring command = L"cmd.exe /c start \"\" /wait /max \"" +
                           std::filesystem::path(VORPEX_PROBE).make_preferred().wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                               nullptr, nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::ifstream file(out, std::ios::binary);
    std::string show;
    // If the probe never ran, there is no file, show stays empty and the comparison fails.
    std::getline(file, show);
    EXPECT_EQ(show, "maximised");
}

// Built on the registry fixture so that the key is gone when a test starts: a value found
// afterwards was stored by the test's own window.
class SessionEndTest : public RegistryTest {
  protected:
    // What the application's native-event filters get from Windows' own messages.
    static void Deliver(UINT message, WPARAM wParam) {
        MSG msg{};
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = ENDSESSION_LOGOFF;
        qintptr result = 0;
        // Runs the filters directly, with the type name Qt gives Windows messages. The application
        // must exist by now, or there is no dispatcher to call.
        QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg,
                                                                &result);
    }
};

TEST_F(SessionEndTest, AWindowClosedWhileTheSessionEndsStoresNothing) {
    testing::App();
    const platform::SessionEnd session;
    const auto store = platform::CreateUserRegistryStore();
    QTemporaryDir programDir;
    testing::RecordingLinks links;
    {
        // The inner block destroys the form before the startup object it points to, and both
        // before the registry is read, so a write made on destruction would be caught too.
        app::MainWindowStartup startup(*store, Native(programDir.path()),
                                       [&session] { return session.Ending(); });
        testing::DialogDriver driver;
        driver.Then([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
        ui::TForm1 form(links, {}, &startup);
        form.show();
        Deliver(WM_QUERYENDSESSION, 0);
        EXPECT_FALSE(session.Ending());  // only asked: another program may still refuse
        // FALSE in wParam says the session is not ending after all, so the flag must stay down.
        Deliver(WM_ENDSESSION, FALSE);
        EXPECT_FALSE(session.Ending());
        Deliver(WM_ENDSESSION, TRUE);
        EXPECT_TRUE(session.Ending());
        form.close();
    }
    // REG_NONE is what ReadRaw gives for a missing value or a missing key.
    EXPECT_EQ(ReadRaw(L"winmax").type, static_cast<DWORD>(REG_NONE));
    EXPECT_EQ(ReadRaw(L"Width").type, static_cast<DWORD>(REG_NONE));
}

TEST(DefaultTestLookUp, AnyLetterCaseCountsHiddenSystemAndFoldersDoNot) {
    struct Case {
        const wchar_t* name;
        DWORD attributes;  // 0: a folder
        bool found;
    };
    const Case cases[] = {
        {L"vorpex.tst", FILE_ATTRIBUTE_NORMAL, true},
        {L"VORPEX.TST", FILE_ATTRIBUTE_NORMAL, true},
        {L"Vorpex.Tst", FILE_ATTRIBUTE_READONLY, true},
        {L"vorpex.tst", FILE_ATTRIBUTE_HIDDEN, false},
        {L"vorpex.tst", FILE_ATTRIBUTE_SYSTEM, false},
        {L"vorpex.tst", 0, false},
    };
    for (const Case& c : cases) {
        // A new folder for each case: Windows takes names differing only in letter case for the
        // same file.
        QTemporaryDir dir;
        const std::filesystem::path folder = Native(dir.path());
        const std::filesystem::path file = folder / c.name;
        if (c.attributes == 0) {
            std::filesystem::create_directory(file);
        } else {
            // The unnamed stream closes at the end of this statement, before the attributes are
            // set.
            std::ofstream(file) << "q\r\na+";
            SetFileAttributesW(file.c_str(), c.attributes);
        }
        const auto found = app::FindDefaultTest(folder);
        EXPECT_EQ(found.has_value(), c.found)
            << std::filesystem::path(c.name).string() << " " << c.attributes;
        // Windows refuses to delete a read-only file, which would keep the temporary folder from
        // being removed.
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// The table's name is the language and the code page in hexadecimal: 0419 is Russian, 04E3 is
// 1251. A missing string gives a marker, so it cannot pass for an empty one.
std::wstring VersionText(const std::vector<BYTE>& info, const wchar_t* name) {
    void* text = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904E3\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &text, &length)) return L"<missing>";
    return length == 0 ? std::wstring() : std::wstring(static_cast<const wchar_t*>(text));
}

TEST(VersionResource, ReadsBackInRussianWithTheBuildsVersion) {
    const std::wstring program = std::filesystem::path(VORPEX_PROGRAM).make_preferred().wstring();
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));

    // VerQueryValueW copies nothing: it points into info, which must outlive this pointer and
    // translation below.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first, so (5, 2) is 2.5 and (115, 0) is 0.115: together
    // 2.5.0.115.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(5, 2));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(115, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(5, 2));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(115, 0));
    EXPECT_NE(fixed->dwFileFlags & VS_FF_PRERELEASE, 0u);

    // The order of the fields is the resource's own: the language word comes first.
    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    EXPECT_EQ(translation->language, 0x0419);
    EXPECT_EQ(translation->codePage, 1251);

    EXPECT_EQ(VersionText(info, L"ProductVersion"), L"2.1");
    EXPECT_EQ(VersionText(info, L"FileVersion"), L"2.5.0.115");
    EXPECT_EQ(VersionText(info, L"Comments"), L"Программа для различных тестов");
    EXPECT_EQ(VersionText(info, L"CompanyName"), L"Quarnel");
    EXPECT_EQ(VersionText(info, L"FileDescription"), L"");
    EXPECT_EQ(VersionText(info, L"InternalName"), L"");
}

}  // namespace
}  // namespace vorpex
