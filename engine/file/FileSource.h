// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/file/ReadWatcher.h"
#include "engine/file/TestText.h"

namespace vorpex {

// A regular file opened for reading, with others allowed to read but not to write
// while it is open. Each system has its own backend.
class FileSource {
  public:
    virtual ~FileSource() = default;

    // The size the file had when it was opened.
    virtual std::uint64_t Size() const = 0;
    // Up to n bytes; 0 at the end. Throws TestFileError "Cannot open file" on a failure.
    virtual std::size_t Read(char* to, std::size_t n) = 0;
};

// Throws TestFileError "Cannot open file <path>" when the path is not a regular file
// that can be opened for reading now. Never blocks.
std::unique_ptr<FileSource> OpenFileSource(const std::filesystem::path& path);

// Reads the source to its end into a TestText, taking no more than capacity + 1 bytes
// from it. Throws TestFileError "Text exceeds memo capacity" when the size it reports,
// or what it turns out to hold, is more than capacity. A watcher is told of the text as
// it is read, and stopped before the bytes move (a file that grew) or the read fails.
TestText ReadFileSource(FileSource& file, std::size_t capacity, ReadWatcher* watcher = nullptr);

}  // namespace vorpex
