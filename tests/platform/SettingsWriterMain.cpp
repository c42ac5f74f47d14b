// vorpex_settings_writer FILE DIGIT
// Rewrites the placement section of the settings file FILE for ever, as the program's
// close does, through the settings store: each round stores "Payload" (a long run of one
// digit), then "winmax", "Height" and "Width", all with the same digit; the digit starts
// at DIGIT and alternates between 1 and 2. Writes one byte to standard output when it
// starts writing. Meant to be killed; any failure ends it with status 2.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/FileRegistryStore.h"
#include "platform/RegIniFile.h"

int main(int argc, char** argv) {
    if (argc != 3 || (argv[2][0] != '1' && argv[2][0] != '2')) {
        std::fprintf(stderr, "usage: %s FILE 1|2\n", argv[0]);
        return 2;
    }
    try {
        vorpex::platform::FileRegistryStore store(QString::fromLocal8Bit(argv[1]));
        vorpex::platform::RegIniFile settings(store, "Software\\Quarnel\\");
        char digit = argv[2][0];
        if (::write(STDOUT_FILENO, "+", 1) != 1) return 2;
        for (;;) {
            settings.WriteString("vorpex", "Payload", std::string(std::size_t{64} << 10, digit));
            for (const char* name : {"winmax", "Height", "Width"}) {
                settings.WriteString("vorpex", name, std::string(1, digit));
            }
            digit = digit == '1' ? '2' : '1';
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vorpex_settings_writer: %s\n", failure.what());
    }
    return 2;
}
