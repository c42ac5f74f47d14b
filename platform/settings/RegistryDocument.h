// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/settings/RegistryValue.h"

namespace vorpex::platform {

struct RegistryEntry {
    std::string name;  // "" is the key's default value
    RegistryValue value;

    friend bool operator==(const RegistryEntry&, const RegistryEntry&) = default;
};

// Names match without regard to ASCII letter case, as the registry matches them.
class RegistryKey {
  public:
    explicit RegistryKey(std::string path) : path_(std::move(path)) {}

    // Full path from the root, e.g. HKEY_CURRENT_USER\Software.
    const std::string& Path() const { return path_; }
    const std::vector<RegistryEntry>& Values() const { return values_; }

    const RegistryValue* FindValue(std::string_view name) const;
    // Replaces a value of that name in place, or adds it at the end.
    void SetValue(std::string_view name, RegistryValue value);

    friend bool operator==(const RegistryKey& a, const RegistryKey& b) {
        return a.path_ == b.path_ && a.values_ == b.values_;
    }

  private:
    const RegistryEntry* Find(std::string_view name) const;

    std::string path_;
    std::vector<RegistryEntry> values_;
    // Folded name to position; only a key with many values has one, as a short search
    // costs less than the map.
    std::unordered_map<std::string, std::size_t> index_;
};

// Keys in the order they were first seen, each with its values in order, so that a file
// read and written again keeps what the program does not know about. Key paths match
// without regard to ASCII letter case and to empty components ("A\\B\" is "A\B").
// Letters beyond ASCII match only in the same case.
class RegistryDocument {
  public:
    const std::vector<RegistryKey>& Keys() const { return keys_; }

    const RegistryKey* FindKey(std::string_view path) const;
    // The key itself or any key below it is present (a key implies its parents).
    bool HasKey(std::string_view path) const;
    // The key of that path, added at the end when missing. The reference is valid until
    // the next key is added.
    RegistryKey& AddKey(std::string_view path);

    friend bool operator==(const RegistryDocument& a, const RegistryDocument& b) {
        return a.keys_ == b.keys_;
    }

  private:
    std::vector<RegistryKey> keys_;
    std::unordered_map<std::string, std::size_t> index_;  // folded path to position
};

// The path with empty components dropped: "A\\B\" gives "A\B".
std::string NormaliseKeyPath(std::string_view path);

}  // namespace vorpex::platform
