// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorpex::platform {

// How the process was asked to show its main window (a shortcut's "Run" setting on
// Windows). Elsewhere there is no such request.
enum class ShowRequest { Normal, Maximised, MinimisedNoActivate };

ShowRequest StartupShowRequest();

}  // namespace vorpex::platform
