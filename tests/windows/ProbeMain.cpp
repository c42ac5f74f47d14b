// SPDX-License-Identifier: GPL-3.0-or-later
// Started by the Windows tests with a command line and a show request of their own;
// writes, one a line in UTF-8 into the file named by VORPEX_PROBE_OUT, the show request
// it was given, its first argument and then every argument.
#include <windows.h>

#include <fstream>
#include <string>

#include "platform/cmdline/CommandLine.h"
#include "platform/desktop/ShowRequest.h"

namespace {

const char* ShowName(vorpex::platform::ShowRequest request) {
    switch (request) {
        case vorpex::platform::ShowRequest::Maximised:
            return "maximised";
        case vorpex::platform::ShowRequest::MinimisedNoActivate:
            return "minimised";
        case vorpex::platform::ShowRequest::Normal:
            break;
    }
    return "normal";
}

}  // namespace

int main() {
    wchar_t out[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"VORPEX_PROBE_OUT", out, MAX_PATH) == 0) return 2;
    std::ofstream file(out, std::ios::binary);
    file << ShowName(vorpex::platform::StartupShowRequest()) << '\n';
    file << vorpex::platform::FirstCommandLineArgument(0, nullptr) << '\n';
    for (const auto& argument : vorpex::platform::CommandLineArguments(0, nullptr)) {
        const std::u8string text = argument.u8string();
        file << std::string(text.begin(), text.end()) << '\n';
    }
    return file ? 0 : 1;
}
