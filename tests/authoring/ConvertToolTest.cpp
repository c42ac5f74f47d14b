// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-convert as a user runs it: formats by the names, notes, exit status, the output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/authoring/ToolProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace vorpex::authoring {
namespace {

using testing::ReadBytes;

// VORPEX_CONVERT_TOOL is a macro set outside the source, so the test starts a real process and
// sees only its exit status and its output.
ToolRun RunConvert(const std::vector<std::string>& arguments) {
    return RunTool(VORPEX_CONVERT_TOOL, arguments);
}

TEST(ConvertTool, GiftToTstAndBackByTheNamesEndings) {
    testing::TempDir dir;
    // One right answer (=) and one wrong (~), after a comment line that must not reach the output.
    const auto gift = dir.Write("bank.gift", "// bank\nСтолица? {=Москва ~Казань}\n");
    const auto tst = dir.Path() / "out.tst";
    ToolRun run = RunConvert({Utf8Path(gift), Utf8Path(tst)});
    EXPECT_EQ(run.status, 0) << run.out;
    // The .tst bytes are Windows-1251 with CR LF, and the right answer carries a trailing "+".
    EXPECT_EQ(ReadBytes(tst),
              "\xD1\xF2\xEE\xEB\xE8\xF6\xE0?\r\n\xCC\xEE\xF1\xEA\xE2\xE0+\r\n"
              "\xCA\xE0\xE7\xE0\xED\xFC\r\n");

    // The format comes from the ".aiken" before ".txt"; a bare ".txt" names none, as
    // ErrorsAreTwoAndWriteNothing shows.
    const auto aiken = dir.Path() / "back.aiken.txt";
    run = RunConvert({Utf8Path(tst), Utf8Path(aiken)});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadBytes(aiken), "Столица?\nA) Москва\nB) Казань\nANSWER: A\n");
}

TEST(ConvertTool, WhatCannotComeOverIsOneWithFileAndLine) {
    testing::TempDir dir;
    const auto gift = dir.Write("q.gift", "Q {=a ~b}\n\nEssay {}\n\nSmile 😀 {=yes ~no}\n");
    const auto tst = dir.Path() / "q.tst";
    ToolRun run = RunConvert({Utf8Path(gift), Utf8Path(tst)});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(Utf8Path(gift) + ":3: эссе"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(Utf8Path(gift) + ":5: знаки, которых нет в Windows-1251"),
              std::string::npos)
        << run.out;
    run = RunConvert({"--utf8", Utf8Path(gift), Utf8Path(tst)});
    EXPECT_EQ(run.status, 1);  // the essay still
    EXPECT_NE(ReadBytes(tst).find("Smile 😀"), std::string::npos);

    // The summary counts what was written; a question GIFT cannot hold is not.
    const auto one = dir.Write("one.tst", "Alone\r\nyes+\r\n\r\nQ\r\na+\r\nb\r\n");
    const auto out = dir.Path() / "one.gift";
    run = RunConvert({Utf8Path(one), Utf8Path(out)});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(Utf8Path(one) + ":1: один ответ"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(Utf8Path(out) + ": вопросов: 1,"), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(out), "Q {\n\t=a\n\t~b\n}\n");
}

TEST(ConvertTool, ErrorsAreTwoAndWriteNothing) {
    testing::TempDir dir;
    const auto out = dir.Path() / "out.tst";
    EXPECT_EQ(RunConvert({Utf8Path(dir.Path() / "missing.gift"), Utf8Path(out)}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
    const auto input = dir.Write("in.txt", "Q\nA) x\nB) y\nANSWER: A\n");
    EXPECT_EQ(RunConvert({Utf8Path(input), Utf8Path(out)}).status, 2);  // format unknown
    EXPECT_EQ(RunConvert({"--from", "aiken", Utf8Path(input), Utf8Path(out)}).status, 0);
    EXPECT_EQ(RunConvert({"--from", "word", Utf8Path(input), Utf8Path(out)}).status, 2);
    EXPECT_EQ(RunConvert({Utf8Path(input)}).status, 2);
}

// Whatever goes wrong, the output is an error (2) and nothing of the input is lost.
TEST(ConvertTool, RefusesOutputsThatWouldLoseSomething) {
    testing::TempDir dir;
    const std::string aiken = "Q\nA) x\nB) y\nANSWER: A\n";
    const auto input = dir.Write("in.aiken.txt", aiken);

    const auto folder = dir.Path() / "folder.tst";
    std::filesystem::create_directory(folder);
    ToolRun run = RunConvert({Utf8Path(input), Utf8Path(folder)});
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("это папка"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // The input itself by another spelling, and by a second name of the same file.
    const auto hardLink = dir.Path() / "link.aiken.txt";
    std::filesystem::create_hard_link(input, hardLink);
    for (const auto& same : {dir.Path() / "." / "in.aiken.txt", hardLink}) {
        run = RunConvert({"--to", "tst", Utf8Path(input), Utf8Path(same)});
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_NE(run.out.find("это тот же файл"), std::string::npos) << run.out;
        EXPECT_EQ(ReadBytes(input), aiken);
    }

    // Nothing to convert: no empty test in place of the old one.
    const auto empty = dir.Write("empty.gift", "// only a comment\n\n$CATEGORY: x\n");
    const auto old = dir.Write("old.tst", "Old\r\na+\r\n");
    run = RunConvert({Utf8Path(empty), Utf8Path(old)});
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("нечего переносить"), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(old), "Old\r\na+\r\n");

    // No temporary file left beside the output.
    const auto out = dir.Path() / "out.tst";
    EXPECT_EQ(RunConvert({Utf8Path(input), Utf8Path(out)}).status, 0);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 6u);  // in, link, folder, empty, old, out
}

TEST(ConvertTool, InputsThatAreNoFileAreErrors) {
    testing::TempDir dir;
    const auto out = dir.Path() / "out.tst";
    const ToolRun run = RunConvert({"--from", "gift", Utf8Path(dir.Path()), Utf8Path(out)});
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_FALSE(std::filesystem::exists(out));
}

// UTF-16 (as Windows' Notepad saves "Unicode"): a GIFT file is read, a test is refused
// with the reason, since the program would show nothing of it.
TEST(ConvertTool, Utf16IsRecognised) {
    testing::TempDir dir;
    const std::string gift(
        "\xFF\xFE"
        "Q\0 \0{\0=\0\x14\x04~\0b\0}\0",
        18);
    const auto tst = dir.Path() / "q.tst";
    ToolRun run = RunConvert({"--utf8", Utf8Path(dir.Write("q.gift", gift)), Utf8Path(tst)});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("кодировке UTF-16LE"), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(tst), "\xEF\xBB\xBFQ\r\nД+\r\nb\r\n");  // marked, as it was

    const std::string test(
        "\xFF\xFE"
        "Q\0\r\0\n\0a\0+\0\r\0\n\0b\0",
        18);
    const auto out = dir.Path() / "u.gift";
    run = RunConvert({Utf8Path(dir.Write("u.tst", test)), Utf8Path(out)});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("кодировке UTF-16LE"), std::string::npos) << run.out;
    EXPECT_NE(ReadBytes(out).find("=a"), std::string::npos) << ReadBytes(out);
}

// To Moodle XML and back as a user does it, from folder to folder: the pictures travel
// inside the XML file and land beside the new test.
TEST(ConvertTool, MoodleXmlCarriesPicturesBothWays) {
    testing::TempDir dir;
    for (const char* folder : {"a", "b", "c"})
        std::filesystem::create_directory(dir.Path() / folder);
    const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + "pixels";
    testing::WriteBytes(dir.Path() / "a" / u8"Схема 1.png", png);
    const std::string test = "Что на схеме?\r\n<img src=\"Схема 1.png\">+\r\nничего\r\n";
    testing::WriteBytes(dir.Path() / "a" / "t.tst", test);
    const auto xml = dir.Path() / "b" / "bank.xml";
    ToolRun run = RunConvert({Utf8Path(dir.Path() / "a" / "t.tst"), Utf8Path(xml)});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(ReadBytes(xml).find("@@PLUGINFILE@@/%D0%A1"), std::string::npos);

    const auto back = dir.Path() / "c" / "back.tst";
    run = RunConvert({"--utf8", Utf8Path(xml), Utf8Path(back)});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadBytes(back), "Что на схеме?\r\n<img src=\"Схема 1.png\">+\r\nничего\r\n");
    EXPECT_EQ(ReadBytes(dir.Path() / "c" / u8"Схема 1.png"), png);

    // With the test on standard output, the pictures have no place: told, not scattered.
    run = RunConvert({"--to", "tst", Utf8Path(xml), "-"});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("не записана"), std::string::npos) << run.out;
}

// The lines of the notes on a file, in the order printed.
std::vector<std::size_t> NoteLines(const std::string& out, const std::filesystem::path& file) {
    std::vector<std::size_t> lines;
    const std::string name = Utf8Path(file) + ":";
    for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + 1))
        lines.push_back(std::stoul(out.substr(at + name.size())));
    return lines;
}

// The reader's notes and the writer's, question after question, as one list by line; and
// the notes an input's decoding finds, merged in.
TEST(ConvertTool, NotesComeInTheOrderOfTheirLines) {
    testing::TempDir dir;
    const auto tst = dir.Write("n.tst",
                               "A&b\r\nx+\r\ny\r\n\r\n"  // 1: "&" dropped (reading)
                               "Alone\r\nyes+\r\n\r\n"   // 5: one answer (writing)
                               "None\r\nx\r\ny\r\n\r\n"  // 8: no mark (reading)
                               "Q\r\n x +\r\ny\r\n");    // 12: spaces (writing)
    ToolRun run = RunConvert({Utf8Path(tst), Utf8Path(dir.Path() / "n.gift")});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(NoteLines(run.out, tst), (std::vector<std::size_t>{1, 5, 8, 12})) << run.out;
    EXPECT_NE(run.out.find("вопросов: 3, замечаний: 4"), std::string::npos) << run.out;

    const auto xml = dir.Write(
        "n.xml",
        "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"essay\"></question>\n"  // 3
        "<question type=\"multichoice\"><questiontext><text>Столица\xFF?</text></questiontext>\n"
        "<answer fraction=\"100\"><text>Москва</text></answer>\n"  // 4: the broken byte
        "<answer fraction=\"0\"><text>Казань</text></answer></question>\n"
        "<question type=\"numerical\"></question>\n</quiz>\n");  // 7
    run = RunConvert({Utf8Path(xml), Utf8Path(dir.Path() / "x.gift")});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(NoteLines(run.out, xml), (std::vector<std::size_t>{3, 4, 7})) << run.out;
}

TEST(ConvertTool, DashIsStandardOutputWithTheSummaryBeside) {
    testing::TempDir dir;
    const auto input = dir.Write("in.aiken.txt", "Q\nA) x\nB) y\nANSWER: B\n");
    const ToolRun run = RunConvert({"--to", "gift", Utf8Path(input), "-"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("Q {\n\t~x\n\t=y\n}\n"), 0u) << run.out;
    EXPECT_NE(run.out.find("-: вопросов: 1"), std::string::npos) << run.out;
}

#ifndef _WIN32
// Tens of megabytes with a note for every question: the output and the notes go out as they
// are made, in memory about the input's size, never the output's.
TEST(ConvertTool, ALargeTestIsConvertedInTheRoomOfItsInput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "no address-space limit under AddressSanitizer";
#endif
    testing::TempDir dir;
    std::string bytes;
    std::size_t questions = 0;
    while (bytes.size() < (std::size_t{24} << 20)) {
        if (questions++ != 0) bytes += "\r\n";
        // Windows-1251 letters, two bytes each in UTF-8; the first answer's space a note.
        bytes += "\xC2\xEE\xEF\xF0\xEE\xF1 " + std::to_string(questions) +
                 "?\r\n\xEE\xE4\xE8\xED \r\n\xE4\xE2\xE0+\r\n";
    }
    const auto input = dir.Write("big.tst", bytes);
    const auto out = dir.Path() / "big.gift";
    const ToolRun run = RunTool(VORPEX_CONVERT_TOOL, {Utf8Path(input), Utf8Path(out)},
                                {{}, dir.Path() / "summary", std::size_t{64} << 10});
    EXPECT_EQ(run.status, 1) << run.out.substr(0, 300);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), std::ptrdiff_t(questions));
    EXPECT_NE(ReadBytes(dir.Path() / "summary")
                  .find("вопросов: " + std::to_string(questions) +
                        ", замечаний: " + std::to_string(questions)),
              std::string::npos);
    const std::string gift = ReadBytes(out);
    EXPECT_GT(gift.size(), bytes.size());
    EXPECT_TRUE(
        gift.ends_with("Вопрос " + std::to_string(questions) + "? {\n\t~один\n\t=два\n}\n"));
}
#endif

}  // namespace
}  // namespace vorpex::authoring
