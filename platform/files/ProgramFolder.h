// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace vorpex::platform {

// The folder of the running program's executable, as the system names it (its bytes
// unchanged, whatever they are); empty when the system does not say.
std::filesystem::path ProgramFolder();

}  // namespace vorpex::platform
