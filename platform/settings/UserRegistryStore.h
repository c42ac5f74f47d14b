// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/settings/RegistryStore.h"

namespace vorpex::platform {

// The current user's store: the registry on Windows, the settings file elsewhere.
std::unique_ptr<RegistryStore> CreateUserRegistryStore();

}  // namespace vorpex::platform
