// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vorpex::authoring {

struct ToolRun {
    std::string out;  // standard output and standard error together
    int status;       // the exit status, -1 when it did not exit
};

// Runs one of the tools through the shell, as a user would, with the arguments as written.
inline ToolRun RunTool(const char* tool, const std::string& arguments) {
    const std::string command = std::string(tool) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{{}, -1};
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) != 0;) {
        run.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace vorpex::authoring
