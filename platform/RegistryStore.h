#pragma once

#include <optional>
#include <string_view>

#include "platform/RegistryValue.h"

namespace vorpex::platform {

// The current user's settings store, modelled on the registry. Key paths are relative
// to the user's root, components separated by "\" ("" is the root itself); names are
// UTF-8 and match without regard to letter case.
class RegistryStore {
  public:
    virtual ~RegistryStore() = default;

    // Opens the key, creating it and its parents when missing. False when it can be
    // neither opened nor created.
    virtual bool CreateKey(std::string_view keyPath) = 0;

    // The value's type and data; nothing when the key or the value is missing or
    // cannot be read.
    virtual std::optional<RegistryValue> ReadValue(std::string_view keyPath,
                                                   std::string_view name) = 0;

    // Stores text as a string value (REG_SZ, the text and one NUL), creating the key
    // when missing. False when it cannot be stored.
    virtual bool WriteString(std::string_view keyPath, std::string_view name,
                             std::string_view text) = 0;
};

}  // namespace vorpex::platform
