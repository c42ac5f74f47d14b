// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' command line as a user meets it: help, version, options refused by name, "--",
// "-" for standard input, and why a file cannot be read, in Russian.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/authoring/ToolProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vorpex::authoring {
namespace {

using vorpex::testing::ReadBytes;

// Starts the built vorpex-check and vorpex-convert as separate processes through RunTool and
// compares exit status and output text. Tests in EveryTool run for both tools, those in
// CheckCommandLine for vorpex-check alone. The statuses expected are 0 for help and version, 1
// when the checker has findings, and 2 when an option, a file or the output fails. RunTool returns
// both output streams together, so a test that must tell them apart sends standard output to a
// file and finds only standard error in the result.
struct Tool {
    const char* name;
    const char* path;
};

void PrintTo(const Tool& tool, std::ostream* os) {
    *os << tool.name;
}

class EveryTool : public ::testing::TestWithParam<Tool> {
  protected:
    testing::TempDir dir_;
};

TEST_P(EveryTool, HelpAndVersionGoToStandardOutputAndAreZero) {
    const std::filesystem::path out = dir_.Path() / "out.txt";
    for (const char* option : {"--help", "-h"}) {
        // With standard output sent to a file, run.out holds only standard error, which must stay
        // empty.
        const ToolRun run = RunTool(GetParam().path, {option}, {{}, out});
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.out, "") << option;
        // rfind with position 0 tries a match only at the start, so this is a "begins with" check.
        EXPECT_EQ(ReadBytes(out).rfind(std::string("Использование: ") + GetParam().name, 0), 0u)
            << ReadBytes(out);
    }
    const ToolRun run = RunTool(GetParam().path, {"--version"}, {{}, out});
    EXPECT_EQ(run.status, 0);
    // VORPEX_VERSION has to be a string literal, as it is joined to the " " before it at compile
    // time.
    EXPECT_EQ(ReadBytes(out), std::string(GetParam().name) + " " VORPEX_VERSION + kLineEnd);
}

TEST_P(EveryTool, AnUnknownOptionIsTwoAndNamed) {
    // The last one is a known option with a value it does not take: it is refused whole, value
    // included, not read as --help.
    for (const char* option : {"--bogus", "-x", "--help=yes"}) {
        const ToolRun run = RunTool(GetParam().path, {option, "a.tst", "b.tst"});
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_EQ(run.out.rfind(std::string(GetParam().name) + ": неизвестный ключ «" + option +
                                    "»" + kLineEnd + "Подробнее: " + GetParam().name + " --help",
                                0),
                  0u)
            << run.out;
    }
}

#ifndef _WIN32
TEST_P(EveryTool, AFullStandardOutputIsTwo) {
    // On Linux every write to /dev/full fails for lack of space, while the message still arrives
    // through standard error on the pipe.
    const ToolRun run = RunTool(GetParam().path, {"--help"}, {{}, "/dev/full"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, std::string(GetParam().name) +
                           ": не удалось записать стандартный вывод: нет места на диске\n");
}
#endif

INSTANTIATE_TEST_SUITE_P(Tools, EveryTool,
                         ::testing::Values(Tool{"vorpex-check", VORPEX_CHECK_TOOL},
                                           Tool{"vorpex-convert", VORPEX_CONVERT_TOOL}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest refuses a hyphen in a parameter name: vorpex-check
                             // becomes vorpexcheck.
                             std::erase(name, '-');
                             return name;
                         });

TEST(CheckCommandLine, DoubleDashEndsTheOptions) {
    // After "--" the word --help is a file name, so the expected answer is that no such file
    // exists, not the help text.
    const ToolRun run = RunTool(VORPEX_CHECK_TOOL, {"--", "--help"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, std::string("--help: не удалось прочитать: нет такого файла") + kLineEnd);
}

TEST(CheckCommandLine, DashIsStandardInput) {
    testing::TempDir dir;
    const auto test = dir.Write("in.tst", "Q\r\na\r\nb\r\n");
    const ToolRun run = RunTool(VORPEX_CHECK_TOOL, {"-"}, {test, {}});
    // Status 1, not 2: the input was read, and neither answer is marked.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.rfind(std::string("(стандартный ввод):1: ни один ответ не отмечен"), 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("(стандартный ввод): кодировка Windows-1251; вопросов: 1, ответов: 2"),
              std::string::npos)
        << run.out;
}

// What the user is told, and nothing in English among it.
TEST(CheckCommandLine, WhyAFileCannotBeReadIsSaidInRussian) {
    testing::TempDir dir;
    struct Case {
        std::filesystem::path path;
        const char* why;
    };
    // The third path goes through a regular file as if it were a folder.
    std::vector<Case> cases = {
        {dir.Path() / u8"нет такого.tst", "нет такого файла"},
        {dir.Path(), "это папка"},
        {dir.Write("file.tst", "Q\r\na+\r\n") / "inner.tst", "часть пути — не папка"},
    };
#ifndef _WIN32
    const std::filesystem::path fifo = dir.Path() / "fifo.tst";
    // Nobody writes to this pipe, so a tool that simply opened it for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    cases.push_back({fifo, "это не обычный файл, а устройство или канал"});
    const std::filesystem::path secret = dir.Write("secret.tst", "Q\r\na+\r\n");
    std::filesystem::permissions(secret, std::filesystem::perms::none);
    // Root can read the file even without permissions, so the case is added only where reading is
    // really denied.
    if (::access(secret.c_str(), R_OK) != 0) cases.push_back({secret, "нет прав на чтение"});
#endif
    for (const Case& c : cases) {
        const ToolRun run = RunTool(VORPEX_CHECK_TOOL, {Utf8Path(c.path)});
        EXPECT_EQ(run.status, 2) << c.why;
        EXPECT_EQ(run.out, Utf8Path(c.path) + ": не удалось прочитать: " + c.why + kLineEnd);
    }
}

#ifndef _WIN32
// A line break in a name would print what looks like a finding of a file of its own.
TEST(CheckCommandLine, ANameWithALineBreakIsQuoted) {
    testing::TempDir dir;
    const auto test = dir.Write("a\n1: b.tst", "Q\r\na\r\nb\r\n");
    const ToolRun run = RunTool(VORPEX_CHECK_TOOL, {Utf8Path(test)});
    // The break is expected as two characters, a backslash and an n, inside double quotes, so each
    // message stays on one line.
    const std::string quoted = "\"" + Utf8Path(dir.Path()) + "/a\\n1: b.tst\"";
    EXPECT_EQ(run.out,
              quoted + ":1: ни один ответ не отмечен знаком «+»: верным считается первый\n" +
                  quoted + ": кодировка Windows-1251; вопросов: 1, ответов: 2, замечаний: 1\n");
}
#endif

}  // namespace
}  // namespace vorpex::authoring
