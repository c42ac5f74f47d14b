// SPDX-License-Identifier: GPL-3.0-or-later
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "tests/platform/records/ChildProcesses.h"

extern char** environ;

namespace vorpex::testing {

// Spawns in one pass and collects in a second, so the children overlap. Waiting in list order
// still gives each status its list's position, whichever child ends first.
std::vector<int> RunAllAtOnce(const std::string& program,
                              const std::vector<std::vector<std::string>>& argumentLists) {
    std::vector<pid_t> children;
    // A copy, because the program goes in front as argv[0] and argv needs writable strings.
    for (std::vector<std::string> arguments : argumentLists) {
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        // A failed start keeps its place as -1.
        children.push_back(pid);
    }
    std::vector<int> statuses;
    for (const pid_t pid : children) {
        int status = 0;
        if (pid <= 0) {
            statuses.push_back(-1);
            continue;
        }
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal has no exit status.
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return statuses;
}

}  // namespace vorpex::testing
