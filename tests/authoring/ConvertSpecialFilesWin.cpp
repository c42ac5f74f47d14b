// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-convert on what a Windows system offers: its devices.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/authoring/ToolProcess.h"
#include "tests/support/TempDir.h"

namespace vorpex::authoring {
namespace {

TEST(ConvertSpecialFiles, DeviceIsWrittenNotReplaced) {
    testing::TempDir dir;
    const auto input = dir.Write("in.aiken.txt", "Q\nA) x\nB) y\nANSWER: A\n");
    const ToolRun run = RunTool(VORPEX_CONVERT_TOOL, {"--to", "tst", Utf8Path(input), "NUL"});
    EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
}  // namespace vorpex::authoring
