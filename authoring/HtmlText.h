// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorpex::authoring {

// "&", "<" and ">" as entities, so that a plain text shows as written in markup.
std::string EscapeHtml(std::string_view plain);

// The text markup shows, roughly: tags dropped (<br> and <p> as spaces), entities decoded.
// *hadTags, when given, tells whether any tag was dropped.
std::string HtmlToPlain(std::string_view html, bool* hadTags = nullptr);

}  // namespace vorpex::authoring
