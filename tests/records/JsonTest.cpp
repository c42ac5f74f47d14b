// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "records/JsonDocument.h"
#include "records/JsonText.h"

namespace vorpex::records {
namespace {

// Writes strings and numbers as JSON, parses JSON into a tree, and checks both halves against
// exact texts and against each other. Quoted gives each string a fresh output, because
// AppendJsonString adds to the string it is given. The random-byte test joins the halves: what
// Quoted wrote must parse, and writing the parsed string again must give the same JSON. The later
// tests fix which texts Parse takes, which it refuses with JsonError, and how the error names the
// place.
std::string Quoted(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

TEST(JsonText, EscapesWhatJsonForbidsAndKeepsTheRest) {
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"plain", R"("plain")"},
        {"\"quoted\" \\ back", R"("\"quoted\" \\ back")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("\x00\x01\x1f\x7f", 4), R"("\u0000\u0001\u001f\u007f")"},
        {"Ответ 4 (Хорошо)", "\"Ответ 4 (Хорошо)\""},
        {"</script>", "\"</script>\""},
        // Not UTF-8: a Windows-1251 byte, a cut sequence, an overlong form, a surrogate.
        {"\xC0\xE4", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"a\xD0", "\"a\xEF\xBF\xBD\""},
        {"\xE0\x80\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xEF\xBF\xBD kept", "\"\xEF\xBF\xBD kept\""},
    };
    // Broken UTF-8 here costs one U+FFFD per byte: E0 80 AF gives three, the lone D0 after "a"
    // gives one. DEL is escaped as well, though JSON would allow it raw.
    for (const auto& c : cases) EXPECT_EQ(Quoted(c.in), c.out);
}

TEST(JsonText, AnyBytesGiveJsonThatReadsBack) {
    // A fixed seed makes every run try the same bytes, so a failure can be repeated.
    std::mt19937 random(7);
    JsonDocument doc;
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 39, so the empty string is tried too.
        std::string bytes(static_cast<std::size_t>(random() % 40), '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        const std::string json = Quoted(bytes);
        ASSERT_NO_THROW(doc.Parse(json)) << json;
        // What came back is well-formed, so writing it again gives the same JSON.
        EXPECT_EQ(Quoted(doc.Root().String()), json);
    }
    doc.Parse(Quoted("Вопрос \"1\"\n\x01"));
    EXPECT_EQ(doc.Root().String(), "Вопрос \"1\"\n\x01");
}

TEST(JsonText, NumbersRoundTripAndNeverNaN) {
    std::string out;
    AppendJsonNumber(out, 12.5);
    out += ' ';
    AppendJsonNumber(out, 0.1);
    out += ' ';
    // JSON has no way to write NaN, so 0 is expected in its place.
    AppendJsonNumber(out, std::numeric_limits<double>::quiet_NaN());
    out += ' ';
    AppendJsonNumber(out, 30);
    EXPECT_EQ(out, "12.5 0.1 0 30");
}

TEST(JsonDocument, ReadsNestedValues) {
    JsonDocument doc;
    doc.Parse(R"( {"a": [1, -2.5e2, true, false, null, {"b": "\u0436\ud83d\ude00\/"}], "c": {}} )");
    const JsonRef root = doc.Root();
    const auto items = root["a"].Items();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].Number(), 1);
    EXPECT_EQ(items[1].Number(), -250);
    EXPECT_TRUE(items[2].Is(JsonRef::Kind::True));
    EXPECT_TRUE(items[3].Is(JsonRef::Kind::False));
    EXPECT_TRUE(items[4].Is(JsonRef::Kind::Null));
    // The surrogate pair joins into one character: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which
    // is F0 9F 98 80 in UTF-8.
    EXPECT_EQ(items[5]["b"].String(), "ж\xF0\x9F\x98\x80/");
    EXPECT_TRUE(root["c"].Is(JsonRef::Kind::Object));
    EXPECT_TRUE(root["missing"].Is(JsonRef::Kind::Missing));
    // Asking an array for a name gives Missing rather than throwing, so lookups can be chained.
    EXPECT_TRUE(root["a"]["x"].Is(JsonRef::Kind::Missing));
    // A document parsed after another replaces it.
    doc.Parse("[]");
    EXPECT_TRUE(doc.Root().Items().empty());
}

TEST(JsonDocument, RefusesWhatIsNotJson) {
    const std::string cases[] = {
        "",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a: 1}",
        "01",
        "1.",
        "1e",
        "-",
        "1e999",
        "tru",
        "nul",
        "\"open",
        "\"tab\there\"",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\ud800\"",
        "\"\\udc00\"",
        "\"\\ud800\\u0041\"",
        "\"\xC0\xE4\"",
        "\"\xED\xA0\x80\"",
        "[1] 2",
        "NaN",
        std::string(65, '[') + std::string(65, ']'),
    };
    JsonDocument doc;
    for (const std::string& text : cases) {
        EXPECT_THROW(doc.Parse(text), JsonError) << text;
        // A refused text leaves no partial tree, even for "[1] 2", where a whole value came before
        // the error.
        EXPECT_TRUE(doc.Root().Is(JsonRef::Kind::Missing)) << text;
    }
    // Nesting of 64 is the deepest allowed; the last case above has 65.
    EXPECT_NO_THROW(doc.Parse(std::string(64, '[') + std::string(64, ']')));
}

TEST(JsonDocument, SaysWhereTheTextBreaks) {
    JsonDocument doc;
    try {
        doc.Parse("{\"a\": [1, 2,]}");
        FAIL();
    } catch (const JsonError& e) {
        // Bytes are counted from 1: the bracket after the trailing comma has index 12, so it is
        // byte 13.
        EXPECT_STREQ(e.what(), "не JSON (байт 13): ожидалось значение");
    }
}

}  // namespace
}  // namespace vorpex::records
