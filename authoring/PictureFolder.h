// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vorpex::authoring {

// The pictures a test's answers name, looked for as the program finds them: a name without
// a folder, or with a relative one, beside the test. A test written on Windows may name a
// file in other letter case than it has, which only Windows forgives.
class PictureFolder {
  public:
    explicit PictureFolder(std::filesystem::path testFolder);

    // What is wrong with the picture named (UTF-8, as in the answer), in Russian; empty
    // when the file is there under exactly that name, or the name is not a plain file name.
    std::string ProblemOf(std::string_view name);

  private:
    const std::vector<std::string>& Entries(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    std::map<std::filesystem::path, std::vector<std::string>> entries_;  // UTF-8 names
};

}  // namespace vorpex::authoring
