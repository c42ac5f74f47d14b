// SPDX-License-Identifier: GPL-3.0-or-later
// Which argument names the test to open, and against which folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/RunSwitches.h"
#include "app/ShuffleSwitch.h"
#include "app/TestArgument.h"
#include "app/TimeLimitArgument.h"

namespace vorpex::app {
namespace {

using Path = std::filesystem::path;

// Runs argument lists through three readers: TestFileArgument picks the test to open,
// ShuffleRequested looks for /shuffle, and ParseRunSwitches collects the learner's switches. Each
// reader takes the whole list by itself, so a word that one reads as a switch has to be passed
// over by the file search. Tables of arguments and expected results drive most of the tests, and
// no files are created for the paths in them.
TEST(TestArgumentTest, PicksTheFileAmongTheSwitches) {
    const Path start("/home/user/tests");
    struct Case {
        const char* what;
        std::vector<Path> arguments;
        std::optional<Path> expected;
    };
    // The first argument that is no switch wins, and /not counts as a switch only in first place.
    // Thus {"/not", "/not"} skips the first and takes the second as the name. Joining start with
    // an absolute path gives that path alone on POSIX, so start / "/not" is "/not" there. Paths
    // compare by their text: "../a.tst" must keep its "..", not be folded into /home/user/a.tst.
    const std::vector<Case> cases = {
        {"nothing", {}, std::nullopt},
        {"a file alone", {"/srv/a.tst"}, Path("/srv/a.tst")},
        {"after /not", {"/not", "/srv/a.tst"}, Path("/srv/a.tst")},
        {"/not alone", {"/not"}, std::nullopt},
        {"/not later is a name", {"/srv/a.tst", "/not"}, Path("/srv/a.tst")},
        {"a second /not is a name", {"/not", "/not"}, start / "/not"},
        {"/NOT is a name", {"/NOT"}, Path("/NOT")},
        {"/shuffle first", {"/shuffle", "a.tst"}, start / "a.tst"},
        {"/shuffle after /not", {"/not", "/shuffle", "a.tst"}, start / "a.tst"},
        {"/shuffle after the file", {"a.tst", "/shuffle"}, start / "a.tst"},
        {"switches only", {"/not", "/shuffle"}, std::nullopt},
        {"the learner's switches",
         {"/review", "/shufflequestions", "/time=5", "a.tst"},
         start / "a.tst"},
        {"a bad time is still a switch", {"/time=x", "a.tst"}, start / "a.tst"},
        {"/time alone is a name", {"/time"}, start / "/time"},
        {"the first of two files", {"a.tst", "b.tst"}, start / "a.tst"},
        {"a relative name", {"sub/a.tst"}, Path("/home/user/tests/sub/a.tst")},
        {"a relative name upwards", {"../a.tst"}, Path("/home/user/tests/../a.tst")},
        {"odd bytes",
         {Path(std::string("\xE9\xF2\xE5.tst"))},
         start / Path(std::string("\xE9\xF2\xE5.tst"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TestFileArgument(c.arguments, start), c.expected);
    }
}

TEST(TestArgumentTest, ShuffleIsASwitchAnywhereAndOnlyAsWritten) {
    struct Case {
        std::vector<Path> arguments;
        bool shuffle;
    };
    // Position does not matter here, unlike for /not, but the whole argument must match: another
    // case, a trailing slash or a missing leading slash turns the switch off.
    const Case cases[] = {
        {{}, false},
        {{"/shuffle"}, true},
        {{"/not", "/shuffle"}, true},
        {{"a.tst", "/shuffle"}, true},
        {{"/shuffle", "/not", "a.tst"}, true},
        {{"/SHUFFLE"}, false},
        {{"/shuffle/"}, false},
        {{"shuffle"}, false},
        {{"a.tst"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShuffleRequested(c.arguments), c.shuffle) << c.arguments.size();
        // Never the test to open.
        EXPECT_NE(TestFileArgument(c.arguments, "/start"), std::optional<Path>("/shuffle"));
    }
}

TEST(TestArgumentTest, TheLearnersSwitchesAnywhereAndOnlyAsWritten) {
    struct Case {
        std::vector<Path> arguments;
        bool review, shuffleQuestions;
        std::optional<std::int32_t> minutes;
    };
    // A repeated /time is settled by the last one, so 5 followed by 999 gives 999. Near misses,
    // "/time" without "=" among them, are ignored and raise no error.
    const Case cases[] = {
        {{}, false, false, std::nullopt},
        {{"/review"}, true, false, std::nullopt},
        {{"/not", "a.tst", "/shufflequestions"}, false, true, std::nullopt},
        {{"/time=20", "/shuffle", "/review"}, true, false, 20},
        {{"/time=5", "/time=999"}, false, false, 999},
        {{"/REVIEW", "/review/", "/shuffleQuestions", "/TIME=5", "/time"},
         false,
         false,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const RunSwitches switches = ParseRunSwitches(c.arguments);
        EXPECT_EQ(switches.review, c.review) << c.arguments.size();
        EXPECT_EQ(switches.shuffleQuestions, c.shuffleQuestions) << c.arguments.size();
        EXPECT_EQ(switches.minutes, c.minutes) << c.arguments.size();
    }
}

TEST(TestArgumentTest, ATimeThatIsNoWholeMinutesIsRefusedSaying) {
    // UTF-8 in, UTF-8 in the message, whatever the system's own characters.
    for (const std::string value : {"", "0", "1000", "2.5", "-1", "десять"}) {
        // Copying the bytes into char8_t makes Path read them as UTF-8 and not in the system's
        // narrow encoding.
        const std::u8string text(value.begin(), value.end());
        try {
            // The empty value gives "/time=", which is refused, while a bare "/time" is no switch
            // at all.
            ParseRunSwitches({Path(u8"/time=" + text)});
            ADD_FAILURE() << value << " was taken";
        } catch (const RunSwitchError& error) {
            EXPECT_EQ(std::string(error.what()), BadTimeLimitMessage(value)) << value;
        }
    }
}

TEST(TestArgumentTest, WithoutAStartFolderARelativeNameStaysRelative) {
    // An empty start adds nothing to the join, so the result is left for the process's current
    // folder to resolve.
    EXPECT_EQ(TestFileArgument({"a.tst"}, Path()), Path("a.tst"));
}

}  // namespace
}  // namespace vorpex::app
