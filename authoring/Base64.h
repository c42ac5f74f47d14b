// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorpex::authoring {

std::string EncodeBase64(std::string_view bytes);

// Spaces and line breaks between the characters are allowed; nothing for anything else
// that is not base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace vorpex::authoring
