// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/settings/RegistryStore.h"

namespace vorpex::platform {

// Settings-file access to a registry key: sections are its subkeys, entries their
// values. Failures are thrown as PlatformError with the accessor's own texts.
class RegIniFile {
  public:
    // Opens the key, creating it when missing. When it can be neither opened nor
    // created, sections live directly under the user's root instead; this is not
    // reported.
    RegIniFile(RegistryStore& store, std::string_view keyPath);

    // The entry read as an integer, or fallback when the section or the entry is
    // missing, holds no data, or its text is no integer. Throws "Invalid data type for
    // '<name>'" for an entry with data whose type is not a string type.
    std::int32_t ReadInteger(std::string_view section, std::string_view name,
                             std::int32_t fallback);

    // Throws "Failed to create key <section>" or "Failed to set data for '<name>'".
    void WriteString(std::string_view section, std::string_view name, std::string_view text);

    // Writes the entries in order as one change of the store where it can make one.
    // Throws as WriteString does for the first step that fails; the entries after it
    // are not written.
    void WriteStrings(std::string_view section, std::span<const NamedText> entries);

    // The key the sections live under ("" for the user's root).
    const std::string& KeyPath() const { return keyPath_; }

  private:
    std::string SectionPath(std::string_view section) const;

    RegistryStore& store_;
    std::string keyPath_;
};

}  // namespace vorpex::platform
