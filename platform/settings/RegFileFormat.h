// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/settings/RegistryDocument.h"

namespace vorpex::platform {

// A registry export file that cannot be read; what() starts with "line N: ".
class RegFileError : public std::runtime_error {
  public:
    RegFileError(int line, const std::string& problem);
    int Line() const { return line_; }

  private:
    int line_;
};

// Reads the registry's export format: a "REGEDIT4" (or "Windows Registry Editor
// Version 5.00") first line, [KEY\PATH] sections, and values written as "Name"="text"
// (with \" and \\), @= for the default value, dword:, hex: and hex(N): with N the type
// number in hexadecimal, hexadecimal lists continued on the next line after a closing
// "\". Lines starting with ";" are comments and are not kept. The file is UTF-8 (an
// initial byte-order mark is skipped) or UTF-16LE with its byte-order mark.
// Strings become UTF-8 bytes plus a NUL; hex(1), hex(2) and hex(7) data are taken as
// UTF-8 in a REGEDIT4 file and as UTF-16LE (converted to UTF-8) in a version 5 file.
// A file holding nothing but blanks is an empty document. Throws RegFileError.
RegistryDocument ParseRegFile(std::string_view bytes);

// Writes the document as a REGEDIT4 file that ParseRegFile reads back unchanged.
// A string is written in quotes when it is one line of text ending in a single NUL,
// otherwise as hex(1):. Throws std::invalid_argument for a key path or value name
// holding a line break, which the format cannot carry.
std::string WriteRegFile(const RegistryDocument& document);

}  // namespace vorpex::platform
