// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vorpex::platform {

// Text (UTF-8, lines ending in "\n") that the program prints for a user who started it
// from a command line, such as its --help: to standard output, or on Windows, when the
// program has neither an output of its own nor a console to attach to (started from
// the desktop), in a message box titled title. False when it could not be written.
bool WriteProgramText(std::string_view utf8, std::string_view title);

}  // namespace vorpex::platform
