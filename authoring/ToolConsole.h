// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace vorpex::authoring {

// A path as the tools print it, UTF-8.
std::string Printable(const std::filesystem::path& path);

// Writes UTF-8 text to standard output or standard error. A Windows console is given the
// characters themselves, whatever its code page, which stays as the user has it; anything
// else, a file or a pipe, gets the UTF-8 bytes (as a text stream: CR LF on Windows).
void Print(std::FILE* stream, std::string_view utf8);

}  // namespace vorpex::authoring
