// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWindow>

#include "platform/desktop/LinkOpener.h"

namespace vorpex::platform {

// Opens addresses with the desktop's handler for them (the shell's "open" on Windows,
// with owner as the owner window when given).
class DesktopLinkOpener : public LinkOpener {
  public:
    explicit DesktopLinkOpener(QWindow* owner = nullptr) : owner_(owner) {}
    void Open(const QString& address) override;

  private:
    QPointer<QWindow> owner_;
};

}  // namespace vorpex::platform
