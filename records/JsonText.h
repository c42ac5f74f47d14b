// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorpex::records {

// Appends `text` as a JSON string, quotes included. Control characters are escaped, and
// bytes that are not well-formed UTF-8 become U+FFFD, so any bytes give valid JSON.
void AppendJsonString(std::string& out, std::string_view text);

// Appends a number the way JSON writes it: shortest round-trip form, never NaN or an
// infinity (those become 0).
void AppendJsonNumber(std::string& out, double value);

}  // namespace vorpex::records
