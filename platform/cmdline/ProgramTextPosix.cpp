// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "platform/cmdline/ProgramText.h"

namespace vorpex::platform {

bool WriteProgramText(std::string_view utf8, std::string_view) {
    const bool written = std::fwrite(utf8.data(), 1, utf8.size(), stdout) == utf8.size();
    return std::fflush(stdout) == 0 && written;
}

}  // namespace vorpex::platform
