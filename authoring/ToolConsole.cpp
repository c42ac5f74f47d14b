// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/ToolConsole.h"

namespace vorpex::authoring {

std::string Printable(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace vorpex::authoring
