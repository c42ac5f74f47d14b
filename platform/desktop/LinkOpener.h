// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vorpex::platform {

// Hands a web or mail address to the desktop ("open" on Windows). The result is not
// reported: a failure to open shows nothing.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual void Open(const QString& address) = 0;
};

}  // namespace vorpex::platform
