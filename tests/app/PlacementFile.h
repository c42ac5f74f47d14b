// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "platform/FileRegistryStore.h"

namespace vorpex::app::testing {

// The placement section of a settings file, written whole with these value lines.
inline bool WritePlacementFile(const QString& path, const std::string& values) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n" + values + "\n";
    return file.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

// A stored placement value as text, "<missing>" when there is none.
inline std::string StoredPlacement(platform::FileRegistryStore& store, std::string_view name) {
    const auto value = store.ReadValue("Software\\Quarnel\\vorpex", name);
    if (!value) return "<missing>";
    std::string text(value->data.begin(), value->data.end());
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

}  // namespace vorpex::app::testing
