// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/WindowPlacement.h"

namespace vorpex::bench {

// Settings files far larger than the program writes, each ending in its placement.
enum SettingsShape {
    kManyKeys,      // 100,000 keys of one value each
    kManyValues,    // one key of 100,000 values
    kNearTheBound,  // one value that nearly fills the size bound
    kHugeValue,     // one value of 200 MB: past the bound
};

std::string SettingsFile(SettingsShape shape);

// The window as the placement sees it, keeping only the width it is given.
struct SettingsWindow : app::PlacementTarget {
    int width = 0;
    void SetOuterWidth(int w) override { width = w; }
    void SetOuterHeight(int) override {}
    void Maximise() override {}
};

// "keys", "values", "bound", "huge"; nothing for any other name.
std::optional<SettingsShape> SettingsShapeNamed(std::string_view name);

}  // namespace vorpex::bench
