// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace vorpex::authoring {

// A path as the tools print it, UTF-8. A name with a control character in it (a line
// break would start what reads as a line of the tool's own) is written in quotes with
// the character escaped: "a\nb.tst".
std::string Printable(const std::filesystem::path& path);

// Writes UTF-8 text to standard output or standard error. A Windows console is given the
// characters themselves, whatever its code page, which stays as the user has it; anything
// else, a file or a pipe, gets the UTF-8 bytes (as a text stream: CR LF on Windows).
// Returns false once a write to the stream has failed.
bool Print(std::FILE* stream, std::string_view utf8);

// The end of a tool's run: standard output flushed. When any write to it failed (a full
// disk, a closed pipe), says so on standard error and returns 2; else `status`.
int FinishOutput(std::string_view tool, int status);

// Standard input read whole, its bytes as they are, when it holds at most `capacity`.
struct StandardInput {
    std::string bytes;
    bool tooLarge = false;
    std::error_code error;  // set when reading failed
};
StandardInput ReadStandardInput(std::size_t capacity);

namespace detail {
// Called by Print when a write to standard output failed, with errno or the system's code.
void NoteOutputFailure(std::FILE* stream, int error, bool systemCode);
// Standard input set to give its bytes untouched (no CR LF turned into LF).
void BinaryStandardInput();
}  // namespace detail

}  // namespace vorpex::authoring
