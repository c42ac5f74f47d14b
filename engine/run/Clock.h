// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace vorpex {

// Where the run reads the time: the seconds spent on each question and the time limit.
// Tests put a clock they move by hand in its place, so none of them waits.
class Clock {
  public:
    virtual ~Clock() = default;
    // Never goes back; its zero means nothing.
    virtual std::chrono::milliseconds Now() = 0;
};

// The system's steady clock: a change of the wall clock moves neither a question's seconds
// nor the time left.
class SteadyClock : public Clock {
  public:
    std::chrono::milliseconds Now() override;
};

}  // namespace vorpex
