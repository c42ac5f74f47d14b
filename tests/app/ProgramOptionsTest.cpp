// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks for: the switches, the test to open and against which folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"
#include "app/TimeLimitArgument.h"

namespace vorpex::app {
namespace {

using Path = std::filesystem::path;

// Lists of arguments go through ParseProgramOptions, and the fields of the returned ProgramOptions
// are compared with what each row expects. The lists carry no program name, so their first element
// is already the user's first argument. A refused value comes back as a ProgramOptionError, whose
// message is compared whole. The cases together fix the reading order: "/not" counts only in first
// place, the first plain name is the test, and "--" turns all that follows into names.
std::optional<Path> TestFile(const std::vector<Path>& arguments, const Path& start) {
    return ParseProgramOptions(arguments, start).testFile;
}

TEST(ProgramOptionsTest, PicksTheFileAmongTheSwitches) {
    const Path start("/home/user/tests");
    struct Case {
        const char* what;
        std::vector<Path> arguments;
        std::optional<Path> expected;
    };
    // The expected paths follow std::filesystem joining: start / "a.tst" is
    // "/home/user/tests/a.tst", but a right side with a root drops the folder, so start / "/not"
    // is just "/not". The join is not normalised, and "../a.tst" keeps its "..". In {"/not", "--",
    // "/not"} the first is the switch, "--" ends the options and the last is the test.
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
        {"/time alone is a name", {"/time"}, start / "/time"},
        {"the first of two files", {"a.tst", "b.tst"}, start / "a.tst"},
        {"a relative name", {"sub/a.tst"}, Path("/home/user/tests/sub/a.tst")},
        {"a relative name upwards", {"../a.tst"}, Path("/home/user/tests/../a.tst")},
        {"odd bytes",
         {Path(std::string("\xE9\xF2\xE5.tst"))},
         start / Path(std::string("\xE9\xF2\xE5.tst"))},
        // Qt's own options are no options of ours.
        {"-style", {"-style"}, start / "-style"},
        {"-platform before a name", {"-platform", "a.tst"}, start / "-platform"},
        {"-reverse after /not", {"/not", "-reverse"}, start / "-reverse"},
        {"--platform", {"--platform=xcb"}, start / "--platform=xcb"},
        {"-h is a name", {"-h"}, start / "-h"},
        // "--" ends the options.
        {"-- alone", {"--"}, std::nullopt},
        {"-- then a name", {"--", "a.tst"}, start / "a.tst"},
        {"--help after --", {"--", "--help"}, start / "--help"},
        {"/shuffle after --", {"--", "/shuffle"}, start / "/shuffle"},
        {"/not after --", {"--", "/not"}, start / "/not"},
        {"a second -- is a name", {"--", "--"}, start / "--"},
        {"/not then --", {"/not", "--", "/not"}, start / "/not"},
        {"the name before -- wins", {"a.tst", "--", "b.tst"}, start / "a.tst"},
        {"--help is never a name", {"--help", "a.tst"}, start / "a.tst"},
        {"--version after the name", {"a.tst", "--version"}, start / "a.tst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing optionals keeps "no test named" apart from a name that is wrong.
        EXPECT_EQ(TestFile(c.arguments, start), c.expected);
    }
}

// A file name does not end the switches, only "--" does: {"a.tst", "/shuffle"} still shuffles.
TEST(ProgramOptionsTest, SwitchesCountAnywhereBeforeTheEndOfOptionsAndOnlyAsWritten) {
    struct Case {
        std::vector<Path> arguments;
        bool shuffle, help, version;
    };
    // Matching is exact, so other case, a trailing slash or an added "=1" sets no flag. --help and
    // --version do not exclude each other here: given together, both are set. In the last row the
    // true comes from the "/shuffle" before "--".
    const Case cases[] = {
        {{}, false, false, false},
        {{"/shuffle"}, true, false, false},
        {{"/not", "/shuffle"}, true, false, false},
        {{"a.tst", "/shuffle"}, true, false, false},
        {{"/shuffle", "/not", "a.tst"}, true, false, false},
        {{"/SHUFFLE"}, false, false, false},
        {{"/shuffle/"}, false, false, false},
        {{"shuffle"}, false, false, false},
        {{"a.tst"}, false, false, false},
        {{"--help"}, false, true, false},
        {{"/not", "a.tst", "--version"}, false, false, true},
        {{"--help", "--version"}, false, true, true},
        {{"--HELP", "-help", "--help=1", "-v", "/?"}, false, false, false},
        {{"--", "--help", "--version", "/shuffle"}, false, false, false},
        {{"/shuffle", "--", "/shuffle"}, true, false, false},
    };
    for (const Case& c : cases) {
        const ProgramOptions options = ParseProgramOptions(c.arguments, "/start");
        // front() on an empty vector is undefined, so the row without arguments gets an empty
        // trace.
        SCOPED_TRACE(c.arguments.empty() ? std::string() : c.arguments.front().string());
        EXPECT_EQ(options.shuffle, c.shuffle);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.version, c.version);
    }
}

TEST(ProgramOptionsTest, TheLearnersSwitchesAnywhereAndOnlyAsWritten) {
    struct Case {
        std::vector<Path> arguments;
        bool review, shuffleQuestions;
        std::optional<std::int32_t> minutes;
    };
    // The last /time wins: 5 and then 999 gives 999. "/time" without "=" is no time switch and
    // leaves minutes empty instead of throwing, and "/time=x" after "--" is never read as one. The
    // row with "/shuffle" shows that it does not also turn on shuffleQuestions.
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
        {{"--", "/review", "/time=x"}, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const ProgramOptions options = ParseProgramOptions(c.arguments, "/start");
        EXPECT_EQ(options.review, c.review) << c.arguments.size();
        EXPECT_EQ(options.shuffleQuestions, c.shuffleQuestions) << c.arguments.size();
        EXPECT_EQ(options.minutes, c.minutes) << c.arguments.size();
    }
}

// The refused "0" and "1000" lie just outside the range; 999 is taken in the test above.
TEST(ProgramOptionsTest, ATimeThatIsNoWholeMinutesIsRefusedSaying) {
    // UTF-8 in, UTF-8 in the message, whatever the system's own characters.
    for (const std::string value : {"", "0", "1000", "2.5", "-1", "десять"}) {
        // Copied byte for byte into a u8string, so that Path reads the bytes as UTF-8. A Path made
        // from a plain std::string would take them in the system's own narrow encoding, which on
        // Windows need not be UTF-8.
        const std::u8string text(value.begin(), value.end());
        try {
            ParseProgramOptions({Path(u8"/time=" + text), "a.tst"}, "/start");
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // values are still tried.
            ADD_FAILURE() << value << " was taken";
        } catch (const ProgramOptionError& error) {
            // The expected text comes from BadTimeLimitMessage, so this checks that the parser
            // reports the value unchanged, not how the message is worded.
            EXPECT_EQ(std::string(error.what()), BadTimeLimitMessage(value)) << value;
        }
    }
}

TEST(ProgramOptionsTest, TheResultsFolderIsNamedAndIsNeverTheTest) {
    // make_preferred puts in the platform's own separators; on POSIX it changes nothing.
    const Path start = Path("/home/teacher").make_preferred();
    const Path share = Path("/srv/class7/results").make_preferred();
    const struct {
        std::vector<Path> arguments;
        std::optional<Path> folder;
        std::optional<Path> test;
    } cases[] = {
        {{"/results=класс", "урок.tst"}, start / "класс", start / "урок.tst"},
        {{"урок.tst", "/results=" + share.string()}, share, start / "урок.tst"},
        {{"/not", "/results=a", "/results=b"}, start / "b", std::nullopt},
        {{"/RESULTS=a", "/results"}, std::nullopt, start / "/RESULTS=a"},
        {{"урок.tst"}, std::nullopt, start / "урок.tst"},
    };
    // The last /results wins, so "a" and then "b" gives start / "b", while an absolute folder
    // stays as it is. "/RESULTS=a" and a bare "/results" are ordinary names, and the first of them
    // becomes the test.
    for (const auto& c : cases) {
        const ProgramOptions options = ParseProgramOptions(c.arguments, start);
        EXPECT_EQ(options.resultsFolder, c.folder) << c.arguments.size();
        EXPECT_EQ(options.testFile, c.test) << c.arguments.size();
    }
    try {
        // Joined to the start folder, an empty value would quietly name that folder itself; it has
        // to be an error instead.
        ParseProgramOptions({"/results="}, "/");
        ADD_FAILURE() << "an empty folder was taken";
    } catch (const ProgramOptionError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "После /results= нужна папка для результатов: /results=ПАПКА");
    }
}

TEST(ProgramOptionsTest, WithoutAStartFolderARelativeNameStaysRelative) {
    // Joining to an empty path adds no separator, so the name comes out as it went in.
    EXPECT_EQ(TestFile({"a.tst"}, Path()), Path("a.tst"));
}

TEST(ProgramOptionsTest, HelpNamesEverySwitchAndVersionIsOneLine) {
    const std::string help = ProgramHelpText();
    for (const char* word : {"/not", "/shuffle", "/shufflequestions", "/review", "/time=МИНУТЫ",
                             "/results=ПАПКА", "--help", "--version", "--"}) {
        // The two spaces before and the one after make the match a whole entry: without them
        // "/shuffle" would be found inside "/shufflequestions" and "--" inside "--help".
        EXPECT_NE(help.find(std::string("  ") + word + " "), std::string::npos) << word;
    }
    // rfind with position 0 tries only the start of the text, so this is a prefix check.
    EXPECT_EQ(help.rfind("Использование: vorpex ", 0), 0U);
    EXPECT_EQ(help.back(), '\n');
    EXPECT_EQ(ProgramVersionText(), "vorpex " VORPEX_VERSION "\n");
}

}  // namespace
}  // namespace vorpex::app
