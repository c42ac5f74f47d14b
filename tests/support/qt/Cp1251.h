// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "tests/support/Cp1251.h"

namespace vorpex::testing {

// Test files are Windows-1251: this writes one from a window's text.
std::string Cp1251(const QString& text);

}  // namespace vorpex::testing
