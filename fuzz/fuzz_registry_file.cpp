// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file parser: any bytes either fail cleanly or give a document that is
// written and read back unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/settings/RegFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vorpex::platform::RegistryDocument document;
    try {
        document = vorpex::platform::ParseRegFile(bytes);
    } catch (const vorpex::platform::RegFileError&) {
        return 0;
    }
    std::string written;
    try {
        written = vorpex::platform::WriteRegFile(document);
    } catch (const std::invalid_argument&) {
        return 0;  // a name with a line break cannot be written back
    }
    try {
        if (!(vorpex::platform::ParseRegFile(written) == document)) {
            std::fputs("written file reads back differently\n", stderr);
            std::abort();
        }
    } catch (const vorpex::platform::RegFileError& failure) {
        std::fprintf(stderr, "written file does not parse: %s\n", failure.what());
        std::abort();
    }
    return 0;
}
