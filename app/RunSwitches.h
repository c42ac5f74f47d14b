// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vorpex::app {

// What the learner's switches ask of the run, each exactly as written and in any position:
// "/review", "/shufflequestions", "/time=MINUTES".
struct RunSwitches {
    bool review = false;
    bool shuffleQuestions = false;
    std::optional<std::int32_t> minutes;
};

// A switch given a value it cannot take; what() is the error box's text (UTF-8).
class RunSwitchError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

bool IsRunSwitch(const std::filesystem::path& argument);
// Throws RunSwitchError for "/time=" with anything but whole minutes from 1 to 999.
RunSwitches ParseRunSwitches(const std::vector<std::filesystem::path>& arguments);

}  // namespace vorpex::app
