// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

extern char** environ;

namespace vorpex::testing {

// The settings writer program (VORPEX_SETTINGS_WRITER) in a process of its own, with a
// pipe to its standard input or from its standard output. Killed when it goes.
class WriterProcess {
  public:
    enum class Pipe { ToItsInput, FromItsOutput };

    WriterProcess(std::vector<std::string> arguments, Pipe pipe) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        const bool toInput = pipe == Pipe::ToItsInput;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[toInput ? 0 : 1],
                                         toInput ? STDIN_FILENO : STDOUT_FILENO);
        arguments.insert(arguments.begin(), VORPEX_SETTINGS_WRITER);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, VORPEX_SETTINGS_WRITER, &actions, nullptr, argv.data(), environ) !=
            0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[toInput ? 0 : 1]);
        end_ = ends[toInput ? 1 : 0];
    }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;
    ~WriterProcess() {
        if (pid_ > 0) Kill();
        if (end_ >= 0) ::close(end_);
    }

    bool Running() const { return pid_ > 0; }
    int PipeEnd() const { return end_; }

    // Kills it; its wait status (-1 when it was never started).
    int Kill() {
        if (pid_ <= 0) return -1;  // kill(-1) would reach every process of the user
        ::kill(pid_, SIGKILL);
        return Wait();
    }

    // Waits for it to end; its wait status (-1 when it was never started).
    int Wait() {
        if (pid_ <= 0) return -1;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int end_ = -1;
};

}  // namespace vorpex::testing
