// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "tests/support/FileBytes.h"

namespace vorpex::testing {

// The same for a name as the window's strings hold it.
std::string ReadBytes(const QString& path);
void WriteBytes(const QString& path, std::string_view bytes);

}  // namespace vorpex::testing
