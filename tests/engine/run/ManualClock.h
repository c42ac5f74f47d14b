// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include "engine/run/Clock.h"

namespace vorpex::testing {

// A clock that moves only when told.
class ManualClock : public Clock {
  public:
    std::chrono::milliseconds Now() override { return now; }
    void Advance(std::chrono::milliseconds by) { now += by; }

    std::chrono::milliseconds now{1'000'000};
};

}  // namespace vorpex::testing
