// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/RegIniFile.h"

#include <algorithm>

#include "platform/settings/PlatformError.h"
#include "platform/settings/RegistryDocument.h"
#include "platform/settings/StoredInteger.h"

namespace vorpex::platform {

// Maps sections and entries onto the subkeys and values of a RegistryStore and turns the store's
// results into integers or exceptions. The constructor settles keyPath_, which is cleared when
// CreateKey fails, and SectionPath puts it in front of the section for reads and writes alike.
// WriteString passes its entry to WriteStrings, so both report failures the same way. The store is
// held by reference and must outlive the object.
RegIniFile::RegIniFile(RegistryStore& store, std::string_view keyPath)
    : store_(store), keyPath_(NormaliseKeyPath(keyPath)) {
    if (!store_.CreateKey(keyPath_)) keyPath_.clear();
}

std::string RegIniFile::SectionPath(std::string_view section) const {
    return keyPath_.empty() ? std::string(section) : keyPath_ + '\\' + std::string(section);
}

std::int32_t RegIniFile::ReadInteger(std::string_view section, std::string_view name,
                                     std::int32_t fallback) {
    const auto value = store_.ReadValue(SectionPath(section), name);
    if (!value || value->data.empty()) return fallback;
    if (value->type != kRegSz && value->type != kRegExpandSz) {
        throw PlatformError("Invalid data type for '" + std::string(name) + "'");
    }
    // Taken as stored: the text up to its first NUL, variables not expanded.
    const auto end = std::find(value->data.begin(), value->data.end(), std::uint8_t{0});
    const std::string text(value->data.begin(), end);
    return ParseStoredInteger(text).value_or(fallback);
}

void RegIniFile::WriteString(std::string_view section, std::string_view name,
                             std::string_view text) {
    const NamedText entry{name, text};
    WriteStrings(section, {&entry, 1});
}

void RegIniFile::WriteStrings(std::string_view section, std::span<const NamedText> entries) {
    const std::size_t done = store_.WriteStrings(SectionPath(section), entries);
    if (done == 0) throw PlatformError("Failed to create key " + std::string(section));
    // The key is counted first, so with two entries 3 is full success, while 2 means the key and
    // entries[0] held and entries[1] failed.
    if (done <= entries.size()) {
        throw PlatformError("Failed to set data for '" + std::string(entries[done - 1].name) + "'");
    }
}

}  // namespace vorpex::platform
