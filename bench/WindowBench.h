// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/desktop/LinkOpener.h"

namespace vorpex::bench {

// Benchmarks of real windows open no links.
class NoLinks : public platform::LinkOpener {
  public:
    void Open(const QString&) override {}
};

// Until the windows have laid out and drawn what they were given.
void Settle();

// The main of a benchmark of windows: a QApplication (offscreen unless told otherwise),
// then every benchmark asked for.
int RunWindowBenchmarks(int argc, char** argv);

}  // namespace vorpex::bench
