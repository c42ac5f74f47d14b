// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "tests/support/FileHold.h"

namespace vorpex::testing {

FileHold::FileHold(const std::filesystem::path& path, As as) {
    // The share flags let others in. A writer shuts out those whose own share mode does not allow
    // writing, because write access is already open.
    const HANDLE file = ::CreateFileW(path.c_str(), as == As::Writer ? GENERIC_WRITE : GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    handle_ = reinterpret_cast<std::intptr_t>(file);
    held_ = file != INVALID_HANDLE_VALUE;
}

FileHold::~FileHold() {
    // A failed open leaves INVALID_HANDLE_VALUE, which must not be closed.
    if (held_) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace vorpex::testing
