// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/run/RandomSource.h"

namespace vorpex::testing {

// Hands out the numbers it was given, in turn, each taken modulo the bound.
class ScriptedDraws : public RandomSource {
  public:
    explicit ScriptedDraws(std::vector<std::uint64_t> script) : script_(std::move(script)) {}
    std::uint64_t Below(std::uint64_t bound) override {
        EXPECT_LT(next_, script_.size()) << "more draws than scripted";
        const std::uint64_t value = next_ < script_.size() ? script_[next_++] : 0;
        return value % bound;
    }
    bool AllDrawn() const { return next_ == script_.size(); }

  private:
    std::vector<std::uint64_t> script_;
    std::size_t next_ = 0;
};

}  // namespace vorpex::testing
