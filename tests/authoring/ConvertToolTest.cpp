// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-convert as a user runs it: formats by the names, notes, exit status, the output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/authoring/ToolProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace vorpex::authoring {
namespace {

using testing::ReadBytes;

ToolRun RunConvert(const std::vector<std::string>& arguments) {
    return RunTool(VORPEX_CONVERT_TOOL, arguments);
}

TEST(ConvertTool, GiftToTstAndBackByTheNamesEndings) {
    testing::TempDir dir;
    const auto gift = dir.Write("bank.gift", "// bank\nСтолица? {=Москва ~Казань}\n");
    const auto tst = dir.Path() / "out.tst";
    ToolRun run = RunConvert({Utf8Path(gift), Utf8Path(tst)});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadBytes(tst),
              "\xD1\xF2\xEE\xEB\xE8\xF6\xE0?\r\n\xCC\xEE\xF1\xEA\xE2\xE0+\r\n"
              "\xCA\xE0\xE7\xE0\xED\xFC\r\n");

    const auto aiken = dir.Path() / "back.aiken.txt";
    run = RunConvert({Utf8Path(tst), Utf8Path(aiken)});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadBytes(aiken), "Столица?\nA) Москва\nB) Казань\nANSWER: A\n");
}

TEST(ConvertTool, WhatCannotComeOverIsOneWithFileAndLine) {
    testing::TempDir dir;
    const auto gift = dir.Write("q.gift", "Q {=a ~b}\n\nEssay {}\n\nSmile 😀 {=yes ~no}\n");
    const auto tst = dir.Path() / "q.tst";
    ToolRun run = RunConvert({Utf8Path(gift), Utf8Path(tst)});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(Utf8Path(gift) + ":3: эссе"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(Utf8Path(gift) + ":5: знаки, которых нет в Windows-1251"),
              std::string::npos)
        << run.out;
    run = RunConvert({"--utf8", Utf8Path(gift), Utf8Path(tst)});
    EXPECT_EQ(run.status, 1);  // the essay still
    EXPECT_NE(ReadBytes(tst).find("Smile 😀"), std::string::npos);
}

TEST(ConvertTool, ErrorsAreTwoAndWriteNothing) {
    testing::TempDir dir;
    const auto out = dir.Path() / "out.tst";
    EXPECT_EQ(RunConvert({Utf8Path(dir.Path() / "missing.gift"), Utf8Path(out)}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
    const auto input = dir.Write("in.txt", "Q\nA) x\nANSWER: A\n");
    EXPECT_EQ(RunConvert({Utf8Path(input), Utf8Path(out)}).status, 2);  // format unknown
    EXPECT_EQ(RunConvert({"--from", "aiken", Utf8Path(input), Utf8Path(out)}).status, 0);
    EXPECT_EQ(RunConvert({"--from", "word", Utf8Path(input), Utf8Path(out)}).status, 2);
    EXPECT_EQ(RunConvert({Utf8Path(input)}).status, 2);
}

}  // namespace
}  // namespace vorpex::authoring
