// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-check as a user runs it: its output, its exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/authoring/ToolProcess.h"
#include "tests/support/TempDir.h"

namespace vorpex::authoring {
namespace {

ToolRun RunCheck(const std::vector<std::string>& arguments, const ToolStreams& streams = {}) {
    return RunTool(VORPEX_CHECK_TOOL, arguments, streams);
}

class CheckTool : public ::testing::Test {
  protected:
    std::string Write(const char* name, const std::string& bytes) {
        return Utf8Path(dir_.Write(name, bytes));
    }
    testing::TempDir dir_;
};

TEST_F(CheckTool, SoundTestIsZero) {
    const std::string file = Write("ok.tst", "Q\r\na\r\nb+\r\n");
    const ToolRun run = RunCheck({file});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out,
              file + ": кодировка Windows-1251; вопросов: 1, ответов: 2, замечаний: 0" + kLineEnd);
}

// A file named in Cyrillic is found by its name and printed by it; what is printed is
// UTF-8 text, whatever the system's code pages.
TEST_F(CheckTool, FindingsAreFileLineMessageAndOne) {
    const std::string file = Write("Тест по физике.tst", "Q\r\na\r\nb\r\n");
    const ToolRun run = RunCheck({file});
    EXPECT_EQ(run.status, 1);
    // rfind with position 0 can match only at the very start, so this checks a prefix: the finding
    // comes first, then the summary line, whose end is left open.
    EXPECT_EQ(run.out.rfind(file + ":1: ни один ответ не отмечен знаком «+»: верным считается " +
                                "первый" + kLineEnd + file + ": кодировка",
                            0),
              0u)
        << run.out;
}

TEST_F(CheckTool, AFileThatCannotBeReadIsTwoAndTheOthersAreChecked) {
    const std::string ok = Write("ok.tst", "Q\r\na+\r\nb\r\n");
    const std::string missing = Utf8Path(dir_.Path() / u8"нет такого.tst");
    const ToolRun run = RunCheck({ok, missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find(missing + ": не удалось прочитать: нет такого файла"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Всего: файлов: 1, вопросов: 1, ответов: 2, замечаний: 0"),
              std::string::npos)
        << run.out;
}

TEST_F(CheckTool, NoFileIsTwo) {
    EXPECT_EQ(RunCheck({}).status, 2);
    // Asking for help succeeds although no file is named.
    EXPECT_EQ(RunCheck({"--help"}).status, 0);
}

// Megabytes, scanned as they are read (and the rest in two halves when the read ends
// before the scan): findings all through come out at their lines, once each.
TEST_F(CheckTool, ALargeTestIsCheckedWhole) {
    std::string bytes;
    std::vector<std::size_t> expected;
    std::size_t line = 1;
    for (int q = 0; bytes.size() < (std::size_t{6} << 20); ++q) {
        const bool unmarked = q % 9973 == 17;
        if (unmarked) expected.push_back(line);
        bytes += "Question " + std::to_string(q) + "\r\nfirst answer\r\nsecond answer" +
                 (unmarked ? "" : "+") + "\r\nthird answer\r\n\r\n";
        line += 5;
    }
    const std::string file = Write("large.tst", bytes);
    const ToolRun run = RunCheck({file});
    EXPECT_EQ(run.status, 1);
    std::string told;
    for (const std::size_t at : expected) {
        told += file + ":" + std::to_string(at) +
                ": ни один ответ не отмечен знаком «+»: верным считается первый" + kLineEnd;
    }
    EXPECT_EQ(run.out.substr(0, told.size()), told);
    EXPECT_NE(run.out.find(", замечаний: " + std::to_string(expected.size()) + kLineEnd),
              std::string::npos)
        << run.out.substr(told.size());
}

#ifndef _WIN32
// Millions of findings go out as they are found, never all held at once: blank lines,
// each a finding of its own, and answers ending in "+ ".
TEST_F(CheckTool, FindingsWithoutEndTakeNoMoreMemory) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's shadow alone asks for more address space than the limit leaves.
    GTEST_SKIP() << "no address-space limit under AddressSanitizer";
#endif
    constexpr std::size_t kSize = std::size_t{4} << 20;
    std::string stray = "Q\n";
    while (stray.size() < kSize) stray += "a+ \n";
    for (const std::string& bytes : {std::string(kSize, '\n'), stray}) {
        const std::string file = Write("many.tst", bytes);
        const ToolRun run = RunCheck({file}, {{}, "/dev/null", std::size_t{256} << 10});
        EXPECT_EQ(run.status, 1) << run.out;  // to the end, its findings all told
        EXPECT_EQ(run.out, "");
    }
}
#endif

TEST_F(CheckTool, TheBundledDemoTestIsZero) {
    const ToolRun run = RunCheck({VORPEX_DEMO_TEST});
    EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
}  // namespace vorpex::authoring
