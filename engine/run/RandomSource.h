// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace vorpex {

// Where a shuffled order comes from; tests put a fixed one in its place.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Uniform in [0, bound); bound is at least 1.
    virtual std::uint64_t Below(std::uint64_t bound) = 0;
};

// Seeded by the system once per process, so every run orders afresh.
class SystemRandomSource : public RandomSource {
  public:
    SystemRandomSource();
    std::uint64_t Below(std::uint64_t bound) override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace vorpex
