// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/RegistryStore.h"

namespace vorpex::platform {

// Stores a batch of strings through the virtual CreateKey and WriteString, one call per step.
std::size_t RegistryStore::WriteStrings(std::string_view keyPath,
                                        std::span<const NamedText> values) {
    if (!CreateKey(keyPath)) return 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Nothing is rolled back: the entries before values[i] stay stored.
        if (!WriteString(keyPath, values[i].name, values[i].text)) return i + 1;
    }
    return values.size() + 1;
}

}  // namespace vorpex::platform
