// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "authoring/MoodleXmlFormat.h"
#include "authoring/TstFormat.h"
#include "engine/file/TestFileError.h"
#include "engine/file/TestText.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace vorpex::authoring {
namespace {

using testing::ReadBytes;

// Checks the way to Moodle XML and back: WriteMoodleXml embeds the pictures it finds in a folder,
// ReadMoodleXml rebuilds the questions and hands pictures to a PictureOutput, and that object's
// Write must run before the files are looked for on disk. Other tests feed hand-made XML through
// Quiz and Choice to check picture names, skipped question kinds and refused input. The explicit
// lengths here keep the zero byte, which would otherwise end the literal, and make the picture 8 +
// 12 = 20 bytes.
const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + std::string("\0\x01pixels&<]]>", 12);
const std::string kGif = "GIF89a tiny";

// The search moves on by one character, so overlapping matches count too: "aa" is in "aaa" twice.
std::size_t Count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A test whose answers show pictures beside it goes to Moodle with the pictures inside,
// and comes back with them beside the new test, as the program reads it.
TEST(MoodleXml, PicturesGoInsideAndComeBackBesideTheTest) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "in" / "img");
    testing::WriteBytes(dir.Path() / "in" / "cat.png", kPng);
    testing::WriteBytes(dir.Path() / "in" / "img" / "dog.gif", kGif);
    // cat.png is used by two answers and dog.gif, from a subfolder, by one; the bare "&" must
    // survive the trip as well.
    const std::string tst =
        "Кто это?\r\n<img src=\"cat.png\"> кот+\r\n<img src='img/dog.gif'> и <img "
        "src=\"cat.png\">\r\nникто & ничто\r\n\r\nQ2\r\nyes+\r\nno\r\n";
    std::vector<Note> notes;
    const std::vector<Question> read = ReadTst(TestText::FromBytes(tst), notes);
    const std::string xml = WriteMoodleXml(read, dir.Path() / "in", notes);
    EXPECT_TRUE(notes.empty()) << notes[0].message;
    // Two questions with one right answer each; the wrong ones are two in the first and one in the
    // second, hence 3 below.
    EXPECT_EQ(Count(xml, "<question type=\"multichoice\">"), 2u);
    EXPECT_EQ(Count(xml, "fraction=\"100\""), 2u);
    EXPECT_EQ(Count(xml, "fraction=\"0\""), 3u);
    // Each answer carries its own copy of a picture it shows, so cat.png is embedded twice.
    EXPECT_EQ(Count(xml, "<file name=\"cat.png\" path=\"/\" encoding=\"base64\">"), 2u);
    EXPECT_EQ(Count(xml, "<file name=\"dog.gif\""), 1u);
    EXPECT_EQ(Count(xml, "@@PLUGINFILE@@/cat.png"), 2u);

    const auto out = dir.Path() / "out";
    std::filesystem::create_directory(out);
    PictureOutput pictures(out);
    const std::vector<Question> back = ReadMoodleXml(xml, &pictures, notes);
    EXPECT_TRUE(notes.empty()) << notes[0].message;
    // An empty string is the result expected when every picture was written.
    EXPECT_EQ(pictures.Write(), "");
    EXPECT_EQ(ReadBytes(out / "cat.png"), kPng);
    EXPECT_EQ(ReadBytes(out / "dog.gif"), kGif);
    // The text returns as it was, down to the single quotes, except that "img/" is gone: the
    // picture now lies directly beside the test.
    EXPECT_EQ(WriteTst(back, true, notes),
              "Кто это?\r\n<img src=\"cat.png\"> кот+\r\n<img src='dog.gif'> и <img "
              "src=\"cat.png\">\r\nникто & ничто\r\n\r\nQ2\r\nyes+\r\nno\r\n");
}

TEST(MoodleXml, PicturesThatCannotBeReadAreToldAndLeftAsTheyWere) {
    testing::TempDir dir;
    // The name says picture but the bytes do not, and it is the content that has to decide.
    testing::WriteBytes(dir.Path() / "notes.png", "just text");
    Question q;
    q.line = 3;
    q.text = "Q";
    q.answers = {"<img src=\"missing.png\">", "<img src=\"notes.png\">",
                 "<img src=\"http://example.org/a.png\">"};
    q.answersAreHtml = true;
    std::vector<Note> notes;
    const std::string xml = WriteMoodleXml({q}, dir.Path(), notes);
    EXPECT_EQ(Count(xml, "<file"), 0u);
    // A picture that could not be embedded keeps its src, here with the quotes escaped for XML,
    // and gets no @@PLUGINFILE@@ prefix.
    EXPECT_EQ(Count(xml, "src=&quot;missing.png&quot;"), 1u) << xml;
    ASSERT_EQ(notes.size(), 2u);  // the web picture is not the test's to carry
    // Notes carry the question's line, set to 3 above, and follow the order of the answers: the
    // missing file first, then the one that is no picture.
    EXPECT_EQ(notes[0].line, 3u);
    EXPECT_NE(notes[1].message.find("это не картинка"), std::string::npos) << notes[1].message;
}

std::string Quiz(const std::string& questions) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

// The src must come percent-encoded, as it stands in a link; CDATA lets the img tag go in
// unescaped. The files sit inside the right answer, which comes first.
std::string Choice(const std::string& files, const std::string& src) {
    return "<question type=\"multichoice\"><questiontext format=\"html\"><text>Q</text>"
           "</questiontext><answer fraction=\"100\"><text><![CDATA[<img src=\"@@PLUGINFILE@@/" +
           src + "\">]]></text>" + files +
           "</answer><answer fraction=\"0\"><text>no</text>"
           "</answer></question>\n";
}

// Whatever names the file holds, pictures land in the output's folder only, never over
// another file.
TEST(MoodleXml, PictureNamesStayInTheOutputsFolder) {
    testing::TempDir dir;
    const auto out = dir.Path() / "out";
    std::filesystem::create_directory(out);
    testing::WriteBytes(out / "taken.png", "another file");
    testing::WriteBytes(out / "same.png", kPng);
    // The 20 bytes of kPng give 28 base64 characters, one of them padding. Change both together,
    // or same.png no longer matches the embedded picture.
    const std::string png64 = "iVBORw0KGgoAAXBpeGVscyY8XV0=";  // kPng
    // The name goes into the attribute as it is, so a quote in it must already be written as
    // &quot;.
    const auto file = [&](const std::string& name) {
        return "<file name=\"" + name + "\" path=\"/\" encoding=\"base64\">" + png64 + "</file>";
    };
    // Each pair is one name written two ways, for the XML attribute and percent-encoded for the
    // link: %2F is "/", %5C is "\" and %22 is a quote.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"../../evil.png", "..%2F..%2Fevil.png"},
        {"/etc/evil.png", "%2Fetc%2Fevil.png"},
        {"C:\\win\\evil.png", "C%3A%5Cwin%5Cevil.png"},
        {"con.png", "con.png"},
        {"..", ".."},
        {"taken.png", "taken.png"},
        {"same.png", "same.png"},
        {".hidden", ".hidden"},
        {"a&quot;b.png", "a%22b.png"}};
    std::string questions;
    for (const auto& [name, src] : names) questions += Choice(file(name), src);
    std::vector<Note> notes;
    PictureOutput pictures(out);
    pictures.Reserve("test.tst");
    const std::vector<Question> read = ReadMoodleXml(Quiz(questions), &pictures, notes);
    ASSERT_EQ(read.size(), names.size());
    EXPECT_TRUE(notes.empty()) << notes[0].message;
    EXPECT_EQ(pictures.Write(), "");
    std::vector<std::string> srcs;
    for (const Question& q : read) srcs.push_back(q.answers[0]);
    // Folders and drive are cut off, and the three evil.png share one file since their bytes are
    // equal. A Windows device name gets an underscore, ".." leaves nothing and becomes "picture",
    // a leading dot goes, and a quote turns into "_". taken.png holds other bytes, so the new
    // picture is numbered; same.png holds the same ones and is reused.
    EXPECT_EQ(srcs,
              (std::vector<std::string>{
                  "<img src=\"evil.png\">", "<img src=\"evil.png\">", "<img src=\"evil.png\">",
                  "<img src=\"_con.png\">", "<img src=\"picture\">", "<img src=\"taken-2.png\">",
                  "<img src=\"same.png\">", "<img src=\"hidden\">", "<img src=\"a_b.png\">"}));
    EXPECT_EQ(ReadBytes(out / "taken.png"), "another file");
    std::size_t inFolder = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(out)) ++inFolder;
    EXPECT_EQ(inFolder, 8u);  // taken, same, evil, _con, picture, taken-2, hidden, a_b
    // Only "out" itself may be here; a picture that climbed one level up would make it 2.
    std::size_t beside = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++beside;
    EXPECT_EQ(beside, 1u);
}

TEST(MoodleXml, OtherKindsAreToldAndSkipped) {
    const std::string xml = Quiz(
        "<question type=\"category\"><category><text>top</text></category></question>\n"
        "<question type=\"shortanswer\"><questiontext><text>Q</text></questiontext></question>\n"
        "<question type=\"truefalse\"><questiontext format=\"plain_text\"><text>1 &lt; 2"
        "</text></questiontext><answer fraction=\"100\"><text>true</text></answer>"
        "<answer fraction=\"0\"><text>false</text></answer></question>\n"
        "<question type=\"multichoice\"><questiontext><text>Two</text></questiontext>"
        "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"100\">"
        "<text>b</text></answer></question>\n"
        "<question type=\"multichoice\"><questiontext><text>Part</text></questiontext>"
        "<answer fraction=\"50\" format=\"plain_text\"><text>a &amp; b</text></answer>"
        "<answer fraction=\"0\"><text>c</text></answer></question>\n");
    std::vector<Note> notes;
    // No question here has a picture, so no PictureOutput is given.
    const std::vector<Question> read = ReadMoodleXml(xml, nullptr, notes);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].text, "1 < 2");
    EXPECT_FALSE(read[0].textIsHtml);
    // The true and false of a truefalse question come back as Russian words.
    EXPECT_EQ(read[0].answers, (std::vector<std::string>{"Верно", "Неверно"}));
    // The first answer is plain text "a & b" once the XML is decoded; it is escaped again because
    // the answers are kept as HTML.
    EXPECT_EQ(read[1].answers, (std::vector<std::string>{"a &amp; b", "c"}));
    // The answer worth 50 is the only one above zero, so it is taken as the right one, with a
    // note.
    EXPECT_EQ(read[1].right, 0u);
    std::vector<std::size_t> lines;
    for (const Note& n : notes) lines.push_back(n.line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{4, 6, 7}));  // short answer, two right, weights
}

TEST(MoodleXml, WhatIsNoMoodleXmlIsRefused) {
    std::vector<Note> notes;
    for (const std::string& text :
         {std::string("Q {=a ~b}"), std::string("<quiz><question>"),
          std::string("<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY a \"aaaa\">]><quiz/>"),
          std::string("<other/>"), [] {
              // 300 open tags with no end tag must end in the same exception, not in exhausted
              // stack.
              std::string deep;
              for (int i = 0; i < 300; ++i) deep += "<a>";
              return deep;
          }()}) {
        EXPECT_THROW(ReadMoodleXml(text, nullptr, notes), TestFileError) << text;
    }
}

}  // namespace
}  // namespace vorpex::authoring
