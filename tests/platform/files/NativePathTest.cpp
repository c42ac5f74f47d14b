// SPDX-License-Identifier: GPL-3.0-or-later
// The one way between the window's strings and the file system's names: every name
// survives the trip, and UTF-8 names read as their text.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>

#include "platform/files/NativePath.h"
#include "tests/support/TempDir.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#endif

namespace vorpex::platform {
namespace {

#ifndef _WIN32
TEST(NativePath, EveryByteSequenceComesBackUnchanged) {
    const std::string names[] = {
        "plain.tst",
        "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82.tst",  // "Тест.tst" in UTF-8
        "\xD2\xE5\xF1\xF2.tst",                  // "Тест.tst" in Windows-1251
        "mixed \xD0\xA2 and \xD2 end\xFF",
        "\xC0\xAF overlong, \xED\xA0\x80 surrogate, \xF4\x90\x80\x80 beyond",
        "cut at the end \xE2\x82",
        "\xF0\x9F\x98\x80 four bytes",
        "/tmp/\xCF\xF0\xEE\xE1\xE0/vorpex.tst",
    };
    for (const std::string& bytes : names) {
        SCOPED_TRACE(bytes);
        const QString text = FromNativePath(std::filesystem::path(bytes));
        EXPECT_EQ(ToNativePath(text).native(), bytes);
    }
}

TEST(NativePath, Utf8NamesReadAsTheirText) {
    EXPECT_EQ(FromNativePath(std::filesystem::path("\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82.tst")),
              QStringLiteral("Тест.tst"));
    EXPECT_EQ(ToNativePath(QStringLiteral("/tmp/Тест.tst")).native(),
              "/tmp/\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82.tst");
    // A byte that is not UTF-8 stays one character of its own, so the rest still reads.
    EXPECT_EQ(FromNativePath(std::filesystem::path("a\xD2z")).size(), 3);
}

// The program finds its own folder by the system's bytes, whatever its name.
TEST(ProgramFolder, AFolderNamedInBytesThatAreNotUtf8IsFoundAsItIs) {
    namespace fs = std::filesystem;
    const testing::TempDir scratch;
    const fs::path folder = scratch.Path() / "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0";  // "Программа"
    fs::create_directories(folder);
    const fs::path program = folder / "print";
    fs::copy_file(VORPEX_PRINT_PROGRAM_FOLDER, program);

    const std::string command = "'" + program.native() + "'";
    FILE* output = ::popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string printed;
    std::array<char, 256> chunk{};
    for (std::size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), output)) > 0;) {
        printed.append(chunk.data(), got);
    }
    const int status = ::pclose(output);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(printed, folder.native());
}
#else
TEST(NativePath, NamesComeBackUnchanged) {
    const std::wstring name = L"C:\\\x0422\x0435\x0441\x0442\\\xD800lone.tst";
    EXPECT_EQ(ToNativePath(FromNativePath(std::filesystem::path(name))).native(), name);
}
#endif

}  // namespace
}  // namespace vorpex::platform
