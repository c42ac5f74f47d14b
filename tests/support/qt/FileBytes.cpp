// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qt/FileBytes.h"

#include "platform/files/NativePath.h"

namespace vorpex::testing {

// Lets callers name a file by QString: each overload converts the name to a native path and
// forwards to its namesake.
std::string ReadBytes(const QString& path) {
    return ReadBytes(platform::ToNativePath(path));
}

void WriteBytes(const QString& path, std::string_view bytes) {
    WriteBytes(platform::ToNativePath(path), bytes);
}

}  // namespace vorpex::testing
