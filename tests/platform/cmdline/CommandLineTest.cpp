// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cmdline/CommandLine.h"
#include "platform/cmdline/WindowsCommandLine.h"

namespace vorpex::platform {
namespace {

struct Case {
    std::string line;
    std::string first;  // the first argument after the program's path
};

TEST(WindowsCommandLine, FirstArgumentAfterTheProgramPath) {
    const Case cases[] = {
        {"prog /not", "/not"},
        {"prog \"/not\"", "/not"},
        {"prog \"\" /not", "/not"},
        {"prog \"\"/not", "/not"},
        {"prog \"\"\"\" \"\" /not", "/not"},
        {"prog \"\"\"/not\"", "/not"},
        {"prog \"/n\"ot", "/not"},
        {"prog /n\"o\"t", "/not"},
        {"prog /not\"\"", "/not"},
        {"prog \"/not", "/not"},
        {"prog \"/not x", "/not x"},
        {"prog \" /not\"", " /not"},
        {"prog /NOT", "/NOT"},
        {"prog x /not", "x"},
        {"prog \"\" \"x\" /not", "x"},
        {"prog\t/not", "/not"},
        {"prog\x01/not\x1f", "/not"},
        {"  \r\n prog \n /not", "/not"},
        {"prog\x7f/not", ""},  // DEL is not a blank: all one word
        {"\"C:\\Program Files\\vorpex.exe\" /not", "/not"},
        {"\"C:\\My Tests\"\\vorpex.exe /not", "/not"},
        {"prog \xC3\xA9 /not", "\xC3\xA9"},  // UTF-8 bytes are not separators
        {"prog \xA0/not", "\xA0/not"},
        {"prog", ""},
        {"prog ", ""},
        {"prog \"\"", ""},
        {"prog \"\" \"\"", ""},
        {"prog \"", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstArgumentFromWindowsCommandLine(std::string_view(c.line)), c.first)
            << "line: " << c.line;
    }
}

TEST(WindowsCommandLine, SplitsEveryArgument) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(ParseWindowsCommandLine(std::string_view("p a\"b c\"d  \"\" e \"\"\"\"")),
              (Args{"p", "ab cd", "e"}));
    // An unclosed quote keeps blanks; an empty pair inside an argument adds nothing.
    EXPECT_EQ(ParseWindowsCommandLine(std::string_view("p x\"\"y \"a  b")),
              (Args{"p", "xy", "a  b"}));
    // A lone quote at the end is an argument of its own, empty.
    EXPECT_EQ(ParseWindowsCommandLine(std::string_view("p \"")), (Args{"p", ""}));
}

TEST(WindowsCommandLine, WideFormReadsCodeUnitsAboveByteRange) {
    // U+0120 has a low byte of 0x20: it must not be taken for a space.
    EXPECT_EQ(FirstArgumentFromWindowsCommandLine(std::u16string_view(u"prog \u0120/not x")),
              u"\u0120/not");
    EXPECT_EQ(FirstArgumentFromWindowsCommandLine(std::u16string_view(u"prog \"\" \"/not\"")),
              u"/not");
    EXPECT_EQ(ParseWindowsCommandLine(std::u16string_view(u"\"C:\\a b\\v.exe\"\t\"\u0436\"")),
              (std::vector<std::u16string>{u"C:\\a b\\v.exe", u"\u0436"}));
}

#ifndef _WIN32  // on Windows the process's own command line is read instead
TEST(CommandLineArgv, FirstNonEmptyArgumentAfterTheProgram) {
    const char* const withEmpty[] = {"vorpex", "", "/not", "x"};
    EXPECT_EQ(FirstCommandLineArgument(4, withEmpty), "/not");
    const char* const plain[] = {"/not", "other"};  // argv[0] never counts
    EXPECT_EQ(FirstCommandLineArgument(2, plain), "other");
    const char* const none[] = {"vorpex", ""};
    EXPECT_EQ(FirstCommandLineArgument(2, none), "");
    EXPECT_EQ(FirstCommandLineArgument(0, nullptr), "");
}
#endif

}  // namespace
}  // namespace vorpex::platform
