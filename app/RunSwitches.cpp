// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RunSwitches.h"

#include <string>
#include <string_view>

#include "app/TimeLimitArgument.h"

namespace vorpex::app {

namespace {

using Native = std::filesystem::path::string_type;

// Recognises the learner's run switches and collects their values, comparing in the system's own
// path characters. This helper widens character by character, which is right only for ASCII names.
Native NativeOf(std::string_view ascii) {
    return Native(ascii.begin(), ascii.end());
}

// A prefix test, so "/time=abc" is still a switch and gets an error instead of passing for a file
// name.
bool IsTimeSwitch(const Native& argument) {
    return argument.starts_with(NativeOf("/time="));
}

}  // namespace

bool IsRunSwitch(const std::filesystem::path& argument) {
    const Native& text = argument.native();
    return text == NativeOf("/review") || text == NativeOf("/shufflequestions") ||
           IsTimeSwitch(text);
}

RunSwitches ParseRunSwitches(const std::vector<std::filesystem::path>& arguments) {
    RunSwitches switches;
    for (const std::filesystem::path& argument : arguments) {
        const Native& text = argument.native();
        if (text == NativeOf("/review")) switches.review = true;
        if (text == NativeOf("/shufflequestions")) switches.shuffleQuestions = true;
        if (!IsTimeSwitch(text)) continue;
        // 6 is the length of "/time=": "/time=20" leaves "20".
        const std::u8string value = std::filesystem::path(text.substr(6)).u8string();
        const std::string_view bytes(reinterpret_cast<const char*>(value.data()), value.size());
        // The last valid limit wins, but a bad one throws even if a good one follows.
        switches.minutes = ParseTimeLimitMinutes(bytes);
        if (!switches.minutes) throw RunSwitchError(BadTimeLimitMessage(bytes));
    }
    return switches;
}

}  // namespace vorpex::app
