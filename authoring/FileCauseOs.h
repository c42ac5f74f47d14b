// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <system_error>

namespace vorpex::authoring {

// The cause of one of the system's own error codes that the portable names do not tell,
// in Russian; empty for the others.
std::string SystemCause(const std::error_code& error);

}  // namespace vorpex::authoring
