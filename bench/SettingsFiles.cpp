// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/SettingsFiles.h"

#include "platform/settings/FileRegistryStore.h"

namespace vorpex::bench {

// Builds the text of an oversized settings file in memory: a header, then the bulk the shape asks
// for, then the program's own placement key. The placement comes last in each shape, after all the
// bulk. A second function turns a command-line name into a shape, which callers pass back to the
// first.
std::string SettingsFile(SettingsShape shape) {
    std::string text = "REGEDIT4\n\n";
    switch (shape) {
        case kManyKeys:
            for (int i = 0; i < 100000; ++i) {
                text += "[HKEY_CURRENT_USER\\Software\\Other\\Key" + std::to_string(i) +
                        "]\n\"Value\"=\"" + std::to_string(i) + "\"\n\n";
            }
            break;
        case kManyValues:
            text += "[HKEY_CURRENT_USER\\Software\\Other]\n";
            for (int i = 0; i < 100000; ++i) {
                text += "\"Name" + std::to_string(i) + "\"=\"" + std::to_string(i) + "\"\n";
            }
            text += '\n';
            break;
        case kNearTheBound:
        case kHugeValue: {
            // The 4096 bytes held back leave room for the header, the key lines and the placement,
            // so the whole file stays under the bound; the huge value is 209,715,200 bytes.
            const std::size_t size = shape == kHugeValue
                                         ? std::size_t{200} << 20
                                         : platform::FileRegistryStore::kMaxFileBytes - 4096;
            text += "[HKEY_CURRENT_USER\\Software\\Other]\n\"Big\"=\"" + std::string(size, 'x') +
                    "\"\n\n";
            break;
        }
    }
    return text +
           "[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n"
           "\"winmax\"=\"0\"\n\"Height\"=\"480\"\n\"Width\"=\"640\"\n";
}

std::optional<SettingsShape> SettingsShapeNamed(std::string_view name) {
    if (name == "keys") return kManyKeys;
    if (name == "values") return kManyValues;
    if (name == "bound") return kNearTheBound;
    if (name == "huge") return kHugeValue;
    return std::nullopt;
}

}  // namespace vorpex::bench
