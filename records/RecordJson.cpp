// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordJson.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "records/JsonText.h"

namespace vorpex::records {

namespace {

// Turns a run record into an indented xAPI statement and reads such a statement back. RecordToJson
// drives Writer, which places commas and indentation, while QuestionLine packs each question into
// one line. RecordFromJson parses the text, checks the layout number before the other fields, then
// takes them through helpers such as Text, Flag and Count, which end in a RecordError when a value
// has the wrong kind. The urn keys below serve both directions, so changing one makes records
// already written unreadable.
constexpr std::string_view kLayoutKey = "urn:vorpex:xapi:layout";
constexpr std::string_view kLoginKey = "urn:vorpex:xapi:login";
constexpr std::string_view kComputerKey = "urn:vorpex:xapi:computer";
constexpr std::string_view kTestFileKey = "urn:vorpex:xapi:test-file";
constexpr std::string_view kTestShaKey = "urn:vorpex:xapi:test-sha256";
constexpr std::string_view kGradeKey = "urn:vorpex:xapi:grade";
constexpr std::string_view kErrorsKey = "urn:vorpex:xapi:errors";
constexpr std::string_view kTimeRanOutKey = "urn:vorpex:xapi:time-ran-out";
constexpr std::string_view kQuestionsKey = "urn:vorpex:xapi:questions";

// A name as the host part of a URL: anything but letters, digits and "-._~" escaped.
std::string PercentEncoded(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Works on single bytes, so a character of several bytes becomes several escapes: П,
        // stored as D0 9F, gives %D0%9F.
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            b == '-' || b == '.' || b == '_' || b == '~') {
            out += c;
        } else {
            out += '%';
            out += kDigits[b >> 4];
            out += kDigits[b & 0xF];
        }
    }
    return out;
}

// Seconds as an ISO 8601 duration, to the millisecond.
std::string Duration(double seconds) {
    std::string out = "PT";
    // Negative time counts as 0. For 12.3456, 12345.6 rounds to 12346, which gives PT12.346S.
    AppendJsonNumber(out, std::round(std::max(seconds, 0.0) * 1000) / 1000);
    out += 'S';
    return out;
}

// A small writer of indented JSON: each member on a line of its own.
class Writer {
  public:
    std::string& Text() { return out_; }
    // Each Open needs a later Close with the matching bracket; the pairing is not checked here.
    void Open(std::string_view key, char bracket) {
        Key(key);
        out_ += bracket;
        ++depth_;
        first_ = true;
    }
    void Close(char bracket) {
        --depth_;
        // An empty object or array closes on the same line, as []. Otherwise the bracket gets its
        // own line, level with the opener's because depth_ has already dropped.
        if (!first_) Break();
        out_ += bracket;
        // The closed value is now a member of its parent, so the next sibling must get a comma.
        first_ = false;
    }
    void String(std::string_view key, std::string_view value) {
        Key(key);
        AppendJsonString(out_, value);
    }
    void Number(std::string_view key, double value) {
        Key(key);
        AppendJsonNumber(out_, value);
    }
    void Literal(std::string_view key, std::string_view word) {
        Key(key);
        out_ += word;
    }
    // A whole object on one line, for the many small ones.
    void Inline(std::string_view text) {
        Key({});
        out_ += text;
    }

  private:
    // Runs before each value: it writes the comma owed to the previous member, then starts a new
    // line unless this is the root. An empty key stands for a value without a name, the root or an
    // array item.
    void Key(std::string_view key) {
        if (!first_) out_ += ',';
        if (depth_ > 0) Break();
        first_ = false;
        if (!key.empty()) {
            AppendJsonString(out_, key);
            out_ += ": ";
        }
    }
    void Break() {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    std::string out_;
    int depth_ = 0;
    bool first_ = true;
};

// Builds the object by hand, since Writer would give each member its own line; the result enters
// the array through Inline.
std::string QuestionLine(const QuestionRecord& q) {
    std::string line = "{\"number\": ";
    AppendJsonNumber(line, q.number);
    line += ", \"question\": ";
    AppendJsonString(line, q.text);
    line += ", \"answer\": ";
    if (q.answer) {
        AppendJsonString(line, *q.answer);
    } else {
        line += "null";
    }
    line += q.right ? ", \"right\": true" : ", \"right\": false";
    line += q.answered ? ", \"answered\": true" : ", \"answered\": false";
    line += ", \"seconds\": ";
    AppendJsonNumber(line, std::round(std::max(q.seconds, 0.0) * 1000) / 1000);
    line += '}';
    return line;
}

}  // namespace

std::string RecordToJson(const RunRecord& r) {
    Writer w;
    w.Open({}, '{');
    w.String("id", r.id);
    w.String("timestamp", r.timestamp);
    w.Open("actor", '{');
    w.String("objectType", "Agent");
    w.String("name", r.login);
    w.Open("account", '{');
    w.String("homePage", "file://" + PercentEncoded(r.computer) + "/");
    w.String("name", r.login);
    w.Close('}');
    w.Close('}');
    w.Open("verb", '{');
    w.String("id", "http://adlnet.gov/expapi/verbs/completed");
    w.Open("display", '{');
    w.String("en-US", "completed");
    w.String("ru-RU", "прошёл тест");
    w.Close('}');
    w.Close('}');
    w.Open("object", '{');
    w.String("objectType", "Activity");
    // The id comes from the file's hash, so a renamed copy of a test keeps its id. RecordFromJson
    // does not read this object; it takes the hash and file name from the context extensions.
    w.String("id", "urn:vorpex:test:sha256:" + r.testSha256);
    w.Open("definition", '{');
    w.String("type", "http://adlnet.gov/expapi/activities/assessment");
    w.Open("name", '{');
    // "und" is the language tag for an undetermined language, as a file name doesn't tell its own.
    w.String("und", r.testFile);
    w.Close('}');
    w.Close('}');
    w.Close('}');
    w.Open("result", '{');
    w.Open("score", '{');
    w.Number("raw", r.rightCount);
    w.Number("min", 0);
    w.Number("max", r.questionCount);
    // The cast avoids integer division: 17 right of 20 gives 0.85. A run without questions scores
    // 0 instead of dividing by zero.
    w.Number("scaled",
             r.questionCount > 0 ? static_cast<double>(r.rightCount) / r.questionCount : 0);
    w.Close('}');
    w.Literal("completion", "true");
    w.String("duration", Duration(r.seconds));
    w.Open("extensions", '{');
    w.String(kGradeKey, r.grade);
    w.Number(kErrorsKey, r.errorCount);
    w.Literal(kTimeRanOutKey, r.timeRanOut ? "true" : "false");
    w.Open(kQuestionsKey, '[');
    for (const QuestionRecord& q : r.questions) w.Inline(QuestionLine(q));
    w.Close(']');
    w.Close('}');
    w.Close('}');
    w.Open("context", '{');
    w.String("platform", "Vorpex");
    w.String("language", "ru-RU");
    w.Open("extensions", '{');
    w.Number(kLayoutKey, kRecordLayout);
    w.String(kLoginKey, r.login);
    w.String(kComputerKey, r.computer);
    w.String(kTestFileKey, r.testFile);
    w.String(kTestShaKey, r.testSha256);
    w.Close('}');
    w.Close('}');
    w.String("version", "1.0.3");
    w.Close('}');
    w.Text() += '\n';
    // Text() returns a reference, so without the move the whole document would be copied.
    return std::move(w.Text());
}

namespace {

// Throws in every case, so the readers below can use a value straight after their check without an
// else branch.
[[noreturn]] void Missing(std::string_view field) {
    throw RecordError("в записи нет поля «" + std::string(field) + "» нужного вида");
}

std::string_view Text(JsonRef value, std::string_view field) {
    if (!value.Is(JsonRef::Kind::String)) Missing(field);
    return value.String();
}

bool Flag(JsonRef value, std::string_view field) {
    if (!value.IsBool()) Missing(field);
    return value.Is(JsonRef::Kind::True);
}

double NonNegative(JsonRef value, std::string_view field) {
    if (!value.Is(JsonRef::Kind::Number) || value.Number() < 0) Missing(field);
    return value.Number();
}

std::int32_t Count(JsonRef value, std::string_view field) {
    const double n = NonNegative(value, field);
    // Rejects fractions such as 2.5 and anything above the largest int32. The test must come
    // before the cast, which is undefined for a value out of range.
    if (n != std::floor(n) || n > 2147483647.0) Missing(field);
    return static_cast<std::int32_t>(n);
}

// "PT12.5S" and the like, as written above; hours and minutes are read too.
double DurationSeconds(std::string_view text) {
    // The shortest form accepted has one digit and one unit, as in PT0S.
    if (text.size() < 4 || text.substr(0, 2) != "PT") Missing("result.duration");
    double total = 0;
    for (std::size_t at = 2; at < text.size();) {
        double n = 0;
        const auto read = std::from_chars(text.data() + at, text.data() + text.size(), n);
        // A number that runs to the end of the text has no unit; refusing it here also keeps the
        // read of text[at] below in range.
        if (read.ec != std::errc{} || read.ptr == text.data() + text.size() || n < 0) {
            Missing("result.duration");
        }
        at = static_cast<std::size_t>(read.ptr - text.data());
        const char unit = text[at++];
        if (unit == 'H') {
            total += n * 3600;
        } else if (unit == 'M') {
            total += n * 60;
        } else if (unit == 'S') {
            // The parts add up: PT1H2M3.5S gives 3600 + 120 + 3.5 = 3723.5.
            total += n;
        } else {
            Missing("result.duration");
        }
    }
    return total;
}

}  // namespace

std::optional<std::int64_t> TimestampUtcMs(std::string_view t) {
    using namespace std::chrono;
    // Reads exactly `digits` decimal digits at a fixed position, or gives none if the text ends
    // first or holds another character there.
    auto number = [&](std::size_t at, std::size_t digits) -> std::optional<int> {
        if (at + digits > t.size()) return std::nullopt;
        int n = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (t[i] < '0' || t[i] > '9') return std::nullopt;
            n = n * 10 + (t[i] - '0');
        }
        return n;
    };
    const auto y = number(0, 4), mo = number(5, 2), d = number(8, 2);
    const auto h = number(11, 2), mi = number(14, 2), s = number(17, 2);
    // The missing-number tests come first on purpose: once s has a value the text has at least 19
    // characters, so the separator positions exist. Second 60 is let through for leap seconds.
    if (!y || !mo || !d || !h || !mi || !s || t[4] != '-' || t[7] != '-' || t[10] != 'T' ||
        t[13] != ':' || t[16] != ':' || *h > 23 || *mi > 59 || *s > 60) {
        return std::nullopt;
    }
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)),
                              day(static_cast<unsigned>(*d))};
    // Catches what the digit checks cannot, such as month 13 or 30 February.
    if (!date.ok()) return std::nullopt;
    std::size_t at = 19;
    int millis = 0;
    if (at < t.size() && t[at] == '.') {
        // Each digit is worth a tenth of the one before: .25 gives 200 + 50 = 250. After the third
        // digit scale is 0, so finer digits are passed over without effect.
        int scale = 100;
        for (++at; at < t.size() && t[at] >= '0' && t[at] <= '9'; ++at, scale /= 10) {
            millis += (t[at] - '0') * scale;
        }
    }
    int offset = 0;
    if (at < t.size() && t[at] == 'Z') {
        ++at;
    } else {
        // Both numbers are tested before the sign and colon, which proves that t[at] and t[at + 3]
        // lie inside the text.
        const auto oh = number(at + 1, 2), om = number(at + 4, 2);
        if (!oh || !om || (t[at] != '+' && t[at] != '-') || t[at + 3] != ':') return std::nullopt;
        offset = (t[at] == '-' ? -1 : 1) * (*oh * 60 + *om);
        at += 6;
    }
    if (at != t.size()) return std::nullopt;
    // Local time is ahead of UTC by the offset, so it is subtracted: 09:15 at +03:00 is 06:15 UTC.
    const auto local = sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s) +
                       milliseconds(millis) - minutes(offset);
    return duration_cast<milliseconds>(local.time_since_epoch()).count();
}

int GradeNumber(std::string_view gradeText) {
    if (gradeText.empty() || gradeText[0] < '1' || gradeText[0] > '5') return 0;
    // A second digit means a larger number, so "10" is not read as grade 1.
    if (gradeText.size() > 1 && gradeText[1] >= '0' && gradeText[1] <= '9') return 0;
    return gradeText[0] - '0';
}

RunRecord RecordFromJson(std::string_view json, JsonDocument& doc) {
    try {
        doc.Parse(json);
    } catch (const JsonError& e) {
        // Callers then have a single error type to catch for a bad record.
        throw RecordError(e.what());
    }
    const JsonRef root = doc.Root();
    const JsonRef context = root["context"]["extensions"];
    const JsonRef layout = context[kLayoutKey];
    // Tested before other fields, so that foreign JSON is reported as not being a record rather
    // than as lacking some field.
    if (!layout.Is(JsonRef::Kind::Number)) {
        throw RecordError("это не запись результатов Vorpex: нет номера разметки");
    }
    if (layout.Number() != kRecordLayout) {
        std::string number;
        AppendJsonNumber(number, layout.Number());
        throw RecordError("неизвестная разметка записи: " + number +
                          " (эта программа читает разметку " + std::to_string(kRecordLayout) + ")");
    }
    RunRecord r;
    r.id = Text(root["id"], "id");
    r.timestamp = Text(root["timestamp"], "timestamp");
    // Refused here so that a caller may use TimestampUtcMs on the result without testing for none.
    if (!TimestampUtcMs(r.timestamp)) Missing("timestamp");
    r.login = Text(context[kLoginKey], kLoginKey);
    r.computer = Text(context[kComputerKey], kComputerKey);
    r.testFile = Text(context[kTestFileKey], kTestFileKey);
    r.testSha256 = Text(context[kTestShaKey], kTestShaKey);
    const JsonRef result = root["result"];
    const JsonRef score = result["score"];
    r.rightCount = Count(score["raw"], "result.score.raw");
    r.questionCount = Count(score["max"], "result.score.max");
    if (r.rightCount > r.questionCount) Missing("result.score.raw");
    r.seconds = DurationSeconds(Text(result["duration"], "result.duration"));
    const JsonRef ext = result["extensions"];
    r.grade = Text(ext[kGradeKey], kGradeKey);
    if (GradeNumber(r.grade) == 0) Missing(kGradeKey);
    r.errorCount = Count(ext[kErrorsKey], kErrorsKey);
    r.timeRanOut = Flag(ext[kTimeRanOutKey], kTimeRanOutKey);
    const JsonRef questions = ext[kQuestionsKey];
    if (!questions.Is(JsonRef::Kind::Array)) Missing(kQuestionsKey);
    for (const JsonRef q : questions.Items()) {
        QuestionRecord question;
        question.number = Count(q["number"], "number");
        // A null leaves question.answer without a value, the same state QuestionLine writes as
        // null.
        const JsonRef answer = q["answer"];
        if (answer.Is(JsonRef::Kind::String)) {
            question.answer = std::string(answer.String());
        } else if (!answer.Is(JsonRef::Kind::Null)) {
            Missing("answer");
        }
        // The question's text and "answered" may be left out by other writers.
        question.text = q["question"].String();
        question.right = Flag(q["right"], "right");
        // Anything but a boolean counts as answered.
        question.answered = q["answered"].IsBool() ? q["answered"].Is(JsonRef::Kind::True) : true;
        question.seconds = NonNegative(q["seconds"], "seconds");
        r.questions.push_back(std::move(question));
    }
    return r;
}

}  // namespace vorpex::records
