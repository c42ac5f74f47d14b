// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as a user starts it from a command line. The runs have no display
// they could use: --help and --version must not need one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramOptions.h"
#include "tests/authoring/ToolProcess.h"

namespace vorpex::app {
namespace {

using authoring::kLineEnd;
using authoring::RunTool;

std::string AsPrinted(const std::string& text) {
    std::string printed;
    for (const char c : text) {
        if (c == '\n')
            printed += kLineEnd;
        else
            printed += c;
    }
    return printed;
}

TEST(ProgramCommandLineTest, HelpAndVersionGoToStandardOutputAndExitZero) {
    struct Case {
        std::vector<std::string> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {{"--help"}, ProgramHelpText()},
        {{"--version"}, ProgramVersionText()},
        {{"/not", "--version"}, ProgramVersionText()},
        {{"missing.tst", "--help"}, ProgramHelpText()},
        // Qt's options take nothing for themselves.
        {{"-platform", "--version"}, ProgramVersionText()},
        {{"-style", "--help"}, ProgramHelpText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        const authoring::ToolRun run = RunTool(VORPEX_PROGRAM, c.arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, AsPrinted(c.expected));
    }
}

}  // namespace
}  // namespace vorpex::app
