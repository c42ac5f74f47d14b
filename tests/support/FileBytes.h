// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorpex::testing {

// A file's bytes as they are on disk; "<unreadable>" when it cannot be opened or is a
// folder, so that a comparison fails with a readable message.
std::string ReadBytes(const std::filesystem::path& path);

// Replaces the file with exactly these bytes; throws when it cannot.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vorpex::testing
