// SPDX-License-Identifier: GPL-3.0-or-later
// While the program reads a test file, Windows itself keeps writers out and lets readers in.
#include <windows.h>
#include <gtest/gtest.h>

#include "engine/file/FileSource.h"
#include "tests/support/TempDir.h"

namespace vorpex {
namespace {

// What another program gets when it opens the file with the given access, sharing all.
DWORD OpenAs(const std::filesystem::path& path, DWORD access) {
    const HANDLE file =
        ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ::GetLastError();
    ::CloseHandle(file);
    return ERROR_SUCCESS;
}

TEST(ShareMode, WhileTheProgramReadsWritersAreRefusedAndReadersAllowed) {
    testing::TempDir dir;
    const auto path = dir.Write("t.tst", "q\r\na+");
    {
        const std::unique_ptr<FileSource> reading = OpenFileSource(path);
        EXPECT_EQ(OpenAs(path, GENERIC_WRITE), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        EXPECT_EQ(OpenAs(path, GENERIC_READ | GENERIC_WRITE),
                  static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        EXPECT_EQ(OpenAs(path, GENERIC_READ), static_cast<DWORD>(ERROR_SUCCESS));
        // A second reading, as a second copy of the program would make.
        EXPECT_NO_THROW(OpenFileSource(path));
    }
    EXPECT_EQ(OpenAs(path, GENERIC_WRITE), static_cast<DWORD>(ERROR_SUCCESS));
}

}  // namespace
}  // namespace vorpex
