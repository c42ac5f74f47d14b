// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/UserRegistryStore.h"
#include "platform/settings/WinRegistryStore.h"

namespace vorpex::platform {

// Picks the store over the Windows registry as the implementation; the caller owns the result.
std::unique_ptr<RegistryStore> CreateUserRegistryStore() {
    return std::make_unique<WinRegistryStore>();
}

}  // namespace vorpex::platform
