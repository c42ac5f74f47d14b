// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-convert on what only a POSIX system offers: pipes, devices, links, modes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/authoring/ToolProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace vorpex::authoring {
namespace {

using testing::ReadBytes;

std::string Quoted(const std::filesystem::path& path) {
    std::string out = "'";
    for (const char c : Utf8Path(path)) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The tool through the shell, with redirections of the caller's; never waits for ever.
ToolRun Shell(const std::string& arguments, const std::string& then = "",
              const std::string& before = "") {
    const std::string command =
        before + "timeout 20 " + VORPEX_CONVERT_TOOL + " " + arguments + " 2>&1 " + then;
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{{}, -1};
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) != 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ConvertSpecialFiles : public ::testing::Test {
  protected:
    testing::TempDir dir_;
    std::filesystem::path input_ = dir_.Write("in.aiken.txt", "Q\nA) x\nB) y\nANSWER: A\n");
};

TEST_F(ConvertSpecialFiles, InputsThatAreNoRegularFileAreRefusedAtOnce) {
    const auto fifo = dir_.Path() / "pipe.gift";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& input : {Quoted(fifo), std::string("/dev/zero")}) {
        const ToolRun run = Shell("--from gift " + input + " " + Quoted(dir_.Path() / "o.tst"));
        EXPECT_EQ(run.status, 2) << input << ": " << run.out;
        EXPECT_NE(run.out.find("не удалось прочитать: это не обычный файл"), std::string::npos)
            << run.out;
    }
}

TEST_F(ConvertSpecialFiles, StandardOutputThatCannotBeWrittenIsAnError) {
    const ToolRun run = Shell(Quoted(input_) + " " + Quoted(dir_.Path() / "o.tst"), ">/dev/full");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("стандартный вывод"), std::string::npos) << run.out;
}

// On devices and pipes of its own, never the system's: a fault here would replace them.
TEST_F(ConvertSpecialFiles, DevicesAndPipesAreWrittenNotReplaced) {
    const auto fifo = dir_.Path() / "pipe.tst";
    const auto got = dir_.Path() / "got";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ToolRun run =
        Shell("--to tst " + Quoted(input_) + " " + Quoted(fifo),
              "& tool=$!; timeout 20 cat " + Quoted(fifo) + " >" + Quoted(got) + "; wait $tool");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadBytes(got), "Q\r\nx+\r\ny\r\n");
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // Only root may make a device, and only root could replace one.
    const auto null = dir_.Path() / "null";
    if (::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) return;
    run = Shell("--to tst " + Quoted(input_) + " " + Quoted(null));
    EXPECT_EQ(run.status, 0) << run.out;
    ASSERT_EQ(::lstat(null.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(ConvertSpecialFiles, ReplacedFileKeepsItsModeAndLinksStay) {
    const auto out = dir_.Write("private.tst", "old\r\n");
    ASSERT_EQ(::chmod(out.c_str(), 0600), 0);
    const auto link = dir_.Path() / "link.tst";
    std::filesystem::create_symlink(out, link);
    EXPECT_EQ(Shell(Quoted(input_) + " " + Quoted(link)).status, 0);
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(out), "Q\r\nx+\r\ny\r\n");
}

// A link planted where the temporary file once had a fixed name leads nowhere now.
TEST_F(ConvertSpecialFiles, TemporaryFileIsNoPlantedLink) {
    const auto victim = dir_.Write("victim", "keep");
    const auto out = dir_.Path() / "out.tst";
    std::filesystem::create_symlink(victim, dir_.Path() / "out.tst.vorpex-convert-tmp");
    EXPECT_EQ(Shell(Quoted(input_) + " " + Quoted(out)).status, 0);
    EXPECT_EQ(ReadBytes(victim), "keep");
    EXPECT_EQ(ReadBytes(out), "Q\r\nx+\r\ny\r\n");
}

// A write that fails when blocks of the output are already out (the file-size limit,
// like a full disk) leaves the old file as it was and nothing beside it.
TEST_F(ConvertSpecialFiles, AnOutputThatFailsHalfWrittenIsGivenUp) {
    std::string aiken;
    while (aiken.size() < (std::size_t{3} << 20)) aiken += "Question\nA) x\nB) y\nANSWER: A\n\n";
    const auto big = dir_.Write("big.aiken.txt", aiken);
    const auto out = dir_.Write("out.gift", "old");
    const ToolRun run =
        Shell(Quoted(big) + " " + Quoted(out), "", "trap '' XFSZ; ulimit -f 1024; ");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("файл не записан: файл слишком большой"), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(out), "old");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
        ++files;
    EXPECT_EQ(files, 3u);  // in, big, out
}

}  // namespace
}  // namespace vorpex::authoring
