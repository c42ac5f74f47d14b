// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolArguments.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/WindowsCommandLine.h"
#endif

namespace vorpex::authoring {

// Takes a command-line tool's arguments in as paths and readies its text output as UTF-8. On
// Windows argc and argv are ignored and the whole command line is split again, because narrow argv
// there cannot hold every character; elsewhere argv is used directly. Both ways skip word 0.
std::vector<std::filesystem::path> ToolArguments([[maybe_unused]] int argc,
                                                 [[maybe_unused]] const char* const* argv) {
    std::vector<std::filesystem::path> arguments;
#ifdef _WIN32
    const wchar_t* line = GetCommandLineW();
    const std::u16string text(line, line + wcslen(line));
    const std::vector<std::u16string> words = platform::ParseWindowsCommandLine(text);
    for (std::size_t i = 1; i < words.size(); ++i) {
        arguments.emplace_back(std::wstring(words[i].begin(), words[i].end()));
    }
#else
    for (int i = 1; i < argc; ++i) arguments.emplace_back(std::string(argv[i]));
#endif
    return arguments;
}

// Copied because u8string gives char8_t units in C++20.
std::string Printable(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void UseUtf8Console() {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
}

}  // namespace vorpex::authoring
