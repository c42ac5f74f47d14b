// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorpex::records {

// A text that is not JSON; what() says where and why, in Russian.
class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JsonDocument;

// One value of a parsed document; a missing one (a key not there) is Kind::Missing.
class JsonRef {
  public:
    enum class Kind : std::uint8_t { Missing, Null, False, True, Number, String, Array, Object };

    Kind Type() const;
    bool Is(Kind kind) const { return Type() == kind; }
    bool IsBool() const { return Is(Kind::True) || Is(Kind::False); }
    double Number() const;            // 0 unless a number
    std::string_view String() const;  // empty unless a string
    // The member of an object by its key (the first of that key), or a missing value.
    JsonRef operator[](std::string_view key) const;
    // The elements of an array (or the values of an object), in order.
    std::vector<JsonRef> Items() const;

  private:
    friend class JsonDocument;
    JsonRef(const JsonDocument* document, std::uint32_t node) : document_(document), node_(node) {}
    const JsonDocument* document_;
    std::uint32_t node_;
};

// A parsed JSON text (RFC 8259), held as one flat run of nodes so that parsing many
// documents reuses the same memory. Strings are checked for well-formed UTF-8.
class JsonDocument {
  public:
    // Replaces the document. Throws JsonError; nesting deeper than kMaxDepth is refused.
    void Parse(std::string_view text);
    JsonRef Root() const { return {this, nodes_.empty() ? kNone : 0}; }

    static constexpr int kMaxDepth = 64;

  private:
    friend class JsonRef;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    struct Node {
        JsonRef::Kind kind;
        std::uint32_t end;  // containers: the node after the last one of the subtree
        double number;
        std::string_view text;  // strings and keys, decoded
    };
    class Parser;

    std::vector<Node> nodes_;
    std::string decoded_;  // escaped strings' text; reserved up front so views stay valid
};

}  // namespace vorpex::records
