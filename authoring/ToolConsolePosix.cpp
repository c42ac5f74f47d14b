// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>

#include "authoring/ToolConsole.h"

namespace vorpex::authoring {

void detail::BinaryStandardInput() {}  // bytes already

// The terminal takes the bytes as they are.
bool Print(std::FILE* stream, std::string_view utf8) {
    if (stream == stderr) std::fflush(stdout);  // what was said before comes first
    errno = 0;
    if (std::fwrite(utf8.data(), 1, utf8.size(), stream) != utf8.size()) {
        detail::NoteOutputFailure(stream, errno, false);
        return false;
    }
    return std::ferror(stream) == 0;
}

}  // namespace vorpex::authoring
