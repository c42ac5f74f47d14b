// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorpex::authoring {

// Writes a tool's output whole. A regular file (or a new one) is written to a fresh,
// exclusive file in its own folder and moved over it only when complete, keeping the
// replaced file's permissions; a link is followed, so the link stays. Anything else (a
// device, a pipe, "-" for standard output) is written directly and never replaced.
// `start`, when given, is written before the bytes. Returns why it failed, in Russian,
// UTF-8; empty when it was written.
std::string WriteOutput(const std::filesystem::path& path, std::string_view bytes,
                        std::string_view start = {});

// Writes a new file, never one that is there already (nor through a link); why not, or
// empty.
std::string CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

// Whether both names stand for one existing file (links, other spellings and hard links
// included).
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace vorpex::authoring
