// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorpex::authoring {

// What the answers list will not show as the author meant in one answer's shown text:
// a "<" that opens no tag (the text after it disappears), a tag left open, a picture that is not on
// this computer, a link the list will not open. One message per kind, UTF-8. pictures: what is
// wrong with a local picture the answer names; none to leave them be.
using PictureCheck = std::function<std::string(std::string_view name)>;
std::vector<std::string> MarkupProblems(std::string_view answer, const PictureCheck& pictures = {});

// The list's own rules for addresses.
bool IsOpenableLink(std::string_view target);    // http, https, mailto
bool IsLocalPictureName(std::string_view name);  // a file here, never the network

}  // namespace vorpex::authoring
