// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <string>

namespace vorpex::app {

// Keeps the main window's size and maximised state in the user's settings between runs. Restoring
// reads what saving wrote, with the design size and an unmaximised window as defaults.
platform::RegIniFile OpenPlacementSettings(platform::RegistryStore& store) {
    return platform::RegIniFile(store, kPlacementKey);
}

void RestorePlacement(platform::RegIniFile& settings, PlacementTarget& window) {
    window.SetOuterWidth(settings.ReadInteger(kPlacementSection, "Width", kDesignWidth));
    window.SetOuterHeight(settings.ReadInteger(kPlacementSection, "Height", kDesignHeight));
    // Maximising comes last, so the stored size is already in place beneath it.
    if (settings.ReadInteger(kPlacementSection, "winmax", 0) != 0) window.Maximise();
}

void SavePlacement(platform::RegIniFile& settings, bool maximised, int width, int height) {
    // Closed at 800 by 600 and later closed maximised, the store holds winmax 1 with 800 and 600
    // still there.
    if (maximised) {
        // The size of the last unmaximised close stays for when the window is restored.
        settings.WriteString(kPlacementSection, "winmax", "1");
        return;
    }
    const std::string heightText = std::to_string(height);
    const std::string widthText = std::to_string(width);
    const platform::NamedText values[] = {
        {"winmax", "0"}, {"Height", heightText}, {"Width", widthText}};
    settings.WriteStrings(kPlacementSection, values);
}

}  // namespace vorpex::app
