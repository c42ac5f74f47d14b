// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorpex::authoring {

struct ToolRun {
    std::string out;  // standard output and standard error together, the bytes as written
    int status;       // the exit status, -1 when it did not exit
};

// Where a run's standard streams go besides the pipe: empty for the pipe (output) or
// nothing (input).
struct ToolStreams {
    std::filesystem::path input;   // standard input read from this file
    std::filesystem::path output;  // standard output written to this file, not the pipe
    std::size_t memoryKiB = 0;     // POSIX: the process's address space at most, when set
};

// Runs one of the tools as a user would, each argument (UTF-8) given whole, with its output
// going to a pipe, not a console.
ToolRun RunTool(const char* tool, const std::vector<std::string>& arguments,
                const ToolStreams& streams = {});

// A path as an argument, and as the tools print it: UTF-8.
inline std::string Utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// How the tools end a line of their output when it goes to a file or a pipe: a text file
// of the system's.
#ifdef _WIN32
inline constexpr const char* kLineEnd = "\r\n";
#else
inline constexpr const char* kLineEnd = "\n";
#endif

}  // namespace vorpex::authoring
