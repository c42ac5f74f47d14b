// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/settings/RegIniFile.h"
#include "ui/MainWindowSizes.h"

namespace vorpex::app {

// Where the main window's size and state are kept, under the current user's root.
inline constexpr std::string_view kPlacementKey = "Software\\Quarnel\\";
inline constexpr std::string_view kPlacementSection = "vorpex";

using ui::kDesignHeight;
using ui::kDesignWidth;

// The main window as the placement sees it: outer sizes in pixels. The window holds
// them to its own minimum.
class PlacementTarget {
  public:
    virtual ~PlacementTarget() = default;
    virtual void SetOuterWidth(int width) = 0;
    virtual void SetOuterHeight(int height) = 0;
    virtual void Maximise() = 0;
};

// Opens the settings at kPlacementKey, creating the key when missing.
platform::RegIniFile OpenPlacementSettings(platform::RegistryStore& store);

// Applies the stored width, then the height, then the maximised state, each as soon as
// it is read. A value of the wrong type throws platform::PlatformError at that point, so
// what was applied before it stays and nothing after it is read.
void RestorePlacement(platform::RegIniFile& settings, PlacementTarget& window);

// Writes "winmax", then (unless maximised) "Height" and "Width", as one change of the
// store where it can make one (the settings file is read and written once). A failing
// write throws
// platform::PlatformError and the writes after it are not attempted; calling again
// retries all of them.
void SavePlacement(platform::RegIniFile& settings, bool maximised, int width, int height);

}  // namespace vorpex::app
