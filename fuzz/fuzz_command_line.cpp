// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows command-line splitter: any text splits without fault, the narrow and wide
// forms agree on ASCII, and the first argument is the first element after the path.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/cmdline/WindowsCommandLine.h"

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view narrow(reinterpret_cast<const char*>(data), size);
    const auto arguments = vorpex::platform::ParseWindowsCommandLine(narrow);
    const std::string first = vorpex::platform::FirstArgumentFromWindowsCommandLine(narrow);
    Check(first == (arguments.size() > 1 ? arguments[1] : std::string()), "first argument");
    for (const std::string& argument : arguments)
        Check(argument.find('"') == std::string::npos, "quotes are dropped");

    std::u16string wide;
    bool ascii = true;
    for (const unsigned char c : narrow) {
        ascii = ascii && c < 0x80;
        wide.push_back(c);
    }
    if (ascii) {
        const auto wideArguments = vorpex::platform::ParseWindowsCommandLine(wide);
        Check(wideArguments.size() == arguments.size(), "wide and narrow agree");
        for (std::size_t i = 0; i < arguments.size(); ++i)
            Check(std::u16string(arguments[i].begin(), arguments[i].end()) == wideArguments[i],
                  "wide and narrow agree");
    }
    return 0;
}
