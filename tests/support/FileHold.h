// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

namespace vorpex::testing {

// Another program holding a file open, shutting others out the way its system lets it:
// a writer keeps everyone else from reading with the program's share mode, a reader
// leaves other readers in.
class FileHold {
  public:
    enum class As { Writer, Reader };
    FileHold(const std::filesystem::path& path, As as);
    ~FileHold();
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    bool Held() const { return held_; }

  private:
    std::intptr_t handle_ = -1;
    bool held_ = false;
};

}  // namespace vorpex::testing
