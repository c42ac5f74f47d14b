// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vorpex::platform {

// Who runs the program and where, as UTF-8; empty when the system does not say.
std::string LoginName();
std::string ComputerName();

}  // namespace vorpex::platform
