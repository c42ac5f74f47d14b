// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex_settings_writer FILE DIGIT
// Rewrites the placement section of the settings file FILE for ever, as the program's
// close does, through the settings store: each round stores "Payload" (a long run of one
// digit), then "winmax", "Height" and "Width", all with the same digit; the digit starts
// at DIGIT and alternates between 1 and 2. Writes one byte to standard output when it
// starts writing. Meant to be killed; any failure ends it with status 2.
//
// vorpex_settings_writer FILE --names PREFIX COUNT
// Waits for one byte on standard input, then stores PREFIX0 ... PREFIX<COUNT-1> in the
// placement section, one change each, the value of each its number, waiting as long as
// it takes for the other copies' changes. Ends with status 0 when all are stored, 2 at
// the first failure.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/RegIniFile.h"

namespace {

int RewriteForEver(vorpex::platform::RegIniFile& settings, char digit) {
    if (::write(STDOUT_FILENO, "+", 1) != 1) return 2;
    for (;;) {
        settings.WriteString("vorpex", "Payload", std::string(std::size_t{64} << 10, digit));
        for (const char* name : {"winmax", "Height", "Width"}) {
            settings.WriteString("vorpex", name, std::string(1, digit));
        }
        digit = digit == '1' ? '2' : '1';
    }
}

int StoreNames(vorpex::platform::RegIniFile& settings, const std::string& prefix, int count) {
    char go = 0;
    if (::read(STDIN_FILENO, &go, 1) != 1) return 2;
    for (int i = 0; i < count; ++i) {
        settings.WriteString("vorpex", prefix + std::to_string(i), std::to_string(i));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool names = argc == 5 && std::strcmp(argv[2], "--names") == 0;
    if (!names && (argc != 3 || (argv[2][0] != '1' && argv[2][0] != '2'))) {
        std::fprintf(stderr, "usage: %s FILE 1|2\n       %s FILE --names PREFIX COUNT\n", argv[0],
                     argv[0]);
        return 2;
    }
    try {
        // Storing names is about what two copies keep, not about how long one waits: a
        // disk slow to flush must not fail it.
        using namespace std::chrono_literals;
        vorpex::platform::FileRegistryStore store(
            QString::fromLocal8Bit(argv[1]),
            names ? 60s : vorpex::platform::FileRegistryStore::kLockWait);
        vorpex::platform::RegIniFile settings(store, "Software\\Quarnel\\");
        return names ? StoreNames(settings, argv[3], std::atoi(argv[4]))
                     : RewriteForEver(settings, argv[2][0]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vorpex_settings_writer: %s\n", failure.what());
    }
    return 2;
}
