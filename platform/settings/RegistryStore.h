// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/settings/RegistryValue.h"

namespace vorpex::platform {

// A string value to store: its name and its text.
struct NamedText {
    std::string_view name;
    std::string_view text;
};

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

    // Creates the key when missing, then stores each text as WriteString does, in order,
    // stopping at the first step that fails. The steps done: 0 when the key could not be
    // had, i + 1 when values[i] failed, values.size() + 1 when all is stored. A store
    // that keeps everything in one file makes it one change of the file; this one makes
    // each step on its own.
    virtual std::size_t WriteStrings(std::string_view keyPath, std::span<const NamedText> values);
};

}  // namespace vorpex::platform
