// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "authoring/TestChecker.h"

namespace vorpex::authoring {

// Reads the test at `path` as the program does and checks it, each finding told to `sink`
// as it is found; where there is a second core, the scan follows the read on it. Throws
// TestFileError as ReadTestFile does.
CheckSummary CheckTestFile(const std::filesystem::path& path, const FindingSink& sink);

}  // namespace vorpex::authoring
