// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/ResultsSwitch.h"
#include "app/TestArgument.h"
#include "tests/support/ThrownMessage.h"

namespace vorpex::app {
namespace {

namespace fs = std::filesystem;

// ResultsFolderArgument and TestFileArgument read the same list, and what one takes as the folder
// the other must pass over. A relative folder is joined to start, an absolute one stands, and the
// last switch wins: "a" then "b" gives start / "b". Without "=" or in other case the argument is
// an ordinary name.
TEST(ResultsSwitch, NamesTheFolderAndIsNeverTheTest) {
    const fs::path start = fs::path("/home/teacher").make_preferred();
    const fs::path share = fs::path("/srv/class7/results").make_preferred();
    const struct {
        std::vector<fs::path> arguments;
        std::optional<fs::path> folder;
        std::optional<fs::path> test;
    } cases[] = {
        {{"/results=класс", "урок.tst"}, start / "класс", start / "урок.tst"},
        {{"урок.tst", "/results=" + share.string()}, share, start / "урок.tst"},
        {{"/not", "/results=a", "/results=b"}, start / "b", std::nullopt},
        {{"/RESULTS=a", "/results"}, std::nullopt, start / "/RESULTS=a"},
        {{"урок.tst"}, std::nullopt, start / "урок.tst"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultsFolderArgument(c.arguments, start), c.folder) << c.arguments.size();
        EXPECT_EQ(TestFileArgument(c.arguments, start), c.test) << c.arguments.size();
    }
}

TEST(ResultsSwitch, AnEmptyFolderIsRefusedAtStart) {
    // The start folder "/" is given, yet the empty value is not resolved against it: the call must
    // throw, and the whole message is compared.
    EXPECT_EQ(vorpex::testing::ThrownMessage<ResultsSwitchError>(
                  [] { ResultsFolderArgument({"/results="}, "/"); }),
              "После /results= нужна папка для результатов: /results=ПАПКА");
}

}  // namespace
}  // namespace vorpex::app
