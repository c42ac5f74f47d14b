// SPDX-License-Identifier: GPL-3.0-or-later
// A test whose name looks like one of Qt's own options, given to the real program: it must
// open that file. Seen from outside through inotify, the program running offscreen.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/FileBytes.h"

namespace vorpex::app {
namespace {

// Starts the program in folder with these arguments; its process id.
pid_t StartProgram(const std::string& folder, const std::string& settings,
                   const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(VORPEX_PROGRAM)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(VORPEX_PROGRAM, argv.data());
    _exit(127);
}

// Waits up to 30 s for a file in the watched folder to be opened; its name, or empty.
std::string FirstOpened(int watch) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    alignas(inotify_event) char buffer[4096];
    while (std::chrono::steady_clock::now() < end) {
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, 200) <= 0) continue;
        const ssize_t n = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len != 0 && (event->mask & IN_ISDIR) == 0) return event->name;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return {};
}

TEST(TestNamedLikeQtOptionTest, OpensAsATest) {
    struct Case {
        std::vector<std::string> arguments;
        std::string opened;
    };
    const Case cases[] = {
        {{"-reverse"}, "-reverse"},
        {{"-style", "-platform"}, "-style"},
        {{"/not", "-platform", "offscreen"}, "-platform"},
        {{"--", "--help"}, "--help"},
    };
    QTemporaryDir folder;
    QTemporaryDir settings;
    const std::string path = folder.path().toStdString();
    for (const char* name : {"-reverse", "-style", "-platform", "--help"}) {
        vorpex::testing::WriteBytes(path + "/" + name, "Вопрос?\r\nда+\r\nнет\r\n");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
        const pid_t program = StartProgram(path, settings.path().toStdString(), c.arguments);
        ASSERT_GT(program, 0);
        EXPECT_EQ(FirstOpened(watch), c.opened);
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
        close(watch);
    }
}

}  // namespace
}  // namespace vorpex::app
