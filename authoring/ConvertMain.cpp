// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-convert [--from FORMAT] [--to FORMAT] [--utf8] INPUT OUTPUT: tests between the
// program's .tst and Moodle's GIFT, Aiken and XML formats.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "authoring/AikenFormat.h"
#include "authoring/FileCause.h"
#include "authoring/GiftFormat.h"
#include "authoring/InputText.h"
#include "authoring/MoodleXmlFormat.h"
#include "authoring/NotePrinter.h"
#include "authoring/OutputFile.h"
#include "authoring/QuestionPipe.h"
#include "authoring/TestPictures.h"
#include "authoring/ToolCommandLine.h"
#include "authoring/ToolConsole.h"
#include "authoring/TstFormat.h"
#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"
#include "engine/text/Utf8.h"

namespace {

using namespace vorpex::authoring;

// Carries questions from one test format to another. A reader hands each question to `sink`, which
// passes it through the QuestionPipe to a writer on another thread, and the writer's text goes to
// the OutputFile. `start` makes writer and pipe and has to run before the first question, but only
// once the input's encoding is known. The end has a fixed order: pipe, writer, notes, pictures,
// and the output last, so that a failure on the way can still discard it.
enum class Format { Tst, Gift, Aiken, Xml };

std::optional<Format> FormatNamed(const std::string& name) {
    if (name == "tst") return Format::Tst;
    if (name == "gift") return Format::Gift;
    if (name == "aiken") return Format::Aiken;
    if (name == "xml") return Format::Xml;
    return std::nullopt;
}

// A name's own bytes, UTF-8: Printable quotes a name that holds a control character.
std::string Utf8Name(const std::filesystem::path& file) {
    const std::u8string name = file.filename().u8string();
    return std::string(name.begin(), name.end());
}

std::optional<Format> FormatOf(const std::filesystem::path& file) {
    std::string name = Utf8Name(file);
    // Only A to Z change ("G", 71, becomes "g", 103), so the bytes of a Russian name stay as they
    // are and no locale has a say.
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const auto endsWith = [&](std::string_view end) { return name.ends_with(end); };
    if (endsWith(".tst")) return Format::Tst;
    if (endsWith(".gift")) return Format::Gift;
    // Both endings are needed: a plain ".txt" falls through to nullopt, and the format must then
    // be given by option.
    if (endsWith(".aiken.txt")) return Format::Aiken;
    if (endsWith(".xml")) return Format::Xml;
    return std::nullopt;
}

const ToolDescription kDescription{
    "vorpex-convert",
    "Использование: vorpex-convert [--from ФОРМАТ] [--to ФОРМАТ] [--utf8] [--] ВХОД ВЫХОД\n"
    "ФОРМАТ: tst, gift, aiken или xml (Moodle XML); без ключей он берётся по\n"
    "окончанию имени (.tst, .gift, .aiken.txt, .xml). --utf8 пишет .tst в UTF-8 вместо "
    "Windows-1251.\n"
    "  -h, --help     эта справка\n"
    "      --version  версия\n"
    "Код выхода: 0 всё перенесено, 1 что-то не перенесено, 2 ошибка.\n",
    {{"--from", true}, {"--to", true}, {"--utf8", false}}};

int Usage() {
    Print(stderr, kDescription.usage);
    return 2;
}

// As the program reads the file: a UTF-16 test is held as UTF-8.
std::string EncodingName(const vorpex::TestText& text) {
    if (const auto order = text.FileUtf16Order()) {
        return *order == vorpex::Utf16Order::BigEndian ? "UTF-16BE" : "UTF-16LE";
    }
    return text.Encoding() == vorpex::TextEncoding::Utf8 ? "UTF-8" : "Windows-1251";
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare name such as "a.tst" has an empty parent path, so the current folder is named
    // outright.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

int main(int argc, char** argv) {
    const ToolArguments arguments = ParseToolArguments(kDescription, argc, argv);
    if (arguments.exitStatus) return *arguments.exitStatus;
    std::optional<Format> from, to;
    // A repeated option overrides the earlier one. Whatever is neither --utf8 nor --from is stored
    // as --to, so a new option in kDescription needs its own branch here.
    for (const auto& [option, value] : arguments.options) {
        if (option == "--utf8") continue;
        const std::optional<Format> f = FormatNamed(value);
        if (!f) {
            Print(stderr, "vorpex-convert: нет такого формата «" + value +
                              "»: бывают tst, gift, aiken и xml\n");
            return 2;
        }
        (option == "--from" ? from : to) = f;
    }
    const bool utf8 = arguments.Has("--utf8");
    const std::vector<std::filesystem::path>& files = arguments.operands;
    if (files.size() != 2) return Usage();
    const std::filesystem::path& input = files[0];
    const std::filesystem::path& output = files[1];
    // A name is consulted only for what the options left open. "-" has no ending, so standard
    // output needs --to.
    if (!from) from = FormatOf(input);
    if (!to) to = FormatOf(output);
    if (!from || !to) {
        Print(stderr, "vorpex-convert: формат не ясен по имени, укажите --from и --to\n");
        return 2;
    }

    // Settled before OutputFile is made, while nothing has been done to the output path yet.
    if (output != "-" && IsSameFile(input, output)) {
        Print(stderr, Printable(output) + ": это тот же файл, что и вход: он был бы потерян\n");
        return 2;
    }

    NotePrinter notes(input);
    OutputFile out(output);
    // The order of these declarations matters. Locals are destroyed in reverse, so the pipe, whose
    // thread uses the writer, goes before the writer, and the writer before the `out` and `notes`
    // it was made with.
    std::unique_ptr<QuestionWriter> writer;
    // The writer works on a thread of its own while the reader reads on.
    std::optional<QuestionPipe> pipe;
    // Once the input's encoding is known: its mark stays where the output is UTF-8 too.
    const auto start = [&](bool byteOrderMark) {
        // The mark must be the first thing in the buffer, so it is added before a writer exists. A
        // .tst without --utf8 is Windows-1251, where those three bytes would read as letters and
        // signs, so it gets none.
        if (byteOrderMark && (*to != Format::Tst || utf8))
            out.Buffer() += vorpex::kUtf8ByteOrderMark;
        switch (*to) {
            case Format::Tst:
                writer = MakeTstWriter(out, notes, utf8);
                break;
            case Format::Gift:
                writer = MakeGiftWriter(out, notes);
                break;
            case Format::Aiken:
                writer = MakeAikenWriter(out, notes);
                break;
            case Format::Xml:
                writer = MakeMoodleXmlWriter(out, notes, FolderOf(input));
                break;
        }
        // The pipe takes a reference to the writer, so it can be made only after the switch;
        // `sink` must not be called before this.
        pipe.emplace(*writer, notes);
    };
    // Each question goes to the writer as it is read, and on to the output.
    std::size_t read = 0;
    const QuestionSink sink = [&](Question& q) {
        ++read;
        pipe->Add(q);
    };
    std::string encoding;
    std::optional<PictureOutput> pictures;
    try {
        if (*from == Format::Tst) {
            const vorpex::TestText text = vorpex::ReadTestFile(input);
            encoding = EncodingName(text);
            start(text.HadByteOrderMark());
            // The reader's notes go to the pipe and not straight to `notes`: the writer was given
            // `notes` too and may be using it on the other thread at that moment.
            ReadTst(text, *pipe, sink);
        } else {
            std::vector<Note> decoding;
            DecodedText text = DecodeText(ReadInputBytes(input), decoding);
            // Merged directly, as `start` has not run and no second thread is there yet.
            notes.Merge(std::move(decoding));
            encoding = text.encoding;
            if (*from == Format::Gift) {
                start(text.byteOrderMark);
                ReadGift(text.Text(), *pipe, sink);
            } else if (*from == Format::Aiken) {
                start(text.byteOrderMark);
                ReadAiken(text.Text(), *pipe, sink);
            } else {
                // Pictures go beside a test file only, and never in the place of the test.
                if (*to == Format::Tst && output != "-") {
                    pictures.emplace(FolderOf(output));
                    pictures->Reserve(Utf8Name(output));
                }
                std::vector<Note> found;
                // Unlike the other readers this one returns its questions all together, so its
                // notes can be merged before the pipe exists, and the questions are fed to the
                // sink afterwards. Without a PictureOutput it gets a null pointer.
                std::vector<Question> questions =
                    ReadMoodleXml(text.Text(), pictures ? &*pictures : nullptr, found);
                notes.Merge(std::move(found));
                start(text.byteOrderMark);
                for (Question& q : questions) sink(q);
            }
        }
    } catch (const vorpex::TestFileError& error) {
        // The pipe goes first, so that its thread is done before the output is discarded. If
        // reading failed before `start`, the pipe is empty and the reset does nothing.
        pipe.reset();
        out.Discard();
        notes.Flush();
        // The cause when the file itself is the trouble (missing, a folder, a pipe, too
        // large); else what the reading found.
        std::string why = WhyUnreadable(input, vorpex::kTextCapacity);
        if (why.empty()) why = error.what();
        Print(stderr, Printable(input) + ": не удалось прочитать: " + why + "\n");
        return 2;
    }
    // The pipe is finished and destroyed before main calls the writer itself, so that two threads
    // do not use it at once. The notes are flushed last because the writer's Finish may still add
    // some.
    pipe->Finish();
    pipe.reset();
    writer->Finish();
    notes.Flush();
    // Ten questions read and three skipped make seven written. The writer skips questions too, so
    // the count holds only once it has finished.
    const std::size_t written = read - notes.Skipped();
    if (written == 0) {
        out.Discard();
        Print(stderr, Printable(input) + ": нечего переносить, ни одного вопроса: " +
                          Printable(output) + " не записан\n");
        return 2;
    }
    // An empty string means success. The pictures are written before the output is finished, so a
    // picture that fails leaves no new test that names it.
    std::string failure = pictures ? pictures->Write() : std::string();
    if (!failure.empty()) {
        out.Discard();
        Print(stderr, Printable(FolderOf(output)) + ": картинка не записана: " + failure + "\n");
        return 2;
    }
    failure = out.Finish();
    if (!failure.empty()) {
        Print(stderr, Printable(output) + ": файл не записан: " + failure + "\n");
        return 2;
    }
    // With the test itself on standard output, the summary goes beside it.
    std::FILE* summary = output == "-" ? stderr : stdout;
    Print(summary, Printable(output) + ": вопросов: " + std::to_string(written) + ", замечаний: " +
                       std::to_string(notes.Count()) + "; вход в кодировке " + encoding + "\n");
    // A note is enough for 1, even when no question was skipped: markup dropped for Aiken counts
    // as not carried over.
    return FinishOutput("vorpex-convert", notes.Count() == 0 ? 0 : 1);
}
