// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolConsole.h"

namespace vorpex::authoring {

void UseUtf8Console() {}  // the terminal takes the bytes as they are

}  // namespace vorpex::authoring
