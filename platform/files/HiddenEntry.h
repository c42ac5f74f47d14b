// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace vorpex::platform {

// Whether a file manager leaves this folder entry out of its lists: a name that starts
// with "." outside Windows; the hidden or system attribute on Windows.
bool IsHiddenEntry(const std::filesystem::path& entry);

}  // namespace vorpex::platform
