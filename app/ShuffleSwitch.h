// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace vorpex::app {

// "/shuffle", exactly as written, in any position: each question's answers in a fresh
// random order.
bool IsShuffleSwitch(const std::filesystem::path& argument);
bool ShuffleRequested(const std::vector<std::filesystem::path>& arguments);

}  // namespace vorpex::app
