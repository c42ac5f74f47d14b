// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/desktop/ShowRequest.h"

namespace vorpex::platform {

ShowRequest StartupShowRequest() {
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if ((info.dwFlags & STARTF_USESHOWWINDOW) != 0) {
        switch (info.wShowWindow) {
            case SW_SHOWMAXIMIZED:
                return ShowRequest::Maximised;
            case SW_SHOWMINNOACTIVE:
                return ShowRequest::MinimisedNoActivate;
            default:
                break;
        }
    }
    return ShowRequest::Normal;
}

}  // namespace vorpex::platform
