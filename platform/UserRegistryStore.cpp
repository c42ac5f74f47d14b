// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserRegistryStore.h"

#ifdef _WIN32
#include "platform/WinRegistryStore.h"
#else
#include "platform/FileRegistryStore.h"
#endif

namespace vorpex::platform {

// Picks the store at compile time, registry-backed on Windows and file-backed elsewhere; the
// caller owns it and sees only RegistryStore.
std::unique_ptr<RegistryStore> CreateUserRegistryStore() {
#ifdef _WIN32
    return std::make_unique<WinRegistryStore>();
#else
    return std::make_unique<FileRegistryStore>();
#endif
}

}  // namespace vorpex::platform
