// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <filesystem>

#include "tests/platform/records/ChildProcesses.h"

namespace vorpex::testing {

namespace {

// Building the path from char8_t makes it read the bytes as UTF-8, not in the system's code page.
std::wstring Wide(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

}  // namespace

// Starts every child in the first loop and keeps its process handle, then waits on the handles in
// the same order, so statuses match the argument lists.
std::vector<int> RunAllAtOnce(const std::string& program,
                              const std::vector<std::vector<std::string>>& argumentLists) {
    std::vector<HANDLE> children;
    for (const std::vector<std::string>& arguments : argumentLists) {
        // No argument holds a quote.
        std::wstring command = L"\"" + Wide(program) + L"\"";
        for (const std::string& a : arguments) command += L" \"" + Wide(a) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // CreateProcessW may change the command line in place, so it gets the string's own buffer.
        // With no application name given, the program is the first quoted word.
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                           nullptr, nullptr, &startup, &process)) {
            // Only the process handle is needed for the wait and the exit code.
            CloseHandle(process.hThread);
            children.push_back(process.hProcess);
        } else {
            children.push_back(nullptr);
        }
    }
    std::vector<int> statuses;
    for (const HANDLE child : children) {
        DWORD code = 0;
        if (child == nullptr) {
            statuses.push_back(-1);
            continue;
        }
        WaitForSingleObject(child, INFINITE);
        statuses.push_back(GetExitCodeProcess(child, &code) ? static_cast<int>(code) : -1);
        CloseHandle(child);
    }
    return statuses;
}

}  // namespace vorpex::testing
