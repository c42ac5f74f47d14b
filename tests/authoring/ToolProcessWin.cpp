// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "tests/authoring/ToolProcess.h"

namespace vorpex::authoring {

namespace {

// Runs a tool with CreateProcessW, collects its output from an anonymous pipe and returns it with
// the exit code. The child inherits the write end as standard error and, unless a file is given,
// as standard output. A status of -1 stays when the pipe or the process could not be created.
std::wstring Wide(const std::string& utf8) {
    const std::u8string text(utf8.begin(), utf8.end());
    return std::filesystem::path(text).wstring();
}

}  // namespace

ToolRun RunTool(const char* tool, const std::vector<std::string>& arguments,
                const ToolStreams& streams) {
    ToolRun run{{}, -1};
    // The tools read their command line by the program's rules: quotes group, and no
    // file name holds one.
    std::wstring command = L"\"" + std::filesystem::path(tool).make_preferred().wstring() + L"\"";
    for (const std::string& a : arguments) command += L" \"" + Wide(a) + L"\"";
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
    // The child must inherit only the write end; CreatePipe made both inheritable.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (!streams.input.empty()) {
        input = CreateFileW(streams.input.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit,
                            OPEN_EXISTING, 0, nullptr);
    }
    HANDLE output = writeEnd;
    if (!streams.output.empty()) {
        output = CreateFileW(streams.output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                             CREATE_ALWAYS, 0, nullptr);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer, not a
    // constant.
    const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    // The child has its own copy by now. Left open here, this one would keep the pipe alive and
    // the read loop would never end.
    CloseHandle(writeEnd);
    if (!streams.input.empty() && input != INVALID_HANDLE_VALUE) CloseHandle(input);
    if (!streams.output.empty() && output != INVALID_HANDLE_VALUE) CloseHandle(output);
    if (started) {
        char buffer[4096];
        DWORD n = 0;
        // Reads before waiting: a child with more output than the pipe holds would block on
        // writing while the parent waited for its exit.
        while (ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n != 0) {
            run.out.append(buffer, n);
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) run.status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(readEnd);
    return run;
}

}  // namespace vorpex::authoring
