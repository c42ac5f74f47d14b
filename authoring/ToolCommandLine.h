// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorpex::authoring {

struct ToolOption {
    std::string_view name;  // "--from"
    bool takesValue = false;
};

struct ToolDescription {
    std::string_view name;   // "vorpex-check"
    std::string_view usage;  // what --help prints, lines ending in "\n"
    // Besides --help (-h) and --version, which every tool has.
    std::vector<ToolOption> options;
};

struct ToolArguments {
    // In the order given; the value is empty for an option that takes none.
    std::vector<std::pair<std::string, std::string>> options;
    // The rest, as the system gave them; "-" (standard input or output) stays "-".
    std::vector<std::filesystem::path> operands;
    // When set, the tool has nothing more to do than return it: its help or version was
    // printed (0), or a mistake in the arguments was told (2).
    std::optional<int> exitStatus;

    bool Has(std::string_view option) const;
    std::optional<std::string> Value(std::string_view option) const;  // the last one given
};

// The options before "--", each an exact name of the tool's or "--name=value"; anything
// else that starts with "-" but is not "-" itself is refused by name.
ToolArguments ParseToolArguments(const ToolDescription& tool,
                                 const std::vector<std::filesystem::path>& arguments);
ToolArguments ParseToolArguments(const ToolDescription& tool, int argc, char** argv);

// "-" as an operand: standard input or output.
bool IsStandardStream(const std::filesystem::path& operand);

}  // namespace vorpex::authoring
