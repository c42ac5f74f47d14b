// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>

namespace vorpex::platform {

// The one way between the window's strings and the file system's names. On Windows both
// are UTF-16. Elsewhere a name is bytes: bytes that are not UTF-8 come through as lone
// surrogates (U+DC80 to U+DCFF, one per byte), so every name the file system can hold
// survives the trip through a QString and back. Such strings are for these helpers only:
// Qt's own file functions would replace the odd bytes.
std::filesystem::path ToNativePath(const QString& name);
QString FromNativePath(const std::filesystem::path& path);

}  // namespace vorpex::platform
