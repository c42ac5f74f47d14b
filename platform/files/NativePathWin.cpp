// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "platform/files/NativePath.h"

namespace vorpex::platform {

// Converts between Qt strings and native paths through wide strings, the form Windows paths have,
// so no code page is involved.
std::filesystem::path ToNativePath(const QString& name) {
    return std::filesystem::path(name.toStdWString());
}

QString FromNativePath(const std::filesystem::path& path) {
    return QString::fromStdWString(path.native());
}

}  // namespace vorpex::platform
