// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace vorpex {

// The two failures a load reports, with the exact texts the error box shows.
[[noreturn]] void ThrowCannotOpenFile(const std::filesystem::path& path);
[[noreturn]] void ThrowTextExceedsCapacity();

}  // namespace vorpex
