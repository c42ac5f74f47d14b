// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cmdline/WindowsCommandLine.h"

#include <type_traits>

namespace vorpex::platform {
namespace {

template <class Char>
bool IsSeparator(Char c) {
    // Unsigned so that UTF-8 lead bytes and non-ASCII code units are never taken as blanks.
    return static_cast<std::make_unsigned_t<Char>>(c) <= 0x20;
}

template <class Char>
void SkipBlanks(std::basic_string_view<Char> line, std::size_t& i) {
    for (;;) {
        while (i < line.size() && IsSeparator(line[i])) ++i;
        if (i + 1 < line.size() && line[i] == Char('"') && line[i + 1] == Char('"')) {
            i += 2;
            continue;
        }
        return;
    }
}

// Reads one argument starting at a non-blank character.
template <class Char>
std::basic_string<Char> ReadArgument(std::basic_string_view<Char> line, std::size_t& i) {
    std::basic_string<Char> argument;
    while (i < line.size() && !IsSeparator(line[i])) {
        if (line[i] != Char('"')) {
            argument += line[i++];
            continue;
        }
        ++i;
        while (i < line.size() && line[i] != Char('"')) argument += line[i++];
        if (i < line.size()) ++i;
    }
    return argument;
}

template <class Char>
std::vector<std::basic_string<Char>> Parse(std::basic_string_view<Char> line, std::size_t wanted) {
    std::vector<std::basic_string<Char>> arguments;
    std::size_t i = 0;
    while (arguments.size() < wanted) {
        SkipBlanks(line, i);
        if (i >= line.size()) break;
        arguments.push_back(ReadArgument(line, i));
    }
    return arguments;
}

template <class Char>
std::basic_string<Char> First(std::basic_string_view<Char> line) {
    auto arguments = Parse(line, 2);
    return arguments.size() == 2 ? std::move(arguments[1]) : std::basic_string<Char>();
}

}  // namespace

std::vector<std::u16string> ParseWindowsCommandLine(std::u16string_view commandLine) {
    return Parse(commandLine, std::u16string_view::npos);
}

std::vector<std::string> ParseWindowsCommandLine(std::string_view commandLine) {
    return Parse(commandLine, std::string_view::npos);
}

std::u16string FirstArgumentFromWindowsCommandLine(std::u16string_view commandLine) {
    return First(commandLine);
}

std::string FirstArgumentFromWindowsCommandLine(std::string_view commandLine) {
    return First(commandLine);
}

}  // namespace vorpex::platform
