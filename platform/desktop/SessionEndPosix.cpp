// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>

#include "platform/desktop/SessionEnd.h"

namespace vorpex::platform {

class SessionEnd::Watch {};

SessionEnd::SessionEnd() : watch_(std::make_unique<Watch>()) {}
SessionEnd::~SessionEnd() = default;

// The session manager's windows are closed while it asks the program to save.
bool SessionEnd::Ending() const {
    return qGuiApp != nullptr && qGuiApp->isSavingSession();
}

}  // namespace vorpex::platform
