// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings/RegFileFormat.h"
#include "tests/platform/settings/RegistryValuePrinter.h"

namespace vorpex::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a string value as the registry stores them, with the closing NUL.
Bytes Text(std::string_view s) {
    Bytes b(s.begin(), s.end());
    b.push_back(0);
    return b;
}

// Puts one value into the smallest valid file and returns what it was read as. The line may span
// several lines by continuation. at() is used because EXPECT does not stop on a wrong count: an
// empty list then throws instead of being read out of bounds.
RegistryValue ParseOne(const std::string& valueLine, std::string_view header = "REGEDIT4") {
    const std::string text =
        std::string(header) + "\n\n[HKEY_CURRENT_USER\\K]\n" + valueLine + "\n";
    const RegistryDocument doc = ParseRegFile(text);
    EXPECT_EQ(doc.Keys().size(), 1u);
    EXPECT_EQ(doc.Keys().at(0).Values().size(), 1u);
    return doc.Keys().at(0).Values().at(0).value;
}

TEST(RegFileFormat, ReadsEveryKindOfValue) {
    struct Case {
        std::string line;
        RegistryValue expected;
    };
    // A dword is stored with its low byte first, so 0000000a becomes 0a,00,00,00, and fewer than
    // eight digits are accepted. An empty quoted string still has its NUL, while hex(1): has no
    // data at all; the two must stay distinct. The number in brackets is hexadecimal, so hex(b) is
    // type 11. A backslash at the end of a line continues the list, and the spaces that follow are
    // skipped. In the last case the "\r" and the added line feed form a CRLF end.
    const Case cases[] = {
        {R"("Width"="552")", {kRegSz, Text("552")}},
        {R"("Width"="")", {kRegSz, Text("")}},
        {R"("W"="a \"q\" C:\\dir\\")", {kRegSz, Text("a \"q\" C:\\dir\\")}},
        {"\"W\"=\"\xD0\x96\"", {kRegSz, Text("\xD0\x96")}},
        {R"("W"=dword:0000000a)", {kRegDword, {0x0a, 0, 0, 0}}},
        {R"("W"=dword:FFFFFFFE)", {kRegDword, {0xfe, 0xff, 0xff, 0xff}}},
        {R"("W"=dword:1)", {kRegDword, {1, 0, 0, 0}}},
        {R"("W"=hex:01,ff,7A)", {kRegBinary, {0x01, 0xff, 0x7a}}},
        {R"("W"=hex:)", {kRegBinary, {}}},
        {R"("W"=hex(2):36,30,30,00)", {kRegExpandSz, Text("600")}},
        {R"("W"=hex(1):)", {kRegSz, {}}},
        {R"("W"=hex(0):)", {kRegNone, {}}},
        {R"("W"=hex(b):01,00,00,00,00,00,00,00)", {11, {1, 0, 0, 0, 0, 0, 0, 0}}},
        {R"("W"=hex(ffff0010):05)", {0xffff0010u, {5}}},
        {"\"W\"=hex:01,02,\\\n   03,\\\n  04", {kRegBinary, {1, 2, 3, 4}}},
        {"  \"W\" = \"x\"  \r", {kRegSz, Text("x")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseOne(c.line), c.expected) << c.line;
    }
}

TEST(RegFileFormat, VersionFiveStringDataIsUtf16) {
    const std::string header = "Windows Registry Editor Version 5.00";
    // Eight bytes are four UTF-16 units, which become "600" and its NUL in single bytes.
    EXPECT_EQ(ParseOne(R"("W"=hex(2):36,00,30,00,30,00,00,00)", header),
              (RegistryValue{kRegExpandSz, Text("600")}));
    // 16,04 is U+0416, in UTF-8 the two bytes D0 96. Each pair of zeros becomes one NUL, so six
    // bytes turn into four.
    EXPECT_EQ(ParseOne(R"("W"=hex(7):16,04,00,00,00,00)", header),
              (RegistryValue{kRegMultiSz, Bytes{0xD0, 0x96, 0, 0}}));
    // Binary data is never converted, and quoted strings are text in either version.
    EXPECT_EQ(ParseOne(R"("W"=hex:36,00)", header), (RegistryValue{kRegBinary, {0x36, 0}}));
    EXPECT_EQ(ParseOne(R"("W"="1")", header), (RegistryValue{kRegSz, Text("1")}));
}

TEST(RegFileFormat, ReadsUtf16FilesAndSkipsByteOrderMarks) {
    const std::string utf8 = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"W\"=\"1\"\r\n";
    // The little-endian byte order mark, so the low byte of each unit comes first.
    std::string utf16 = "\xFF\xFE";
    // Adding a zero to each byte gives correct UTF-16 for ASCII only. The two bytes of the
    // Cyrillic letter come out as two wrong units, D0 00 96 00, which are replaced below.
    for (char c :
         std::string("Windows Registry Editor Version 5.00\r\n[A]\r\n@=\"\xD0\x96\"\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    utf16.replace(utf16.find('\xD0'), 4, "\x16\x04");  // U+0416 as one UTF-16 unit
    // A UTF-8 mark before the header must change nothing, although the header has to be at the
    // very start.
    EXPECT_EQ(ParseRegFile("\xEF\xBB\xBF" + utf8), ParseRegFile(utf8));
    const RegistryDocument doc = ParseRegFile(utf16);
    ASSERT_NE(doc.FindKey("A"), nullptr);
    // "@" is the key's default value, which has the empty name.
    EXPECT_EQ(*doc.FindKey("A")->FindValue(""), (RegistryValue{kRegSz, Text("\xD0\x96")}));
}

TEST(RegFileFormat, KeysAndNamesMatchWithoutCaseAndLaterValuesWin) {
    const RegistryDocument doc = ParseRegFile(
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n\"Width\"=\"1\"\n"
        "\"Height\"=\"2\"\n\n; a comment\n[hkey_current_user\\SOFTWARE\\quarnel\\VORPEX\\]\n"
        "\"WIDTH\"=\"3\"\n");
    // The second heading differs only in case and a trailing backslash, so its value is merged
    // into the first key.
    ASSERT_EQ(doc.Keys().size(), 1u);
    const RegistryKey& key = doc.Keys()[0];
    EXPECT_EQ(key.Path(), "HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex");
    // "WIDTH" replaces the data of "Width", but the entry keeps its place and its first spelling.
    ASSERT_EQ(key.Values().size(), 2u);
    EXPECT_EQ(key.Values()[0].name, "Width");
    EXPECT_EQ(key.Values()[0].value, (RegistryValue{kRegSz, Text("3")}));
    // A key also exists when only a subkey of it is listed.
    EXPECT_TRUE(doc.HasKey("HKEY_CURRENT_USER\\software\\QUARNEL"));
    // Paths are compared by whole names: "Quarn" is just the beginning of "Quarnel".
    EXPECT_FALSE(doc.HasKey("HKEY_CURRENT_USER\\Software\\Quarn"));
    // A file with nothing but blank lines is an empty document. The missing header is an error
    // only once there is other text.
    EXPECT_TRUE(ParseRegFile(" \n\r\n").Keys().empty());
}

TEST(RegFileFormat, WritesTheExportFormat) {
    RegistryDocument doc;
    RegistryKey& key = doc.AddKey("HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex");
    key.SetValue("winmax", {kRegSz, Text("0")});
    key.SetValue("Width", {kRegSz, Text("552")});
    key.SetValue("", {kRegDword, {0x0a, 0, 0, 0}});
    doc.AddKey("HKEY_CURRENT_USER\\Other").SetValue("a\"b\\", {kRegBinary, {1, 0xab}});
    // Keys and values come out in the order they were added, not sorted. The empty name is written
    // as "@", quotes and backslashes in names are escaped, and a blank line closes each key.
    EXPECT_EQ(WriteRegFile(doc),
              "REGEDIT4\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n"
              "\"winmax\"=\"0\"\n"
              "\"Width\"=\"552\"\n"
              "@=dword:0000000a\n"
              "\n"
              "[HKEY_CURRENT_USER\\Other]\n"
              "\"a\\\"b\\\\\"=hex:01,ab\n"
              "\n");
}

TEST(RegFileFormat, WrittenFileReadsBackUnchanged) {
    Bytes longData;
    // The cast keeps the value modulo 256, so i = 37 gives 259 and is stored as 3. A hundred bytes
    // make the list long enough to test any wrapping of lines.
    for (int i = 0; i < 100; ++i) longData.push_back(static_cast<std::uint8_t>(i * 7));
    RegistryDocument doc;
    RegistryKey& key = doc.AddKey("HKEY_CURRENT_USER\\A");
    key.SetValue("sz", {kRegSz, Text("text with \"quotes\" and \\")});
    // This string and the ones with a line break, an inner NUL or no NUL need another form than
    // quotes: a quoted string is one line of text and always reads back with exactly one NUL at
    // its end.
    key.SetValue("sz no data", {kRegSz, {}});
    key.SetValue("sz two lines", {kRegSz, Text("one\ntwo")});
    key.SetValue("sz inner nul", {kRegSz, {'1', 0, '2', 0}});
    key.SetValue("sz no nul", {kRegSz, {'1'}});
    key.SetValue("expand", {kRegExpandSz, Text("%HOME%")});
    key.SetValue("dword", {kRegDword, {1, 2, 3, 4}});
    // One byte instead of four. Written as dword: it would come back with three more bytes.
    key.SetValue("short dword", {kRegDword, {1}});
    key.SetValue("binary", {kRegBinary, longData});
    key.SetValue("none", {kRegNone, {}});
    key.SetValue("qword", {11, {1, 2, 3, 4, 5, 6, 7, 8}});
    key.SetValue("odd type", {0xdeadbeef, {9}});
    // Has no values, so only its heading can keep it in the file.
    doc.AddKey("HKEY_CURRENT_USER\\A\\empty key");
    // The name itself ends in a bracket, so the parser must not end the heading at the first "]"
    // it meets.
    doc.AddKey("HKEY_LOCAL_MACHINE\\Kept]");
    EXPECT_EQ(ParseRegFile(WriteRegFile(doc)), doc);
}

TEST(RegFileFormat, RefusesNamesTheFormatCannotCarry) {
    RegistryDocument doc;
    // A value with a line break can be written as a list of bytes, but a name has only its quoted
    // form. Writing it anyway would produce a file that does not read back, so the writer throws.
    doc.AddKey("HKEY_CURRENT_USER\\A").SetValue("two\nlines", {kRegSz, Text("1")});
    EXPECT_THROW(WriteRegFile(doc), std::invalid_argument);
}

TEST(RegFileFormat, ReportsTheLineOfAnError) {
    struct Case {
        std::string text;
        // The number expected from Line(), counted from 1.
        int line;
    };
    const std::string head = "REGEDIT4\n\n[K]\n";  // values start on line 4
    const Case cases[] = {
        {"[K]\n\"W\"=\"1\"\n", 1},
        {"REGEDIT5\n", 1},
        {"\n\nREGEDIT4\n", 1},
        {std::string("\xFF\xFE\x00", 3), 1},
        {"REGEDIT4\n\"W\"=\"1\"\n", 2},
        {head + "\"W\"=\"1\"\n[K\n", 5},
        {head + "[]\n", 4},
        {head + "[-K]\n", 4},
        {head + "[\\\\-K]\n", 4},  // kept as "-K", which would read back as a deletion
        {head + "W=\"1\"\n", 4},
        {head + "\"W\"\"1\"\n", 4},
        {head + "\"W=\"1\"\n", 4},
        {head + "\"W\"=\"1\n", 4},
        {head + "\"W\"=\"1\" x\n", 4},
        {head + "\"W\"=\"C:\\temp\"\n", 4},
        {head + "\"W\"=-\n", 4},
        {head + "\"W\"=1\n", 4},
        {head + "\"W\"=dword:\n", 4},
        {head + "\"W\"=dword:123456789\n", 4},
        {head + "\"W\"=dword:12g\n", 4},
        {head + "\"W\"=hex:1,2,\n", 4},
        {head + "\"W\"=hex:123\n", 4},
        {head + "\n\"W\"=hex:01,\\\n zz\n", 5},
        {head + "\"W\"=hex(x):00\n", 4},
        {head + "\"W\"=hex(2:00\n", 4},
    };
    for (const auto& c : cases) {
        try {
            ParseRegFile(c.text);
            // Reached only if the parser threw nothing. The loop goes on, so each wrongly accepted
            // text is listed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RegFileError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u)
                << e.what();
        }
    }
    // 00,d8 is the unit D800, the first half of a surrogate pair, but a NUL follows and not the
    // second half. There is no UTF-8 for it, so the file is refused and the character is not
    // dropped silently.
    EXPECT_THROW(
        ParseRegFile("Windows Registry Editor Version 5.00\n[K]\n\"W\"=hex(1):00,d8,00,00\n"),
        RegFileError);  // unpaired surrogate
}

}  // namespace
}  // namespace vorpex::platform
