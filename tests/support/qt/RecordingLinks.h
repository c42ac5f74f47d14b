// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "platform/desktop/LinkOpener.h"

namespace vorpex::testing {

// A link opener that opens nothing and keeps every address it is given, in order.
class RecordingLinks : public platform::LinkOpener {
  public:
    void Open(const QString& address) override { opened.push_back(address); }
    std::vector<QString> opened;
};

}  // namespace vorpex::testing
