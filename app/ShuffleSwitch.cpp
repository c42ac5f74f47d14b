// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShuffleSwitch.h"

#include <algorithm>

namespace vorpex::app {

// Matches the whole argument, so "/shufflequestions" is not taken for "/shuffle"; ShuffleRequested
// applies that test to the list, and repeats change nothing.
bool IsShuffleSwitch(const std::filesystem::path& argument) {
    static const std::filesystem::path shuffle("/shuffle");
    return argument.native() == shuffle.native();
}

bool ShuffleRequested(const std::vector<std::filesystem::path>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), IsShuffleSwitch);
}

}  // namespace vorpex::app
