// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "records/RecordJson.h"
#include "records/ReportOutput.h"
#include "records/ResultsReport.h"

namespace vorpex::records {
namespace {

// Turns finished runs into per-test summaries and checks the figures, then the CSV, HTML and
// plain-text reports made from them. Finished makes a record whose counts and grade follow from
// its arguments, and Build passes such records through ReportBuilder, Add for each run and then
// Finish. The summary tests look at grouping, order in time and counting. The output tests put
// awkward text into logins, computer names, file names and answers, and check that it cannot act
// as a formula, a tag or a terminal command.
RunRecord Finished(std::string login, std::string timestamp, int right,
                   std::vector<QuestionRecord> questions, std::string sha = std::string(64, 'a')) {
    static const char* const kGrades[] = {"1 (нет верных ответов)", "2 (не удовлетворительно)",
                                          "3 (удовлетворительно)", "4 (Хорошо)", "5 (Отлично)"};
    RunRecord r;
    r.login = std::move(login);
    r.computer = "PC";
    r.timestamp = std::move(timestamp);
    r.testFile = "урок.tst";
    r.testSha256 = std::move(sha);
    r.questions = std::move(questions);
    r.questionCount = static_cast<std::int32_t>(r.questions.size());
    // The count is taken as given and not compared with the questions' own flags, so callers must
    // pass a number that fits them.
    r.rightCount = right;
    r.errorCount = r.questionCount - right;
    const double share = static_cast<double>(right) / r.questionCount;
    // The index is one less than the grade. One right of two is a share of 0.5, which gives index
    // 2 and grade 3; grade 5 needs every answer right.
    r.grade = kGrades[right == 0 ? 0 : share < 0.4 ? 1 : share < 0.7 ? 2 : share < 1 ? 3 : 4];
    return r;
}

std::vector<TestSummary> Build(const std::vector<RunRecord>& runs) {
    ReportBuilder builder;
    // The result is dereferenced unchecked, so each record passed in needs a timestamp that
    // TimestampUtcMs can read.
    for (const RunRecord& r : runs) builder.Add(r, *TimestampUtcMs(r.timestamp));
    return builder.Finish();
}

// Shared answers to two questions. For the first, 4 is right, 5 and 3 are two different wrong
// picks, and kNone1 has no pick at all. Only the second question carries its text.
const QuestionRecord kRight1{1, "4", true, 1}, kWrong1a{1, "5", false, 1},
    kWrong1b{1, "3", false, 1}, kNone1{1, std::nullopt, false, 1},
    kRight2{2, "да", true, 1, "Второй?"}, kWrong2{2, "нет", false, 1, "Второй?"};

TEST(Report, LastIsTheLatestInTimeAndBestTheHighestGrade) {
    // Written out of order, and in two zones: 10:00+03:00 is before 08:30Z.
    const auto tests = Build({
        Finished("ivanov", "2027-01-04T08:30:00.000Z", 1, {kRight1, kWrong2}),
        Finished("ivanov", "2027-01-04T10:00:00.000+03:00", 2, {kRight1, kRight2}),
        Finished("ivanov", "2027-01-03T12:00:00.000+03:00", 0, {kWrong1a, kWrong2}),
        Finished("petrova", "2027-01-04T09:00:00.000+03:00", 0, {kNone1, kWrong2}),
    });
    ASSERT_EQ(tests.size(), 1u);
    const TestSummary& t = tests[0];
    EXPECT_EQ(t.runs, 4);
    ASSERT_EQ(t.learners.size(), 2u);
    const LearnerSummary& ivanov = t.learners[0];
    ASSERT_EQ(ivanov.runs.size(), 3u);
    // Runs are sorted by moment, not by order of adding: the run of 3 January was added third and
    // comes first. Next is 10:00+03:00, which is 07:00Z, and then 08:30Z, so the last grade is 3
    // while the best is 5.
    EXPECT_EQ(ivanov.runs[0].grade, 1);
    EXPECT_EQ(ivanov.runs[1].grade, 5);
    EXPECT_EQ(ivanov.Last().gradeText, "3 (удовлетворительно)");
    EXPECT_EQ(ivanov.Best().gradeText, "5 (Отлично)");
    EXPECT_EQ(t.learners[1].login, "petrova");
    // Each learner counts once, by the last run, and index 0 stands for grade 1: petrova's 1 and
    // ivanov's 3.
    EXPECT_EQ(t.lastGrades, (std::array<std::int64_t, 5>{1, 0, 1, 0, 0}));
}

TEST(Report, QuestionsShowTheShareRightAndTheWrongPicksMostChosen) {
    const auto tests = Build({
        Finished("a", "2027-01-04T09:00:00Z", 1, {kRight1, kWrong2}),
        Finished("b", "2027-01-04T09:00:00Z", 0, {kWrong1a, kWrong2}),
        Finished("c", "2027-01-04T09:00:00Z", 0, {kWrong1b, kWrong2}),
        Finished("d", "2027-01-04T09:00:00Z", 0, {kWrong1a, kWrong2}),
        Finished("e", "2027-01-04T09:00:00Z", 0, {kNone1, kWrong2}),
        Finished("f", "2027-01-04T09:00:00Z", 0, {kNone1, kWrong2}),
    });
    const auto& questions = tests.at(0).questions;
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].asked, 6);
    EXPECT_EQ(questions[0].right, 1);
    // The most frequent come first, and having no answer is counted like a pick. In the tie at 2,
    // the real answer stands before the missing one.
    EXPECT_EQ(WrongPicksText(questions[0]), "«5» — 2, без ответа — 2, «3» — 1");
    // One right of the six asked is 16.7 %, rounded to 17. Runs without an answer stay in the six.
    EXPECT_EQ(PercentText(questions[0].ShareRight()), "17 %");
    EXPECT_EQ(WrongPicksText(questions[1]), "«нет» — 6");
    EXPECT_EQ(questions[1].text, "Второй?");
}

TEST(Report, VersionsOfATestAreKeptApart) {
    auto tests = Build({
        Finished("a", "2027-01-04T09:00:00Z", 1, {kRight1}, std::string(64, 'b')),
        Finished("a", "2027-01-04T09:00:00Z", 0, {kWrong1a}, std::string(64, 'a')),
    });
    // The two records share a file name and a learner, so the hash alone separates them.
    ASSERT_EQ(tests.size(), 2u);
    // The title shows the hash's first eight digits. The version with the a's was added second but
    // is listed first, which leaves the b version, with its full marks, at index 1.
    EXPECT_EQ(TestTitle(tests[0]), "«урок.tst», версия aaaaaaaa");
    EXPECT_EQ(tests[1].learners[0].Last().grade, 5);
}

TEST(ReportCsv, QuotesFieldsAndKeepsTextsFromBecomingFormulas) {
    RunRecord r = Finished("=HYPERLINK(\"http://x\")", "2027-01-04T09:00:00Z", 0,
                           {{1, "-1+2", false, 1, "+7 = ?"}});
    r.computer = "PC,\"12\"\nroom";
    r.testFile = "@test.tst";
    const std::string csv = ReportAsCsv(Build({r}));
    // The file must start with the UTF-8 byte order mark, by which spreadsheet programs recognise
    // the encoding.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFТест,Версия (SHA-256),Ученик,", 0), 0u);
    // Two rules meet here. A text starting with a formula sign gets an apostrophe in front, and a
    // field with a comma, quote or line break is put in quotes with its inner quotes doubled. The
    // apostrophe goes inside the quotes, so it is still the cell's first character once the file
    // is read.
    EXPECT_NE(csv.find("\r\n'@test.tst," + std::string(64, 'a') +
                       ",\"'=HYPERLINK(\"\"http://x\"\")\",\"PC,\"\"12\"\"\nroom\",1,"
                       "1 (нет верных ответов),2027-01-04 09:00,1 (нет верных ответов)\r\n"),
              std::string::npos)
        << csv;
    // The wrong pick -1+2 needs no apostrophe, because its cell begins with the « mark.
    EXPECT_NE(csv.find(",1,'+7 = ?,1,0,0,«-1+2» — 1\r\n"), std::string::npos) << csv;
    // Each pair is a field's beginning followed by a formula sign. The search covers the whole
    // file, so the sample must not hold such a pair inside a text either.
    for (const char* cell : {"\n=", ",=", ",+", ",-", ",@", "\n+", "\n-", "\n@", "\"="}) {
        EXPECT_EQ(csv.find(cell), std::string::npos) << cell;
    }
}

TEST(ReportHtml, EveryTextIsEscapedAndNothingIsFetched) {
    RunRecord r = Finished("<script>alert(1)</script>", "2027-01-04T09:00:00Z", 0,
                           {{1, "<img src=http://evil/x.png onerror=alert(2)>", false, 1}});
    r.computer = "\"><iframe src=//evil>";
    r.testFile = "a&b'.tst";
    const std::string html = ReportAsHtml(Build({r}));
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("&quot;&gt;&lt;iframe src=//evil&gt;"), std::string::npos);
    EXPECT_NE(html.find("a&amp;b&#39;.tst"), std::string::npos);
    EXPECT_NE(html.find("default-src 'none'"), std::string::npos);
    // Every tag is one the page itself writes, and none of them loads or runs anything.
    const std::set<std::string> tags = {
        "!DOCTYPE",   "html", "head", "meta", "title",   "style",    "body",
        "h1",         "h2",   "h3",   "p",    "section", "div",      "figure",
        "figcaption", "svg",  "line", "rect", "text",    "polyline", "circle",
        "table",      "tr",   "th",   "td",   "br",      "small",    "code"};
    // Text from records has its < escaped, so each one left in the page should open a tag. A
    // record's text that slipped through would show up as an unknown name or a forbidden
    // attribute.
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const std::size_t end = html.find('>', at);
        ASSERT_NE(end, std::string::npos);
        const std::string tag = html.substr(at + 1, end - at - 1);
        // Drops the slash of a closing tag, so that /td is looked up as td.
        std::string name = tag.substr(tag[0] == '/' ? 1 : 0);
        name = name.substr(0, name.find_first_of(" \n"));
        EXPECT_TRUE(tags.contains(name)) << tag;
        // The policy tag is let off because its own default-src would match the "src" searched for
        // below.
        if (tag.starts_with("meta http-equiv=\"Content-Security-Policy\"")) continue;
        // The space before "on" limits the match to the start of an attribute such as onerror;
        // without it, section and figcaption would match.
        for (const char* bad : {" on", "src", "href", "url(", "@import"}) {
            EXPECT_EQ(tag.find(bad), std::string::npos) << tag;
        }
        const std::size_t address = tag.find("http");
        if (address != std::string::npos) {
            // The SVG namespace is a name and is not fetched. The expected text has 27 characters
            // and up to 28 are compared, so it matches only where the closing quote ends the tag.
            EXPECT_EQ(tag.compare(address, 28, "http://www.w3.org/2000/svg\""), 0) << tag;
        }
    }
}

TEST(ReportText, ControlCharactersInRecordsCannotMoveTheTerminal) {
    RunRecord r = Finished("a\x1b[2Jb", "2027-01-04T09:00:00Z", 0, {{1, "x\ny\rz", false, 1}});
    const std::string text = ReportAsText(Build({r}));
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // The line break and the carriage return each become U+FFFD, so an answer stays on one line
    // and cannot overwrite what was printed before it.
    EXPECT_NE(text.find("«x\xEF\xBF\xBDy\xEF\xBF\xBDz» — 1"), std::string::npos) << text;
}

TEST(Timestamps, ReadAsUtcWithTheirOffsets) {
    const struct {
        const char* text = nullptr;
        std::optional<std::int64_t> ms;
    } cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"1970-01-01T03:00:00.250+03:00", 250},
        {"1969-12-31T19:00:00-05:00", 0},
        {"2027-01-04T09:15:02.250+03:00", 1799043302250},
        {"2027-02-30T00:00:00Z", std::nullopt},
        {"2027-01-04 09:15:02Z", std::nullopt},
        {"2027-01-04T09:15:02", std::nullopt},
        {"2027-01-04T25:00:00Z", std::nullopt},
        {"2027-01-04T09:15:02+0300", std::nullopt},
        {"2027-01-04T09:15:02Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    // The offset is subtracted to reach UTC: 03:00:00.250+03:00 on the first day of 1970 is 250
    // ms. A missing zone, an offset without its colon, a day or hour that does not exist and
    // trailing text all give nothing.
    for (const auto& c : cases) EXPECT_EQ(TimestampUtcMs(c.text), c.ms) << c.text;
}

}  // namespace
}  // namespace vorpex::records
