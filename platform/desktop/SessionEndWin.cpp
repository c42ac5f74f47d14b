// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "platform/desktop/SessionEnd.h"

namespace vorpex::platform {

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

SessionEnd::SessionEnd() : watch_(std::make_unique<Watch>()) {}
SessionEnd::~SessionEnd() = default;

bool SessionEnd::Ending() const {
    return watch_->ending;
}

}  // namespace vorpex::platform
