// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/wait.h>

#include <cstdio>

#include "tests/authoring/ToolProcess.h"

namespace vorpex::authoring {

namespace {

// Runs a tool through the shell with popen, reads its output to the end and returns it with the
// exit status. Arguments and stream paths are put in single quotes, a quote inside becoming '\'':
// it's turns into 'it'\''s'.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

ToolRun RunTool(const char* tool, const std::vector<std::string>& arguments,
                const ToolStreams& streams) {
    std::string command = tool;
    if (streams.memoryKiB != 0) {
        command = "ulimit -v " + std::to_string(streams.memoryKiB) + " && exec " + command;
    }
    for (const std::string& a : arguments) command += " " + Quoted(a);
    // Must come before the output redirection: standard error is tied to the pipe first, so
    // sending standard output to a file later leaves it there.
    command += " 2>&1";
    if (!streams.input.empty()) command += " <" + Quoted(streams.input.string());
    if (!streams.output.empty()) command += " >" + Quoted(streams.output.string());
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{{}, -1};
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) != 0;) {
        run.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace vorpex::authoring
