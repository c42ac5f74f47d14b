// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "platform/files/ProgramFolder.h"

namespace vorpex::platform {

// Asks Windows for the executable's full path, doubling the buffer until the name fits, and
// returns its parent folder.
std::filesystem::path ProgramFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        // A cut name reports the whole buffer size, so only a smaller length is complete: 260
        // returned for 260 means another try with 520.
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);  // cut short: try again with more room
    }
    return std::filesystem::path(name).parent_path();
}

}  // namespace vorpex::platform
