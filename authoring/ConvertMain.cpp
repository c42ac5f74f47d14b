// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-convert [--from FORMAT] [--to FORMAT] [--utf8] INPUT OUTPUT: tests between the
// program's .tst and Moodle's GIFT and Aiken formats.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "authoring/AikenFormat.h"
#include "authoring/GiftFormat.h"
#include "authoring/ToolConsole.h"
#include "authoring/TstFormat.h"
#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"
#include "engine/text/Cp1251Text.h"
#include "engine/text/EncodingDetector.h"
#include "platform/cmdline/CommandLine.h"

namespace {

using namespace vorpex::authoring;

enum class Format { Tst, Gift, Aiken };

std::optional<Format> FormatNamed(const std::string& name) {
    if (name == "tst") return Format::Tst;
    if (name == "gift") return Format::Gift;
    if (name == "aiken") return Format::Aiken;
    return std::nullopt;
}

std::optional<Format> FormatOf(const std::filesystem::path& file) {
    std::string name = Printable(file.filename());
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const auto endsWith = [&](std::string_view end) { return name.ends_with(end); };
    if (endsWith(".tst")) return Format::Tst;
    if (endsWith(".gift")) return Format::Gift;
    if (endsWith(".aiken.txt")) return Format::Aiken;
    return std::nullopt;
}

int Usage() {
    Print(stderr,
          "Использование: vorpex-convert [--from ФОРМАТ] [--to ФОРМАТ] [--utf8] ВХОД ВЫХОД\n"
          "ФОРМАТ: tst, gift или aiken; без ключей он берётся по окончанию имени\n"
          "(.tst, .gift, .aiken.txt). --utf8 пишет .tst в UTF-8 вместо Windows-1251.\n"
          "Код выхода: 0 всё перенесено, 1 что-то не перенесено, 2 ошибка.\n");
    return 2;
}

// The file's bytes as UTF-8: GIFT and Aiken files are UTF-8, yet one saved in
// Windows-1251 is read as that, by the rule the program reads tests by.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    vorpex::EncodingDetector encoding;
    if (bytes.starts_with("\xEF\xBB\xBF")) encoding.MarkFound();
    encoding.Feed(bytes.data(), bytes.size());
    bool ascii = true;
    for (const char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (encoding.Result() == vorpex::TextEncoding::Utf8 || ascii) return bytes;
    return vorpex::Cp1251ToUtf8(bytes);
}

// Written whole beside the output, then moved over it, so that no half-written file is
// ever left in its place.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path temporary = file;
    temporary += ".vorpex-convert-tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> arguments =
        vorpex::platform::CommandLineArguments(argc, argv);
    std::optional<Format> from, to;
    bool utf8 = false;
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string a = Printable(arguments[i]);
        if ((a == "--from" || a == "--to") && i + 1 < arguments.size()) {
            const std::optional<Format> f = FormatNamed(Printable(arguments[++i]));
            if (!f) return Usage();
            (a == "--from" ? from : to) = f;
        } else if (a == "--utf8") {
            utf8 = true;
        } else if (a == "--help" || a == "-h" || a.starts_with("--")) {
            return Usage();
        } else {
            files.push_back(arguments[i]);
        }
    }
    if (files.size() != 2) return Usage();
    const std::filesystem::path& input = files[0];
    const std::filesystem::path& output = files[1];
    if (!from) from = FormatOf(input);
    if (!to) to = FormatOf(output);
    if (!from || !to) {
        Print(stderr, "vorpex-convert: формат не ясен по имени, укажите --from и --to\n");
        return 2;
    }

    std::vector<Note> readNotes, writeNotes;
    std::vector<Question> questions;
    if (*from == Format::Tst) {
        try {
            questions = ReadTst(vorpex::ReadTestFile(input), readNotes);
        } catch (const vorpex::TestFileError& error) {
            Print(stderr, Printable(input) + ": " + error.what() + "\n");
            return 2;
        }
    } else {
        const std::optional<std::string> text = ReadText(input);
        if (!text) {
            Print(stderr, Printable(input) + ": Cannot open file " + Printable(input) + "\n");
            return 2;
        }
        questions =
            *from == Format::Gift ? ReadGift(*text, readNotes) : ReadAiken(*text, readNotes);
    }

    std::string bytes;
    switch (*to) {
        case Format::Tst:
            bytes = WriteTst(questions, utf8, writeNotes);
            break;
        case Format::Gift:
            bytes = WriteGift(questions);
            break;
        case Format::Aiken:
            bytes = WriteAiken(questions, writeNotes);
            break;
    }
    for (const std::vector<Note>* notes : {&readNotes, &writeNotes}) {
        for (const Note& n : *notes) {
            Print(stderr,
                  Printable(input) + ":" + std::to_string(n.line) + ": " + n.message + "\n");
        }
    }
    if (!WriteFile(output, bytes)) {
        Print(stderr, Printable(output) + ": не удалось записать файл\n");
        return 2;
    }
    Print(stdout, Printable(output) + ": вопросов: " + std::to_string(questions.size()) +
                      ", замечаний: " + std::to_string(readNotes.size() + writeNotes.size()) +
                      "\n");
    return readNotes.empty() && writeNotes.empty() ? 0 : 1;
}
