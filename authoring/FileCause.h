// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace vorpex::authoring {

// Why `path` cannot be read as a tool's input, in Russian, for the user: "нет такого
// файла", "это папка", "нет прав на чтение"...; empty when nothing is found to stop it.
// A file larger than `capacity` bytes is too large.
std::string WhyUnreadable(const std::filesystem::path& path, std::uint64_t capacity);

// The cause of a failed system call, in Russian: from errno (generic), from the system's
// own codes (GetLastError on Windows) or from std::filesystem.
std::string CauseOf(const std::error_code& error);

}  // namespace vorpex::authoring
