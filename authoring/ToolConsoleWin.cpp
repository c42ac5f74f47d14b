// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "ToolConsole.h"

namespace vorpex::authoring {

void UseUtf8Console() {
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace vorpex::authoring
