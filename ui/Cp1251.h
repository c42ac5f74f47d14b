// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

#include "engine/text/TextEncoding.h"

namespace vorpex::ui {

// The engine's texts and most test files are Windows-1251 bytes.
QString FromCp1251(std::string_view bytes);

// Texts of the test run, in the encoding its test was read in: every text the window
// shows from a test goes through here.
QString FromTestText(std::string_view bytes, TextEncoding encoding);

}  // namespace vorpex::ui
