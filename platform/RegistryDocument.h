#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/RegistryValue.h"

namespace vorpex::platform {

struct RegistryEntry {
    std::string name;  // "" is the key's default value
    RegistryValue value;

    friend bool operator==(const RegistryEntry&, const RegistryEntry&) = default;
};

struct RegistryKey {
    std::string path;  // full path from the root, e.g. HKEY_CURRENT_USER\Software
    std::vector<RegistryEntry> values;

    // Names match without regard to ASCII letter case, as the registry matches them.
    const RegistryValue* FindValue(std::string_view name) const;
    // Replaces a value of that name in place, or adds it at the end.
    void SetValue(std::string_view name, RegistryValue value);

    friend bool operator==(const RegistryKey&, const RegistryKey&) = default;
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
    // The key of that path, added at the end when missing.
    RegistryKey& AddKey(std::string_view path);

    friend bool operator==(const RegistryDocument&, const RegistryDocument&) = default;

  private:
    std::vector<RegistryKey> keys_;
};

// The path with empty components dropped: "A\\B\" gives "A\B".
std::string NormaliseKeyPath(std::string_view path);

}  // namespace vorpex::platform
