// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ResultsSwitch.h"

namespace vorpex::app {

namespace {

const std::filesystem::path::string_type& SwitchName() {
    static const std::filesystem::path name("/results=");
    return name.native();
}

}  // namespace

bool IsResultsSwitch(const std::filesystem::path& argument) {
    return argument.native().starts_with(SwitchName());
}

std::optional<std::filesystem::path> ResultsFolderArgument(
    const std::vector<std::filesystem::path>& arguments, const std::filesystem::path& startFolder) {
    std::optional<std::filesystem::path> folder;
    for (const std::filesystem::path& argument : arguments) {
        if (!IsResultsSwitch(argument)) continue;
        // The rest as the system gave it: any folder name survives.
        const std::filesystem::path value(argument.native().substr(SwitchName().size()));
        if (value.empty()) {
            throw ResultsSwitchError("После /results= нужна папка для результатов: /results=ПАПКА");
        }
        folder = startFolder / value;  // an absolute name replaces the folder
    }
    return folder;
}

}  // namespace vorpex::app
