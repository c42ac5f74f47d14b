// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file/FileErrors.h"

#include <string>

#include "engine/file/TestFileError.h"

namespace vorpex {

void ThrowCannotOpenFile(const std::filesystem::path& path) {
    // u8string() gives UTF-8 on every platform, but as char8_t, which std::string does not take,
    // so the same bytes are read as char below.
    const std::u8string name = path.u8string();
    throw TestFileError("Cannot open file " +
                        std::string(reinterpret_cast<const char*>(name.data()), name.size()));
}

void ThrowTextExceedsCapacity() {
    throw TestFileError("Text exceeds memo capacity");
}

}  // namespace vorpex
