// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "platform/cmdline/ProgramText.h"

namespace vorpex::platform {

namespace {

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// A text file of the system's: CR LF.
std::string WithCrLf(std::string_view utf8) {
    std::string text;
    for (const char c : utf8) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

bool WriteAll(HANDLE out, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A console takes UTF-16 whatever its code page.
bool WriteConsoleText(HANDLE console, std::string_view utf8) {
    const std::wstring wide = Wide(WithCrLf(utf8));
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                         nullptr) != 0 &&
           written == wide.size();
}

}  // namespace

bool WriteProgramText(std::string_view utf8, std::string_view title) {
    // Redirected to a file or a pipe, or a console program's own console.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) {
        DWORD mode = 0;
        if (GetConsoleMode(out, &mode)) return WriteConsoleText(out, utf8);
        return WriteAll(out, WithCrLf(utf8));
    }
    // A window program started from a command prompt has no output: the prompt's console.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) {
            // On a fresh line: the prompt has already been printed after the start.
            const bool written = WriteConsoleText(console, "\n" + std::string(utf8));
            CloseHandle(console);
            FreeConsole();
            return written;
        }
        FreeConsole();
    }
    return MessageBoxW(nullptr, Wide(utf8).c_str(), Wide(title).c_str(),
                       MB_OK | MB_ICONINFORMATION) != 0;
}

}  // namespace vorpex::platform
