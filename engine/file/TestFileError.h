// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace vorpex {

// A load that failed; what() is the exact text the error box shows (UTF-8).
class TestFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vorpex
