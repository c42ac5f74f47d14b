// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/ToolConsole.h"

namespace vorpex::authoring {

// The terminal takes the bytes as they are.
void Print(std::FILE* stream, std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

}  // namespace vorpex::authoring
