// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace vorpex::platform {

// Whether the desktop session is ending (log-off, shutdown): a window closed then is
// not closed by its user. Watches from construction until destruction; needs the
// application object.
class SessionEnd {
  public:
    SessionEnd();
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    bool Ending() const;

  private:
    class Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace vorpex::platform
