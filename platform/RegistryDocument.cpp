#include "platform/RegistryDocument.h"

#include <algorithm>

namespace vorpex::platform {
namespace {

// Keeps registry keys and their values in insertion order and finds them by folded name. Paths are
// first normalised, then folded, to look up a position in the document's index; the key found or
// added then searches its own values, by a scan while they are few and through its index once they
// are many. Both indexes hold positions, which stay right because entries are only appended or
// changed in place.
char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

}  // namespace

std::string NormaliseKeyPath(std::string_view path) {
    std::string result;
    std::size_t start = 0;
    // "A\\B\" gives A from 0 to 1, an empty part at 2, B from 3 to 4 and an empty part at 5, the
    // path's size; start then becomes 6 and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        if (end > start) {
            if (!result.empty()) result += '\\';
            result.append(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return result;
}

const RegistryValue* RegistryKey::FindValue(std::string_view name) const {
    for (const auto& entry : values) {
        if (SameName(entry.name, name)) return &entry.value;
    }
    return nullptr;
}

void RegistryKey::SetValue(std::string_view name, RegistryValue value) {
    for (auto& entry : values) {
        if (SameName(entry.name, name)) {
            entry.value = std::move(value);
            return;
        }
    }
    values.push_back({std::string(name), std::move(value)});
}

const RegistryKey* RegistryDocument::FindKey(std::string_view path) const {
    const std::string wanted = NormaliseKeyPath(path);
    for (const auto& key : keys_) {
        if (SameName(key.path, wanted)) return &key;
    }
    return nullptr;
}

bool RegistryDocument::HasKey(std::string_view path) const {
    const std::string wanted = NormaliseKeyPath(path);
    return std::ranges::any_of(keys_, [&](const RegistryKey& key) {
        return SameName(key.path, wanted) ||
               (key.path.size() > wanted.size() && key.path[wanted.size()] == '\\' &&
                SameName(std::string_view(key.path).substr(0, wanted.size()), wanted));
    });
}

RegistryKey& RegistryDocument::AddKey(std::string_view path) {
    const std::string wanted = NormaliseKeyPath(path);
    for (auto& key : keys_) {
        if (SameName(key.path, wanted)) return key;
    }
    keys_.push_back({wanted, {}});
    return keys_.back();
}

}  // namespace vorpex::platform
