// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/run/TestRun.h"
#include "tests/engine/run/ManualClock.h"
#include "tests/engine/run/RecordingEffects.h"
#include "tests/support/Cp1251.h"

namespace vorpex::testing {

// A run started with switches, on a clock moved by hand.
class SwitchRun : public ::testing::Test {
  protected:
    void Start(RunOptions options = {}) {
        options.clock = &clock;
        run = std::make_unique<TestRun>(effects, options);
    }
    void Load(const char* utf8) { run->LoadText(TestText::FromBytes(Cp1251(utf8))); }
    // Picks the shown answer (-1: none) after some time and presses "Следующий >>".
    void Answer(int selected, std::chrono::milliseconds after = std::chrono::seconds(1)) {
        clock.Advance(after);
        effects.selected = selected;
        run->NextClick();
    }
    // Picks the shown answer with this text (Windows-1251 given as UTF-8).
    void AnswerWith(const char* utf8) {
        const auto it = std::find(effects.shown.begin(), effects.shown.end(), Cp1251(utf8));
        ASSERT_NE(it, effects.shown.end()) << utf8 << " not shown";
        Answer(static_cast<int>(it - effects.shown.begin()));
    }
    std::string Question() const { return LastText("question:"); }
    std::string Status() const { return LastText("status:"); }
    // The last text an effect with this prefix was given since the last Take(), or
    // "(none)".
    std::string LastText(const std::string& prefix) const {
        const std::vector<std::string>& calls = effects.Calls();
        const auto last = std::find_if(calls.rbegin(), calls.rend(), [&](const std::string& c) {
            return c.rfind(prefix, 0) == 0;
        });
        return last == calls.rend() ? "(none)" : last->substr(prefix.size());
    }

    RecordingEffects effects;
    ManualClock clock;
    std::unique_ptr<TestRun> run;
};

}  // namespace vorpex::testing
