// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BytesRead.h"

#include <fstream>
#include <string>

namespace vorpex::testing {

// Goes through the name and number pairs of /proc/self/io up to rchar; a file that cannot be
// opened fails the first read and gives nothing.
std::optional<long long> BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return std::nullopt;
}

}  // namespace vorpex::testing
