// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vorpex::testing {

// The message of the Error the action throws, "" when it throws none. Any other
// exception passes through and fails the test as an error of its own.
template <typename Error = std::exception, typename Action>
std::string ThrownMessage(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

}  // namespace vorpex::testing
