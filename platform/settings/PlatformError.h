// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace vorpex::platform {

// A failure of an operating-system service; what() is the exact text the error box
// shows (UTF-8).
class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vorpex::platform
