// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-results FOLDER... [--csv OUT] [--html OUT]: the records that /results=FOLDER keeps,
// gathered for the teacher.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "authoring/FileCause.h"
#include "authoring/OutputFile.h"
#include "authoring/ToolCommandLine.h"
#include "authoring/ToolConsole.h"
#include "records/RecordScan.h"
#include "records/ReportOutput.h"

namespace {

using namespace vorpex::authoring;

// Runs the report from the command line: main parses the arguments, scans each folder into one
// ReportBuilder, finishes it once, prints the text report and then writes the CSV and HTML files
// that were asked for. Problems go to stderr and the report to stdout, so a redirected report
// holds no error lines. The exit status only rises along the way, and a failure in one folder or
// file does not stop the rest.
constexpr const char* kTool = "vorpex-results";

// main looks the options up by these same names, so renaming one means changing the table, the
// help text and the lookup together.
const ToolDescription kDescription{
    kTool,
    "Использование: vorpex-results ПАПКА... [--csv ФАЙЛ] [--html ФАЙЛ]\n"
    "Собирает записи, которые Vorpex с ключом /results=ПАПКА оставляет в папке, и печатает\n"
    "по каждому тесту: у каждого ученика число прохождений, последнюю и лучшую оценку;\n"
    "у каждого вопроса долю верных ответов и неверные ответы, которые выбирали чаще всего.\n"
    "  --csv ФАЙЛ     то же таблицей для электронных таблиц (UTF-8, через запятую)\n"
    "  --html ФАЙЛ    страница с диаграммами: оценки, трудность вопросов, оценки учеников\n"
    "                 по порядку прохождений (один файл, без сценариев и без сети)\n"
    "  -h, --help     эта справка\n"
    "      --version  версия\n"
    "Записи, которые не прочесть, пропускаются со строкой «ФАЙЛ: причина».\n"
    "Код выхода: 0 все записи прочитаны, 1 какие-то пропущены, 2 ошибка.\n",
    {{"--csv", true}, {"--html", true}}};

// Going through u8string makes the path read the bytes as UTF-8 whatever the platform's narrow
// encoding. An empty answer from WriteOutput means success.
bool Write(const std::string& output, const std::string& bytes) {
    const std::filesystem::path file(std::u8string(output.begin(), output.end()));
    const std::string why = WriteOutput(file, bytes);
    if (why.empty()) return true;
    Print(stderr, std::string(kTool) + ": не удалось записать «" + output + "»: " + why + "\n");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const ToolArguments arguments = ParseToolArguments(kDescription, argc, argv);
    if (arguments.exitStatus) return *arguments.exitStatus;
    if (arguments.operands.empty()) {
        Print(stderr, std::string(kTool) + ": не названа ни одна папка с записями\nПодробнее: " +
                          kTool + " --help\n");
        return 2;
    }
    // Shared by all the folders, so runs of one test kept in several folders are counted together.
    vorpex::records::ReportBuilder builder;
    int status = 0;
    for (const std::filesystem::path& folder : arguments.operands) {
        const bool read = vorpex::records::ScanRecords(
            folder, builder,
            [&](const std::filesystem::path& file, const std::string& why) {
                Print(stderr, Printable(file) + ": " + why + "\n");
                // max keeps a 2 left by an earlier folder: a skipped file after it gives max(2, 1)
                // = 2.
                status = std::max(status, 1);
            },
            [](const std::error_code& error) { return CauseOf(error); });
        if (!read) status = 2;
    }
    const std::vector<vorpex::records::TestSummary> tests = builder.Finish();
    Print(stdout, tests.empty() ? "Записей нет.\n" : vorpex::records::ReportAsText(tests));
    // Write runs only when the option was given, and also when no records were found. If it fails,
    // the HTML below is still attempted.
    if (const auto csv = arguments.Value("--csv");
        csv && !Write(*csv, vorpex::records::ReportAsCsv(tests))) {
        status = 2;
    }
    if (const auto html = arguments.Value("--html");
        html && !Write(*html, vorpex::records::ReportAsHtml(tests))) {
        status = 2;
    }
    return FinishOutput(kTool, status);
}
