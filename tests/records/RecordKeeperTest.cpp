// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/file/TestText.h"
#include "platform/records/RecordFolder.h"
#include "platform/records/UserIdentity.h"
#include "records/RecordJson.h"
#include "records/RecordKeeper.h"
#include "records/Sha256.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace vorpex::records {
namespace {

namespace fs = std::filesystem;

// A pattern of 'x' for a lower-case hex digit, 'd' for a decimal one, 's' for a sign, 'v'
// for a UUID's variant digit, the rest as written (std::regex trips GCC 12's
// uninitialised-use warning at -O2).
bool HasShape(std::string_view text, std::string_view shape) {
    // Equal lengths let one index serve both texts in the loop below.
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        // The four pattern letters cannot stand for themselves in a shape. Other characters must
        // match exactly, such as the T between date and time or the 4 that marks a random UUID.
        switch (shape[i]) {
            case 'x':
                if (!digit && !(c >= 'a' && c <= 'f')) return false;
                break;
            case 'd':
                if (!digit) return false;
                break;
            case 's':
                if (c != '+' && c != '-') return false;
                break;
            case 'v':
                if (c != '8' && c != '9' && c != 'a' && c != 'b') return false;
                break;
            default:
                if (c != shape[i]) return false;
        }
    }
    return true;
}

RunLog TwoQuestions(const TestText& text, const fs::path& file) {
    RunLog run;
    run.file = file;
    // The log only points at the text, so the caller must keep text alive for as long as the log
    // is used.
    run.test = &text;
    run.questions = {{.number = 1,
                      .question = "Сколько?",
                      .picked = "4",
                      .rightAnswer = "4",
                      .right = true,
                      .answered = true,
                      .spent = std::chrono::milliseconds(12500)},
                     {.number = 2,
                      .question = "Ещё?",
                      .picked = std::nullopt,
                      .rightAnswer = "да",
                      .right = false,
                      .answered = false,
                      .spent = std::chrono::milliseconds(3001)}};
    run.questionCount = 2;
    run.rightCount = 1;
    run.errorCount = 1;
    run.gradeText = "3 (удовлетворительно)";
    // The sum of the two questions' times, 12500 + 3001 ms.
    run.duration = std::chrono::milliseconds(15501);
    return run;
}

TEST(RecordKeeper, HashesTheFileAsItWasLoaded) {
    const testing::TempDir dir;
    const struct {
        std::string bytes;
    } cases[] = {
        {"Сколько?\r\n3\r\n4+\r\n"},
        {"\xEF\xBB\xBF\xD0\xA1\xD0\xBA\xD0\xBE\xD0\xBB\xD1\x8C\xD0\xBA\xD0\xBE?\n4+\n"},
        {std::string("before\0after", 12)},  // the text ends at the NUL, the file does not
    };
    for (const auto& c : cases) {
        const fs::path file = dir.Write("урок.tst", c.bytes);
        const TestText text = TestText::FromBytes(c.bytes);
        // The expected hash is taken over the raw bytes, so the byte order mark, the CR of each
        // line end and whatever follows a NUL all count, though the parsed text may lack them.
        EXPECT_EQ(TestFileSha256(TwoQuestions(text, file)), Sha256Hex(c.bytes));
    }
}

TEST(RecordKeeper, KeepsOneRecordPerRunNamedForWhenAndWho) {
    const testing::TempDir dir;
    const std::string bytes = "Сколько?\n3\n4+\n\nЕщё?\nда+\n";
    const fs::path file = dir.Write("урок 1.tst", bytes);
    const TestText text = TestText::FromBytes(bytes);
    // The folder is made first because Keep does not create it; a missing one makes it throw, as a
    // later test shows.
    fs::create_directory(dir.Path() / "class");
    const RecordKeeper keeper(dir.Path() / "class");
    RunLog timedOut = TwoQuestions(text, file);
    timedOut.timeRanOut = true;
    const fs::path first = keeper.Keep(timedOut);
    // The same user's second record usually falls within the same second as the first, so the time
    // and login alone cannot tell the names apart. Keep must still give a new file and leave the
    // first one readable.
    const fs::path second = keeper.Keep(TwoQuestions(text, file));
    EXPECT_NE(first, second);

    JsonDocument doc;
    const RunRecord r = RecordFromJson(testing::ReadBytes(first), doc);
    EXPECT_EQ(r.login, platform::LoginName());
    EXPECT_EQ(r.computer, platform::ComputerName());
    EXPECT_FALSE(r.login.empty());
    // Only the file's name is recorded, not the folder it was in.
    EXPECT_EQ(r.testFile, "урок 1.tst");
    EXPECT_EQ(r.testSha256, Sha256Hex(bytes));
    EXPECT_EQ(r.grade, "3 (удовлетворительно)");
    EXPECT_TRUE(r.timeRanOut);
    ASSERT_EQ(r.questions.size(), 2u);
    EXPECT_DOUBLE_EQ(r.questions[0].seconds, 12.5);
    EXPECT_DOUBLE_EQ(r.questions[1].seconds, 3.001);
    EXPECT_EQ(r.questions[0].text, "Сколько?");
    EXPECT_EQ(r.questions[1].answer, std::nullopt);
    EXPECT_TRUE(r.questions[0].answered);
    EXPECT_FALSE(r.questions[1].answered);
    EXPECT_DOUBLE_EQ(r.seconds, 15.501);
    // The shape is that of a version 4 UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(HasShape(r.id, "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx")) << r.id;
    // The doc now takes the second record while r is still read below, which works because a
    // RunRecord holds its own strings.
    const RunRecord next = RecordFromJson(testing::ReadBytes(second), doc);
    EXPECT_NE(next.id, r.id);
    EXPECT_FALSE(next.timeRanOut);
    // The offset is always expected as a sign with hours and minutes, so a time ending in Z would
    // fail here.
    EXPECT_TRUE(HasShape(r.timestamp, "dddd-dd-ddTdd:dd:dd.dddsdd:dd")) << r.timestamp;
    // The name begins with the same moment, to the second.
    const std::u8string name = first.filename().u8string();
    // Cuts the date and the time's digits out of the timestamp: 2027-01-04T09:15:02.250+03:00
    // gives 2027-01-04-091502.
    const std::string stamp = r.timestamp.substr(0, 10) + "-" + r.timestamp.substr(11, 2) +
                              r.timestamp.substr(14, 2) + r.timestamp.substr(17, 2);
    EXPECT_EQ(std::string(name.begin(), name.end()).rfind(stamp, 0), 0u);
}

TEST(RecordKeeper, AFolderThatCannotTakeTheRecordSaysSo) {
    const testing::TempDir dir;
    const TestText text = TestText::FromBytes("q\na+\n");
    // This folder is never created, so Keep has to report the failed write instead of losing the
    // record silently.
    const RecordKeeper keeper(dir.Path() / "нет");
    EXPECT_THROW(keeper.Keep(TwoQuestions(text, dir.Path() / "q.tst")), platform::FolderWriteError);
}

TEST(RecordKeeper, FileStemsHoldOnlySafeCharacters) {
    const struct {
        const char* login;
        const char* stem;
    } cases[] = {
        {"ivanov", "2027-01-04-091502-ivanov"},
        {"Иванов.И", "2027-01-04-091502-Иванов.И"},
        {"DOMAIN\\user", "2027-01-04-091502-DOMAIN_user"},
        {"a/b:c*?\"<>| d", "2027-01-04-091502-a_b_c_______d"},
        {"\xFF\xFEx", "2027-01-04-091502-__x"},
        {"", "2027-01-04-091502"},
        {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "2027-01-04-091502-абвгдеёжзийклмнопрстуфхцчшщъыьэю"},
    };
    for (const auto& c : cases) {
        // Each unsuitable character turns into one underscore, so the seven between c and d give
        // seven, and each stray byte gives one. An empty login leaves no trailing dash. The
        // alphabet's 33 letters are cut to 32, counted in characters and not in bytes, so no
        // letter is split. The "pc" does not show up in any stem.
        EXPECT_EQ(RecordFileStem({c.login, "pc", "", "2027-01-04-091502"}), c.stem) << c.login;
    }
}

}  // namespace
}  // namespace vorpex::records
