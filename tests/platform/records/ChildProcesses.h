// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vorpex::testing {

// Starts one process of `program` for each argument list (arguments UTF-8), all of them
// before waiting for any, then waits for all; their exit statuses in order (-1 for one
// that did not start or did not exit).
std::vector<int> RunAllAtOnce(const std::string& program,
                              const std::vector<std::vector<std::string>>& argumentLists);

}  // namespace vorpex::testing
