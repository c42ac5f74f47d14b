#pragma once

#include <cstddef>
#include <filesystem>

#include "TestText.h"

namespace vorpex {

// Largest text the line store takes, in bytes of the file as read. Offsets in the
// store are 32-bit; 1 GiB leaves room and is far beyond any real test.
inline constexpr std::size_t kTextCapacity = std::size_t{1} << 30;

// Reads a test file whole. Throws TestFileError with "Cannot open file <path>" when it
// is not a readable regular file, or "Text exceeds memo capacity" when it is larger
// than capacity. Never blocks on FIFOs or devices.
TestText ReadTestFile(const std::filesystem::path& path, std::size_t capacity = kTextCapacity);

}  // namespace vorpex
