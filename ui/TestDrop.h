// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

class QMimeData;

namespace vorpex::ui {

// The test file a drag brings: exactly one local file named "*.tst" (in any letter case,
// as names written on Windows come), not a folder. Nothing for anything else.
std::optional<std::filesystem::path> DroppedTest(const QMimeData* data);

}  // namespace vorpex::ui
