// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/UserRegistryStore.h"

namespace vorpex::platform {

// Picks the file-backed store as the implementation behind RegistryStore; the caller owns the
// result.
std::unique_ptr<RegistryStore> CreateUserRegistryStore() {
    return std::make_unique<FileRegistryStore>();
}

}  // namespace vorpex::platform
