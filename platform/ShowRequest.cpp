// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShowRequest.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vorpex::platform {

// Turns the show command in the process's startup information into a ShowRequest on Windows, and
// answers Normal on other platforms.
ShowRequest StartupShowRequest() {
#ifdef _WIN32
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    // wShowWindow carries a meaningful value only when this flag is set.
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
#endif
    return ShowRequest::Normal;
}

}  // namespace vorpex::platform
