// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TestArgument.h"

#include "app/ResultsSwitch.h"
#include "app/RunSwitches.h"
#include "app/ShuffleSwitch.h"

namespace vorpex::app {

std::optional<std::filesystem::path> TestFileArgument(
    const std::vector<std::filesystem::path>& arguments, const std::filesystem::path& startFolder) {
    const std::filesystem::path noDialog("/not");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Compared as written: "/NOT" or "/not/" are file names like any other.
        const auto& text = arguments[i].native();
        if (i == 0 && text == noDialog.native()) continue;
        if (IsShuffleSwitch(arguments[i]) || IsRunSwitch(arguments[i]) ||
            IsResultsSwitch(arguments[i])) {
            continue;
        }
        if (text.empty()) continue;
        // An absolute name replaces the folder.
        return startFolder / arguments[i];
    }
    return std::nullopt;
}

}  // namespace vorpex::app
