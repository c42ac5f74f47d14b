// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-check FILE...: what in each test will not come out as its author meant.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "authoring/FileCause.h"
#include "authoring/FileCheck.h"
#include "authoring/ToolCommandLine.h"
#include "authoring/ToolConsole.h"
#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"

namespace {

using namespace vorpex::authoring;

// Checks the files of the command line one by one and prints findings as they come, then a line of
// counts for each file and, for several, one for all. A path goes through CheckTestFile, while "-"
// is read whole into memory and goes through ScanQuestions and CheckTest. A file that cannot be
// read is told on stderr and remembered in `unreadable`, and the next one follows; failing output
// ends the loop instead. FinishOutput turns the outcome into the exit code.
constexpr const char* kTool = "vorpex-check";

const ToolDescription kDescription{
    kTool,
    "Использование: vorpex-check [--] ФАЙЛ...\n"
    "Проверяет тесты так, как их читает Vorpex, и пишет замечания\n"
    "в виде ФАЙЛ:СТРОКА: сообщение. ФАЙЛ «-» — стандартный ввод.\n"
    "  -h, --help     эта справка\n"
    "      --version  версия\n"
    "Код выхода: 0 без замечаний, 1 с замечаниями, 2 если файл не прочитать.\n",
    {}};

const char* EncodingName(vorpex::TextEncoding encoding) {
    return encoding == vorpex::TextEncoding::Utf8 ? "UTF-8" : "Windows-1251";
}

// Why a file the reader refused cannot be checked, in Russian.
std::string WhyRefused(const std::filesystem::path& file, const vorpex::TestFileError& error) {
    std::string why = WhyUnreadable(file, vorpex::kTextCapacity);
    if (!why.empty()) return why;
    // The string_view makes this compare characters, not pointers. It needs the reader's exact
    // wording: were that message to change, this case would get the general answer below.
    if (std::string_view(error.what()) == "Text exceeds memo capacity") {
        return "текст больше, чем вмещает программа";
    }
    return "файл не открывается";
}

}  // namespace

int main(int argc, char** argv) {
    const ToolArguments arguments = ParseToolArguments(kDescription, argc, argv);
    // Set when the arguments alone have settled the run, so no file is touched.
    if (arguments.exitStatus) return *arguments.exitStatus;
    const std::vector<std::filesystem::path>& files = arguments.operands;
    if (files.empty()) {
        Print(stderr,
              std::string(kTool) + ": не указан ни один файл\nПодробнее: " + kTool + " --help\n");
        return 2;
    }
    bool unreadable = false;
    std::size_t totalFindings = 0, totalQuestions = 0, totalAnswers = 0, checked = 0;
    for (const std::filesystem::path& file : files) {
        const bool standardInput = IsStandardStream(file);
        const std::string name = standardInput ? "(стандартный ввод)" : Printable(file);
        // Each finding goes out as it is found; once output fails, the rest is not told.
        bool printing = true;
        // `printing` is held by reference: the first failed Print silences the later findings of
        // this file. The sink returns nothing, so it cannot stop the check, and the loop is left
        // only after it.
        const FindingSink print = [&](const Finding& f) {
            if (printing) {
                printing =
                    Print(stdout, name + ":" + std::to_string(f.line) + ": " + f.message + "\n");
            }
        };
        CheckSummary summary;
        try {
            if (standardInput) {
                StandardInput in = ReadStandardInput(vorpex::kTextCapacity);
                // `tooLarge` is looked at first for the message, so the cause is asked for only
                // when the size was not the trouble.
                if (in.tooLarge || in.error) {
                    Print(stderr, name + ": не удалось прочитать: " +
                                      (in.tooLarge ? "текст больше, чем вмещает программа"
                                                   : CauseOf(in.error)) +
                                      "\n");
                    unreadable = true;
                    continue;
                }
                // Taken before the bytes are moved away, after which their size could not be
                // relied on.
                const std::size_t size = in.bytes.size();
                const vorpex::TestText text = vorpex::TestText::FromBytes(std::move(in.bytes));
                const QuestionScan scan = ScanQuestions(text);
                // Standard input has no folder of its own, so pictures are looked for in the
                // current one.
                PictureFolder pictures(".");
                summary =
                    CheckTest(text, size, &scan, print, vorpex::kAnswersListLimits, &pictures);
            } else {
                summary = CheckTestFile(file, print);
            }
        } catch (const vorpex::TestFileError& error) {
            Print(stderr, name + ": не удалось прочитать: " + WhyRefused(file, error) + "\n");
            unreadable = true;
            continue;
        }
        // The counts are printed only if each finding went out. When either fails, more files
        // would have nowhere to report to, and this one stays out of the totals.
        if (!printing ||
            !Print(stdout, name + ": кодировка " + EncodingName(summary.encoding) +
                               "; вопросов: " + std::to_string(summary.questions) +
                               ", ответов: " + std::to_string(summary.answers) +
                               ", замечаний: " + std::to_string(summary.findingCount) + "\n")) {
            break;
        }
        totalFindings += summary.findingCount;
        totalQuestions += summary.questions;
        totalAnswers += summary.answers;
        ++checked;
    }
    // This goes by the files named, not those checked: with two named and one unreadable the line
    // still comes, and says 1 file.
    if (files.size() > 1) {
        Print(stdout, "Всего: файлов: " + std::to_string(checked) +
                          ", вопросов: " + std::to_string(totalQuestions) +
                          ", ответов: " + std::to_string(totalAnswers) +
                          ", замечаний: " + std::to_string(totalFindings) + "\n");
    }
    // An unreadable file outweighs findings: one missing file and one with findings give 2, not 1.
    return FinishOutput(kTool, unreadable ? 2 : totalFindings != 0 ? 1 : 0);
}
