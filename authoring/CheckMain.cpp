// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-check FILE...: what in each test will not come out as its author meant.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "authoring/FileCheck.h"
#include "authoring/ToolConsole.h"
#include "engine/file/TestFileError.h"
#include "platform/cmdline/CommandLine.h"

namespace {

using vorpex::authoring::Print;
using vorpex::authoring::Printable;

const char* EncodingName(vorpex::TextEncoding encoding) {
    return encoding == vorpex::TextEncoding::Utf8 ? "UTF-8" : "Windows-1251";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> files =
        vorpex::platform::CommandLineArguments(argc, argv);
    if (files.empty() || (files.size() == 1 && (files[0] == "--help" || files[0] == "-h"))) {
        Print(files.empty() ? stderr : stdout,
              "Использование: vorpex-check ФАЙЛ...\n"
              "Проверяет тесты так, как их читает Vorpex, и пишет замечания\n"
              "в виде ФАЙЛ:СТРОКА: сообщение. Код выхода: 0 без замечаний,\n"
              "1 с замечаниями, 2 если файл не прочитать.\n");
        return files.empty() ? 2 : 0;
    }
    bool unreadable = false;
    std::size_t totalFindings = 0, totalQuestions = 0, totalAnswers = 0, checked = 0;
    for (const std::filesystem::path& file : files) {
        const std::string name = Printable(file);
        vorpex::authoring::CheckReport report;
        try {
            report = vorpex::authoring::CheckTestFile(file);
        } catch (const vorpex::TestFileError& error) {
            Print(stderr, name + ": " + error.what() + "\n");
            unreadable = true;
            continue;
        }
        std::string out;
        for (const vorpex::authoring::Finding& f : report.findings) {
            out += name + ":" + std::to_string(f.line) + ": " + f.message + "\n";
        }
        out += name + ": кодировка " + EncodingName(report.encoding) +
               "; вопросов: " + std::to_string(report.questions) +
               ", ответов: " + std::to_string(report.answers) +
               ", замечаний: " + std::to_string(report.findings.size()) + "\n";
        Print(stdout, out);
        totalFindings += report.findings.size();
        totalQuestions += report.questions;
        totalAnswers += report.answers;
        ++checked;
    }
    if (files.size() > 1) {
        Print(stdout, "Всего: файлов: " + std::to_string(checked) +
                          ", вопросов: " + std::to_string(totalQuestions) +
                          ", ответов: " + std::to_string(totalAnswers) +
                          ", замечаний: " + std::to_string(totalFindings) + "\n");
    }
    if (unreadable) return 2;
    return totalFindings != 0 ? 1 : 0;
}
