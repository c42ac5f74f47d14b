// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ShowRequest.h"

namespace vorpex::platform {

// Desktops here pass no show request to a starting program.
ShowRequest StartupShowRequest() {
    return ShowRequest::Normal;
}

}  // namespace vorpex::platform
