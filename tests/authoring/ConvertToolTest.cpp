// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-convert as a user runs it: formats by the names, notes, exit status, the output.
#include <gtest/gtest.h>

#include <string>

#include "ToolProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace vorpex::authoring {
namespace {

using testing::ReadBytes;

ToolRun RunConvert(const std::string& arguments) {
    return RunTool(VORPEX_CONVERT_TOOL, arguments);
}

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

TEST(ConvertTool, GiftToTstAndBackByTheNamesEndings) {
    testing::TempDir dir;
    const auto gift = dir.Write("bank.gift", "// bank\nСтолица? {=Москва ~Казань}\n");
    const auto tst = dir.Path() / "out.tst";
    ToolRun run = RunConvert(Quoted(gift) + " " + Quoted(tst));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadBytes(tst),
              "\xD1\xF2\xEE\xEB\xE8\xF6\xE0?\r\n\xCC\xEE\xF1\xEA\xE2\xE0+\r\n"
              "\xCA\xE0\xE7\xE0\xED\xFC\r\n");

    const auto aiken = dir.Path() / "back.aiken.txt";
    run = RunConvert(Quoted(tst) + " " + Quoted(aiken));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadBytes(aiken), "Столица?\nA) Москва\nB) Казань\nANSWER: A\n");
}

TEST(ConvertTool, WhatCannotComeOverIsOneWithFileAndLine) {
    testing::TempDir dir;
    const auto gift = dir.Write("q.gift", "Q {=a ~b}\n\nEssay {}\n\nSmile 😀 {=yes ~no}\n");
    const auto tst = dir.Path() / "q.tst";
    ToolRun run = RunConvert(Quoted(gift) + " " + Quoted(tst));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(gift.string() + ":3: эссе"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(gift.string() + ":5: знаки, которых нет в Windows-1251"),
              std::string::npos)
        << run.out;
    run = RunConvert("--utf8 " + Quoted(gift) + " " + Quoted(tst));
    EXPECT_EQ(run.status, 1);  // the essay still
    EXPECT_NE(ReadBytes(tst).find("Smile 😀"), std::string::npos);
}

TEST(ConvertTool, ErrorsAreTwoAndWriteNothing) {
    testing::TempDir dir;
    const auto out = dir.Path() / "out.tst";
    EXPECT_EQ(RunConvert(Quoted(dir.Path() / "missing.gift") + " " + Quoted(out)).status, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
    const auto input = dir.Write("in.txt", "Q\nA) x\nANSWER: A\n");
    EXPECT_EQ(RunConvert(Quoted(input) + " " + Quoted(out)).status, 2);  // format unknown
    EXPECT_EQ(RunConvert("--from aiken " + Quoted(input) + " " + Quoted(out)).status, 0);
    EXPECT_EQ(RunConvert("--from word " + Quoted(input) + " " + Quoted(out)).status, 2);
    EXPECT_EQ(RunConvert(Quoted(input)).status, 2);
}

}  // namespace
}  // namespace vorpex::authoring
