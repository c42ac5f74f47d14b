// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorpex::authoring {

// One element of a small XML document: its name, attributes, text (character data and
// CDATA, entities decoded) and child elements, in order.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<std::unique_ptr<XmlElement>> children;
    std::size_t line = 0;  // where it opens, from 1

    const XmlElement* Child(std::string_view childName) const;
    std::optional<std::string> Attribute(std::string_view attributeName) const;
};

struct XmlResult {
    std::unique_ptr<XmlElement> root;  // null when the text is not well formed
    std::string error;                 // then why, in Russian
    std::size_t errorLine = 0;
};

// Parses UTF-8 XML. A document type declaration is refused, so no entity of the file's own
// is ever expanded; the five predefined entities and character references are decoded.
// Elements nest at most 256 deep.
XmlResult ParseXml(std::string_view text);

// "&", "<", ">" and '"' as entities, for text and attribute values.
std::string EscapeXml(std::string_view text);

}  // namespace vorpex::authoring
