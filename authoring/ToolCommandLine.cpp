// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/ToolCommandLine.h"

#include <algorithm>
#include <cstdio>

#include "authoring/ToolConsole.h"
#include "platform/cmdline/CommandLine.h"

namespace vorpex::authoring {

namespace {

// Sorts a tool's arguments into options and operands, or settles an exit status that ends the run.
// ParseToolArguments goes through the words once, left to right, and stops at the first help
// request, version request or mistake, keeping what it had parsed so far. A caller therefore has
// to look at exitStatus before relying on the rest.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

int Refuse(const ToolDescription& tool, const std::string& why) {
    const std::string name(tool.name);
    Print(stderr, name + ": " + why + "\nПодробнее: " + name + " --help\n");
    return 2;
}

}  // namespace

bool ToolArguments::Has(std::string_view option) const {
    return std::any_of(options.begin(), options.end(),
                       [&](const auto& given) { return given.first == option; });
}

// An option that was given without taking a value yields an empty string; nullopt means it was not
// given at all.
std::optional<std::string> ToolArguments::Value(std::string_view option) const {
    std::optional<std::string> last;
    for (const auto& [name, value] : options) {
        if (name == option) last = value;
    }
    return last;
}

bool IsStandardStream(const std::filesystem::path& operand) {
    return operand == "-";
}

ToolArguments ParseToolArguments(const ToolDescription& tool,
                                 const std::vector<std::filesystem::path>& arguments) {
    ToolArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = Utf8(arguments[i]);
        // Tested before "--", so a second "--" is an operand. The original path is stored, not its
        // UTF-8 copy.
        if (optionsEnded || word == "-" || !word.starts_with("-")) {
            parsed.operands.push_back(arguments[i]);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Word order matters: "--help --bad" prints the help, while "--bad --help" is refused for
        // the unknown option.
        if (word == "--help" || word == "-h") {
            const bool printed = Print(stdout, tool.usage);
            // Printing may fail only at the flush, so FinishOutput has the last word on the
            // status.
            parsed.exitStatus = FinishOutput(tool.name, printed ? 0 : 2);
            return parsed;
        }
        if (word == "--version") {
            const bool printed = Print(stdout, std::string(tool.name) + " " VORPEX_VERSION "\n");
            parsed.exitStatus = FinishOutput(tool.name, printed ? 0 : 2);
            return parsed;
        }
        // Splits at the first '=': "--from=a=b" has the value "a=b". Without one, npos makes
        // substr return the whole word.
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const auto option = std::find_if(tool.options.begin(), tool.options.end(),
                                         [&](const ToolOption& o) { return o.name == name; });
        if (!word.starts_with("--") || option == tool.options.end()) {
            parsed.exitStatus = Refuse(tool, "неизвестный ключ «" + Printable(arguments[i]) + "»");
            return parsed;
        }
        std::string value;
        if (equals != std::string::npos) {
            if (!option->takesValue) {
                parsed.exitStatus = Refuse(tool, "ключ «" + name + "» пишется без значения");
                return parsed;
            }
            value = word.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size()) {
                parsed.exitStatus = Refuse(tool, "после ключа «" + name + "» нужно значение");
                return parsed;
            }
            // The next word is the value whatever it looks like, even "--" or another option's
            // name, and advancing i keeps it from being parsed again.
            value = Utf8(arguments[++i]);
        }
        parsed.options.emplace_back(name, std::move(value));
    }
    return parsed;
}

ToolArguments ParseToolArguments(const ToolDescription& tool, int argc, char** argv) {
    return ParseToolArguments(tool, platform::CommandLineArguments(argc, argv));
}

}  // namespace vorpex::authoring
