// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/file/ReadWatcher.h"
#include "engine/file/TestText.h"

namespace vorpex {

// Largest text the line store takes, in bytes of the file as read. The whole file is
// held in memory with 32-bit offsets; 1 GiB keeps well inside that range and inside
// what a 32-bit build can allocate in one piece, and is far beyond any real test.
inline constexpr std::size_t kTextCapacity = std::size_t{1} << 30;

// Reads a test file whole. Throws TestFileError with "Cannot open file <path>" when it
// is not a readable regular file, or "Text exceeds memo capacity" when it is larger
// than capacity. Never blocks on FIFOs or devices. A watcher follows the read as
// ReadFileSource tells it.
TestText ReadTestFile(const std::filesystem::path& path, std::size_t capacity = kTextCapacity,
                      ReadWatcher* watcher = nullptr);

}  // namespace vorpex
