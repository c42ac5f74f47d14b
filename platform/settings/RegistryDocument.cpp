// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/RegistryDocument.h"

#include <algorithm>

namespace vorpex::platform {
namespace {

// A key with more values than this is indexed.
constexpr std::size_t kSearchedValues = 16;

// Folds A to Z and leaves other bytes alone, so names that differ in the case of an accented
// letter are different names.
char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Folded(std::string_view name) {
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), FoldAscii);
    return folded;
}

// Must treat names as equal exactly when Folded gives the same text, or a lookup would change its
// answer once a key is indexed.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

}  // namespace

std::string NormaliseKeyPath(std::string_view path) {
    std::string result;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        // Empty parts are dropped, so leading, doubled and trailing backslashes vanish: "\A\\B"
        // has parts at 1 and 4 and becomes "A\B".
        if (end > start) {
            if (!result.empty()) result += '\\';
            result.append(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return result;
}

const RegistryEntry* RegistryKey::Find(std::string_view name) const {
    // An empty index means the key is still small enough to search value by value; SetValue fills
    // it later.
    if (!index_.empty()) {
        const auto it = index_.find(Folded(name));
        return it == index_.end() ? nullptr : &values_[it->second];
    }
    const auto it = std::ranges::find_if(
        values_, [name](const RegistryEntry& entry) { return SameName(entry.name, name); });
    return it == values_.end() ? nullptr : &*it;
}

const RegistryValue* RegistryKey::FindValue(std::string_view name) const {
    const RegistryEntry* entry = Find(name);
    return entry == nullptr ? nullptr : &entry->value;
}

void RegistryKey::SetValue(std::string_view name, RegistryValue value) {
    if (const RegistryEntry* entry = Find(name)) {
        // The entry keeps the spelling of its name from when it was first set.
        values_[static_cast<std::size_t>(entry - values_.data())].value = std::move(value);
        return;
    }
    values_.push_back({std::string(name), std::move(value)});
    if (!index_.empty()) {
        index_.emplace(Folded(name), values_.size() - 1);
    } else if (values_.size() > kSearchedValues) {
        // The 17th value indexes all of them at once, and later ones are added singly above. The
        // index holds positions, not pointers, so it stays right when values_ grows and moves.
        for (std::size_t i = 0; i < values_.size(); ++i) index_.emplace(Folded(values_[i].name), i);
    }
}

const RegistryKey* RegistryDocument::FindKey(std::string_view path) const {
    const auto it = index_.find(Folded(NormaliseKeyPath(path)));
    return it == index_.end() ? nullptr : &keys_[it->second];
}

bool RegistryDocument::HasKey(std::string_view path) const {
    if (FindKey(path) != nullptr) return true;
    const std::string wanted = NormaliseKeyPath(path);
    // A key is also there as the parent of a longer one: "A\B" exists when "A\B\C" is kept.
    // Requiring a backslash right after the match keeps "A\Bx" from counting.
    return std::ranges::any_of(keys_, [&](const RegistryKey& key) {
        const std::string_view kept = key.Path();
        return kept.size() > wanted.size() && kept[wanted.size()] == '\\' &&
               SameName(kept.substr(0, wanted.size()), wanted);
    });
}

RegistryKey& RegistryDocument::AddKey(std::string_view path) {
    std::string wanted = NormaliseKeyPath(path);
    // The size before the append is the position the new key will take. An existing key is
    // returned with its old spelling, and the reference may dangle after the next AddKey, since
    // keys_ can move.
    const auto [it, added] = index_.try_emplace(Folded(wanted), keys_.size());
    if (added) keys_.emplace_back(std::move(wanted));
    return keys_[it->second];
}

}  // namespace vorpex::platform
