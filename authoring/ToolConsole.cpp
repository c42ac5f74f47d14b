// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/ToolConsole.h"

#include <cerrno>
#include <system_error>

#include "authoring/FileCause.h"

namespace vorpex::authoring {

namespace {

// Escapes paths for printing, reads standard input up to a limit, and works out a tool's final
// exit status. The first failure on standard output is kept here for the whole process:
// NoteOutputFailure sets it and FinishOutput reports it, so FinishOutput belongs after the last
// Print.
std::error_code outputFailure;

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
}

}  // namespace

std::string Printable(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    std::string name(text.begin(), text.end());
    bool control = false;
    for (const char c : name) control = control || IsControl(c);
    if (!control) return name;
    static const char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '"' || c == '\\') {
            quoted += {'\\', c};
        } else if (IsControl(c)) {
            // The two hex digits are the byte's high and low halves: 0x1B is written as \x1b.
            quoted += {'\\', 'x', kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void detail::NoteOutputFailure(std::FILE* stream, int error, bool systemCode) {
    if (stream != stdout || outputFailure) return;
    // An error code of 0 would test as no failure, so EIO stands in for it.
    outputFailure = {error == 0 ? EIO : error,
                     systemCode ? std::system_category() : std::generic_category()};
}

StandardInput ReadStandardInput(std::size_t capacity) {
    detail::BinaryStandardInput();
    StandardInput in;
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    // A short read means end of input or an error and ends the loop. Capacity is checked before
    // each read, so at most one chunk beyond it is held: with 100000, reading stops at 131072
    // bytes.
    for (std::size_t got = kChunk; got == kChunk;) {
        const std::size_t had = in.bytes.size();
        if (had > capacity) {
            in.bytes = {};
            in.tooLarge = true;
            return in;
        }
        in.bytes.resize(had + kChunk);
        errno = 0;
        got = std::fread(in.bytes.data() + had, 1, kChunk, stdin);
        in.bytes.resize(had + got);
    }
    if (std::ferror(stdin) != 0) in.error = {errno == 0 ? EIO : errno, std::generic_category()};
    // Catches input whose last, short chunk crossed the limit.
    if (in.bytes.size() > capacity) {
        in.bytes = {};
        in.tooLarge = true;
    }
    return in;
}

int FinishOutput(std::string_view tool, int status) {
    // Buffered text may reach the file only now, so the flush comes before the error check.
    if (std::fflush(stdout) != 0) detail::NoteOutputFailure(stdout, errno, false);
    if (std::ferror(stdout) != 0) detail::NoteOutputFailure(stdout, EIO, false);
    if (!outputFailure) return status;
    Print(stderr, std::string(tool) +
                      ": не удалось записать стандартный вывод: " + CauseOf(outputFailure) + "\n");
    return 2;
}

}  // namespace vorpex::authoring
