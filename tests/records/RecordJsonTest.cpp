// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "records/RecordJson.h"

namespace vorpex::records {
namespace {

// Writes a RunRecord as an xAPI statement with RecordToJson and takes it back with RecordFromJson,
// checking the JSON layout, the values that return and the messages for records that are refused.
// Sample is the common starting point: tests either change its fields before writing or swap a
// piece of the written JSON before reading. RecordFromJson works with a JsonDocument supplied by
// the caller, which one test may reuse for many records. Failures to read come out as RecordError,
// also when the text is not JSON at all.
RunRecord Sample() {
    RunRecord r;
    r.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    r.timestamp = "2027-01-04T09:15:02.250+03:00";
    r.login = "иванов";
    r.computer = "КЛАСС-12";
    r.testFile = "урок \"1\".tst";
    r.testSha256 = std::string(64, 'a');
    // Each question covers a different case: a right answer with quotes in its text, a question
    // left without an answer, and a wrong answer holding markup, a control character and a line
    // break. The last one's 0.0004 seconds is below a millisecond and reads back as 0.
    r.questions = {{1, "4", true, 12.5, "Сколько будет \"2+2\"?"},
                   {2, std::nullopt, false, 3, "", false},
                   {3, std::string("<b>\x01</b>\n"), false, 0.0004}};
    r.questionCount = 3;
    r.rightCount = 1;
    r.errorCount = 2;
    r.grade = "2 (не удовлетворительно)";
    r.timeRanOut = true;
    r.seconds = 75.25;
    return r;
}

TEST(RecordJson, IsAnXapiStatementAReaderCanTakeBack) {
    const RunRecord r = Sample();
    const std::string json = RecordToJson(r);
    JsonDocument doc;
    doc.Parse(json);
    // The statement is first looked up name by name, so that a mistake shared by RecordToJson and
    // RecordFromJson cannot hide a changed layout.
    const JsonRef s = doc.Root();
    EXPECT_EQ(s["actor"]["objectType"].String(), "Agent");
    EXPECT_EQ(s["actor"]["account"]["name"].String(), "иванов");
    // The computer name is percent-encoded by UTF-8 byte: К is D0 9A and becomes %D0%9A, while
    // "-12" stays as it is.
    EXPECT_EQ(s["actor"]["account"]["homePage"].String(),
              "file://%D0%9A%D0%9B%D0%90%D0%A1%D0%A1-12/");
    EXPECT_EQ(s["verb"]["id"].String(), "http://adlnet.gov/expapi/verbs/completed");
    EXPECT_EQ(s["object"]["id"].String(), "urn:vorpex:test:sha256:" + std::string(64, 'a'));
    // One right answer of three questions. The comparison is exact, so the number must be written
    // with enough digits to give the same double back.
    EXPECT_EQ(s["result"]["score"]["scaled"].Number(), 1.0 / 3);
    EXPECT_EQ(s["result"]["duration"].String(), "PT75.25S");
    EXPECT_EQ(s["timestamp"].String(), r.timestamp);
    EXPECT_EQ(s["version"].String(), "1.0.3");

    // The same doc is handed over here, and a new parse replaces the old one, so s is used only
    // before this line.
    const RunRecord back = RecordFromJson(json, doc);
    EXPECT_EQ(back.id, r.id);
    EXPECT_EQ(back.login, r.login);
    EXPECT_EQ(back.computer, r.computer);
    EXPECT_EQ(back.testFile, r.testFile);
    EXPECT_EQ(back.grade, r.grade);
    EXPECT_EQ(back.questionCount, 3);
    EXPECT_EQ(back.rightCount, 1);
    EXPECT_EQ(back.errorCount, 2);
    EXPECT_TRUE(back.timeRanOut);
    EXPECT_DOUBLE_EQ(back.seconds, 75.25);
    ASSERT_EQ(back.questions.size(), 3u);
    EXPECT_EQ(back.questions[0].answer, "4");
    EXPECT_TRUE(back.questions[0].right);
    EXPECT_DOUBLE_EQ(back.questions[0].seconds, 12.5);
    EXPECT_EQ(back.questions[1].answer, std::nullopt);
    EXPECT_EQ(back.questions[0].text, "Сколько будет \"2+2\"?");
    EXPECT_TRUE(back.questions[0].answered);
    EXPECT_FALSE(back.questions[1].answered);
    EXPECT_EQ(back.questions[2].answer, std::string("<b>\x01</b>\n"));
    EXPECT_EQ(back.questions[2].seconds, 0);  // to the millisecond
}

TEST(RecordJson, TextThatIsNotUtf8StillGivesAValidRecord) {
    RunRecord r = Sample();
    r.questions[0].answer = "\xCE\xF2\xE2\xE5\xF2";  // Windows-1251 bytes by mistake
    // The length is given because a plain literal would end at the NUL. The NUL itself is valid
    // text and must survive, unlike the bytes above, which become one U+FFFD each.
    r.login = std::string("a\0b", 3);
    JsonDocument doc;
    const RunRecord back = RecordFromJson(RecordToJson(r), doc);
    EXPECT_EQ(back.questions[0].answer,
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(back.login, std::string("a\0b", 3));
}

TEST(RecordJson, RefusesOtherLayoutsAndBrokenRecordsSayingWhy) {
    const std::string good = RecordToJson(Sample());
    // Swaps the first occurrence in a fresh copy of the good record, so each case differs in one
    // place. A fragment that is not found is reported by name, and text.replace then throws
    // out_of_range.
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {replaced("\"urn:vorpex:xapi:layout\": 1", "\"urn:vorpex:xapi:layout\": 2"),
         "неизвестная разметка записи: 2 (эта программа читает разметку 1)"},
        {R"({"actor": {}, "verb": {}})", "это не запись результатов Vorpex: нет номера разметки"},
        {"[]", "это не запись результатов Vorpex: нет номера разметки"},
        {good.substr(0, good.size() / 2), nullptr},
        {replaced("\"raw\": 1", "\"raw\": 4"), "в записи нет поля «result.score.raw» нужного вида"},
        {replaced("\"raw\": 1", "\"raw\": 1.5"),
         "в записи нет поля «result.score.raw» нужного вида"},
        {replaced("\"right\": true", "\"right\": 1"), "в записи нет поля «right» нужного вида"},
        {replaced("\"answer\": null", "\"answer\": 5"), "в записи нет поля «answer» нужного вида"},
        {replaced("PT75.25S", "75"), "в записи нет поля «result.duration» нужного вида"},
        {replaced("PT75.25S", "PT1X"), "в записи нет поля «result.duration» нужного вида"},
        {replaced("\"urn:vorpex:xapi:login\"", "\"login\""),
         "в записи нет поля «urn:vorpex:xapi:login» нужного вида"},
    };
    JsonDocument doc;
    for (const auto& c : cases) {
        try {
            RecordFromJson(c.text, doc);
            // Reached only when a bad record was accepted. The failure is not fatal, so the other
            // cases still run.
            ADD_FAILURE() << c.text;
        } catch (const RecordError& e) {
            // The null message marks the record cut in half: its error names a byte position that
            // would move with the sample, so only the start of the message is compared.
            if (c.message != nullptr) {
                EXPECT_STREQ(e.what(), c.message);
            } else {
                EXPECT_EQ(std::string(e.what()).rfind("не JSON", 0), 0u) << e.what();
            }
        }
    }
}

TEST(RecordJson, ReadsDurationsInHoursAndMinutes) {
    std::string json = RecordToJson(Sample());
    // The 8 is the length of "PT75.25S". The new duration is 3600 + 120 + 3.5 = 3723.5 seconds.
    json.replace(json.find("PT75.25S"), 8, "PT1H2M3.5S");
    JsonDocument doc;
    EXPECT_DOUBLE_EQ(RecordFromJson(json, doc).seconds, 3723.5);
}

}  // namespace
}  // namespace vorpex::records
