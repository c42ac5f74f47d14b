// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex-results FOLDER... [--csv OUT] [--html OUT]: the records that /results=FOLDER keeps,
// gathered for the teacher.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "authoring/ToolConsole.h"
#include "platform/cmdline/CommandLine.h"
#include "platform/records/RecordFolder.h"
#include "records/RecordScan.h"
#include "records/ReportOutput.h"

namespace {

using vorpex::authoring::Print;
using vorpex::authoring::Printable;

constexpr const char* kUsage =
    "Использование: vorpex-results ПАПКА... [--csv ФАЙЛ] [--html ФАЙЛ]\n"
    "Собирает записи, которые Vorpex с ключом /results=ПАПКА оставляет в папке, и печатает\n"
    "по каждому тесту: у каждого ученика число прохождений, последнюю и лучшую оценку;\n"
    "у каждого вопроса долю верных ответов и неверные ответы, которые выбирали чаще всего.\n"
    "  --csv ФАЙЛ   то же таблицей для электронных таблиц (UTF-8, через запятую)\n"
    "  --html ФАЙЛ  страница с диаграммами: оценки, трудность вопросов, оценки учеников\n"
    "               по порядку прохождений (один файл, без сценариев и без сети)\n"
    "  --help       эта справка\n"
    "  --version    версия\n"
    "Записи, которые не прочесть, пропускаются со строкой «ФАЙЛ: причина».\n"
    "Код выхода: 0 все записи прочитаны, 1 какие-то пропущены, 2 ошибка.\n";

struct Options {
    std::vector<std::filesystem::path> folders;
    std::optional<std::filesystem::path> csv;
    std::optional<std::filesystem::path> html;
};

int Refuse(const std::string& why) {
    Print(stderr, "vorpex-results: " + why + "\nПодробнее: vorpex-results --help\n");
    return 2;
}

bool Write(const std::filesystem::path& file, const std::string& bytes) {
    try {
        vorpex::platform::ReplaceWholeFile(file, bytes);
        return true;
    } catch (const vorpex::platform::FolderWriteError& e) {
        Print(stderr,
              "vorpex-results: не удалось записать «" + Printable(file) + "»: " + e.Cause() + "\n");
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> arguments =
        vorpex::platform::CommandLineArguments(argc, argv);
    Options options;
    bool namesOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string a = Printable(arguments[i]);
        if (namesOnly || a == "-" || a.empty() || a[0] != '-') {
            options.folders.push_back(arguments[i]);
        } else if (a == "--") {
            namesOnly = true;
        } else if (a == "--help" || a == "-h") {
            Print(stdout, kUsage);
            return 0;
        } else if (a == "--version") {
            Print(stdout, "vorpex-results " VORPEX_VERSION "\n");
            return 0;
        } else if (a == "--csv" || a == "--html") {
            if (i + 1 == arguments.size()) return Refuse("ключ «" + a + "» требует имени файла");
            (a == "--csv" ? options.csv : options.html) = arguments[++i];
        } else {
            return Refuse("неизвестный ключ «" + a + "»");
        }
    }
    if (options.folders.empty()) return Refuse("не названа ни одна папка с записями");

    vorpex::records::ReportBuilder builder;
    int status = 0;
    for (const std::filesystem::path& folder : options.folders) {
        const bool read = vorpex::records::ScanRecords(
            folder, builder, [&](const std::filesystem::path& file, const std::string& why) {
                Print(stderr, Printable(file) + ": " + why + "\n");
                status = std::max(status, 1);
            });
        if (!read) status = 2;
    }
    const std::vector<vorpex::records::TestSummary> tests = builder.Finish();
    Print(stdout, tests.empty() ? "Записей нет.\n" : vorpex::records::ReportAsText(tests));
    if (options.csv && !Write(*options.csv, vorpex::records::ReportAsCsv(tests))) status = 2;
    if (options.html && !Write(*options.html, vorpex::records::ReportAsHtml(tests))) status = 2;
    std::fflush(stdout);
    return status;
}
