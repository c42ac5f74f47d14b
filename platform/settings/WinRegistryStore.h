// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/RegistryStore.h"

namespace vorpex::platform {

// The real registry under HKEY_CURRENT_USER. String data is handed out as UTF-8 with its
// NULs kept; strings are stored as REG_SZ in UTF-16 with their terminating NUL.
class WinRegistryStore : public RegistryStore {
  public:
    bool CreateKey(std::string_view keyPath) override;
    std::optional<RegistryValue> ReadValue(std::string_view keyPath,
                                           std::string_view name) override;
    bool WriteString(std::string_view keyPath, std::string_view name,
                     std::string_view text) override;
};

}  // namespace vorpex::platform
