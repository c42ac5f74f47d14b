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

std::string FirstCommandLineArgument(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && argv[i][0] != '\0') return argv[i];
    }
    return {};
}

std::string FirstCommandLineArgument() {
#ifdef _WIN32
    std::u16string line;
    for (const wchar_t* c = GetCommandLineW(); c != nullptr && *c != L'\0'; ++c) {
        line.push_back(static_cast<char16_t>(*c));
    }
    return Utf16ToUtf8(FirstArgumentFromWindowsCommandLine(line)).value_or(std::string());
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
