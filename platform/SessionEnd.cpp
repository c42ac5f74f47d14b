// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionEnd.h"

#include <QGuiApplication>

#ifdef _WIN32
#include <windows.h>

#include <QAbstractNativeEventFilter>
#endif

namespace vorpex::platform {

#ifdef _WIN32
// Windows says at the end whether the session really ends; a log-off that another
// program refused leaves the session going on.
class SessionEnd::Watch : public QAbstractNativeEventFilter {
  public:
    Watch() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~Watch() override {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type == "windows_generic_MSG") {
            const MSG* msg = static_cast<const MSG*>(message);
            if (msg->message == WM_ENDSESSION) ending = msg->wParam != FALSE;
        }
        return false;
    }
    bool ending = false;
};

bool SessionEnd::Ending() const {
    return watch_->ending;
}
#else
class SessionEnd::Watch {};

// The session manager's windows are closed while it asks the program to save.
bool SessionEnd::Ending() const {
    return qGuiApp != nullptr && qGuiApp->isSavingSession();
}
#endif

SessionEnd::SessionEnd() : watch_(std::make_unique<Watch>()) {}
SessionEnd::~SessionEnd() = default;

}  // namespace vorpex::platform
