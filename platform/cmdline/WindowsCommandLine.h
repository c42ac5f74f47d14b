// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorpex::platform {

// Splits a Windows command line the way the program reads its own: characters up to
// and including the space separate arguments; double quotes group characters and are
// dropped, and quoted and unquoted stretches join; an unclosed quote runs to the end;
// an empty "" pair where an argument would begin is skipped like a blank. The first
// element is the program's path. The narrow form works on UTF-8 (bytes from 0x80 up
// are ordinary characters).
std::vector<std::u16string> ParseWindowsCommandLine(std::u16string_view commandLine);
std::vector<std::string> ParseWindowsCommandLine(std::string_view commandLine);

// The first argument after the program's path; empty when there is none.
std::u16string FirstArgumentFromWindowsCommandLine(std::u16string_view commandLine);
std::string FirstArgumentFromWindowsCommandLine(std::string_view commandLine);

}  // namespace vorpex::platform
