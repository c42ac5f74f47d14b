// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/Utf16.h"
#include "platform/WindowsCommandLine.h"
#else
#include <QCoreApplication>
#include <QStringList>
#endif

namespace vorpex::platform {

// Picks the program's arguments out of argc and argv, or on Windows out of the process's own
// command line, passing over index 0, which is the program's path, and empty words.
// ProcessCommandLine supplies the Windows text to the two functions that have it split. The
// overload without parameters asks Qt instead outside Windows, so there it finds something only
// while a QCoreApplication exists.
std::string FirstCommandLineArgument(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && argv[i][0] != '\0') return argv[i];
    }
    return {};
}

#ifdef _WIN32
namespace {

std::u16string ProcessCommandLine() {
    std::u16string line;
    // wchar_t is 16 bits wide on Windows, so the cast keeps every UTF-16 unit, a lone surrogate
    // included.
    for (const wchar_t* c = GetCommandLineW(); c != nullptr && *c != L'\0'; ++c) {
        line.push_back(static_cast<char16_t>(*c));
    }
    return line;
}

}  // namespace
#endif

std::vector<std::filesystem::path> CommandLineArguments([[maybe_unused]] int argc,
                                                        [[maybe_unused]] const char* const* argv) {
    std::vector<std::filesystem::path> arguments;
#ifdef _WIN32
    const std::vector<std::u16string> words = ParseWindowsCommandLine(ProcessCommandLine());
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (!words[i].empty())
            arguments.emplace_back(std::wstring(words[i].begin(), words[i].end()));
    }
#else
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && argv[i][0] != '\0') arguments.emplace_back(std::string(argv[i]));
    }
#endif
    return arguments;
}

std::string FirstCommandLineArgument() {
#ifdef _WIN32
    // A word that does not convert to UTF-8 comes back empty, the same as no argument.
    return Utf16ToUtf8(FirstArgumentFromWindowsCommandLine(ProcessCommandLine()))
        .value_or(std::string());
#else
    if (QCoreApplication::instance() == nullptr) return {};
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].isEmpty()) return arguments[i].toStdString();
    }
    return {};
#endif
}

}  // namespace vorpex::platform
