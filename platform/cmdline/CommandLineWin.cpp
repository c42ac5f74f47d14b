// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/cmdline/CommandLine.h"
#include "platform/cmdline/WindowsCommandLine.h"
#include "platform/text/Utf16.h"

namespace vorpex::platform {

namespace {

std::u16string ProcessCommandLine() {
    std::u16string line;
    for (const wchar_t* c = GetCommandLineW(); c != nullptr && *c != L'\0'; ++c) {
        line.push_back(static_cast<char16_t>(*c));
    }
    return line;
}

}  // namespace

std::string FirstCommandLineArgument(int, const char* const*) {
    return Utf16ToUtf8(FirstArgumentFromWindowsCommandLine(ProcessCommandLine()))
        .value_or(std::string());
}

std::vector<std::filesystem::path> CommandLineArguments(int, const char* const*) {
    std::vector<std::filesystem::path> arguments;
    const std::vector<std::u16string> words = ParseWindowsCommandLine(ProcessCommandLine());
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (!words[i].empty())
            arguments.emplace_back(std::wstring(words[i].begin(), words[i].end()));
    }
    return arguments;
}

}  // namespace vorpex::platform
