// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "platform/records/UserIdentity.h"
#include "platform/text/Utf16.h"

namespace vorpex::platform {

namespace {

// Asks Windows for the user and computer names as UTF-16 and converts them through Utf8, which
// gives an empty string when the conversion fails.
std::string Utf8(const wchar_t* text, DWORD length) {
    return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), length))
        .value_or(std::string{});
}

}  // namespace

std::string LoginName() {
    wchar_t name[257];
    DWORD size = 257;
    if (!GetUserNameW(name, &size) || size == 0) return {};
    return Utf8(name, size - 1);  // the size counted the NUL
}

std::string ComputerName() {
    wchar_t name[256];
    DWORD size = 256;
    // On success this size leaves out the NUL, unlike GetUserNameW's, so it is used as it is. A
    // failed first call may have changed it, hence the reset to 256 before the fallback.
    if (!GetComputerNameExW(ComputerNameDnsHostname, name, &size) &&
        !GetComputerNameW(name, &(size = 256))) {
        return {};
    }
    return Utf8(name, size);
}

}  // namespace vorpex::platform
