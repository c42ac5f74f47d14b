// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-check FILE...: what in each test will not come out as its author meant.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "TestChecker.h"
#include "ToolConsole.h"
#include "engine/TestFileError.h"
#include "engine/TestFileReader.h"
#include "platform/CommandLine.h"

namespace {

using vorpex::authoring::Printable;

const char* EncodingName(vorpex::TextEncoding encoding) {
    return encoding == vorpex::TextEncoding::Utf8 ? "UTF-8" : "Windows-1251";
}

}  // namespace

int main(int argc, char** argv) {
    vorpex::authoring::UseUtf8Console();
    const std::vector<std::filesystem::path> files =
        vorpex::platform::CommandLineArguments(argc, argv);
    if (files.empty() || (files.size() == 1 && (files[0] == "--help" || files[0] == "-h"))) {
        std::fputs(
            "Использование: vorpex-check ФАЙЛ...\n"
            "Проверяет тесты так, как их читает Vorpex, и пишет замечания\n"
            "в виде ФАЙЛ:СТРОКА: сообщение. Код выхода: 0 без замечаний,\n"
            "1 с замечаниями, 2 если файл не прочитать.\n",
            files.empty() ? stderr : stdout);
        return files.empty() ? 2 : 0;
    }
    bool unreadable = false;
    std::size_t totalFindings = 0, totalQuestions = 0, totalAnswers = 0, checked = 0;
    for (const std::filesystem::path& file : files) {
        const std::string name = Printable(file);
        vorpex::TestText text;
        try {
            text = vorpex::ReadTestFile(file);
        } catch (const vorpex::TestFileError& error) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
            unreadable = true;
            continue;
        }
        std::error_code noSize;
        const std::uintmax_t size = std::filesystem::file_size(file, noSize);
        const vorpex::authoring::CheckReport report =
            vorpex::authoring::CheckTest(text, noSize ? 0 : size);
        for (const vorpex::authoring::Finding& f : report.findings) {
            std::printf("%s:%zu: %s\n", name.c_str(), f.line, f.message.c_str());
        }
        std::printf("%s: кодировка %s; вопросов: %zu, ответов: %zu, замечаний: %zu\n", name.c_str(),
                    EncodingName(report.encoding), report.questions, report.answers,
                    report.findings.size());
        totalFindings += report.findings.size();
        totalQuestions += report.questions;
        totalAnswers += report.answers;
        ++checked;
    }
    if (files.size() > 1) {
        std::printf("Всего: файлов: %zu, вопросов: %zu, ответов: %zu, замечаний: %zu\n", checked,
                    totalQuestions, totalAnswers, totalFindings);
    }
    if (unreadable) return 2;
    return totalFindings != 0 ? 1 : 0;
}
