// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDesktopServices>
#include <QUrl>

#include "platform/desktop/DesktopLinkOpener.h"

namespace vorpex::platform {

void DesktopLinkOpener::Open(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

}  // namespace vorpex::platform
