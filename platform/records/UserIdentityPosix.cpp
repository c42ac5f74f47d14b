// SPDX-License-Identifier: GPL-3.0-or-later
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/records/UserIdentity.h"

namespace vorpex::platform {

std::string LoginName() {
    // The account the process runs as; the environment only where it has no entry.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr) {
        return found->pw_name;
    }
    for (const char* name : {"LOGNAME", "USER"}) {
        if (const char* value = std::getenv(name); value != nullptr) return value;
    }
    return {};
}

std::string ComputerName() {
    utsname names{};
    if (::uname(&names) != 0) return {};
    return names.nodename;
}

}  // namespace vorpex::platform
