// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace vorpex::authoring {

// A path as the tools print it, UTF-8; and UTF-8 text on the console on every system.
std::string Printable(const std::filesystem::path& path);
void UseUtf8Console();

}  // namespace vorpex::authoring
