// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramOptions.h"

#include <algorithm>
#include <string_view>

#include "app/TimeLimitArgument.h"

namespace vorpex::app {
namespace {

using Path = std::filesystem::path;

// One switch. A name that ends in "=" takes the rest of its argument as its value
// ("/time=20"), which apply checks; any other name must be the whole argument.
struct Switch {
    std::string_view name;
    std::string_view valueHint;  // how --help names the value ("МИНУТЫ"), if it takes one
    std::string_view help;       // its line of --help
    void (*apply)(ProgramOptions& options, const Path& value);
};

void ApplyTimeLimit(ProgramOptions& options, const Path& value) {
    const std::u8string text = value.u8string();
    const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size());
    options.minutes = ParseTimeLimitMinutes(bytes);
    if (!options.minutes) throw ProgramOptionError(BadTimeLimitMessage(bytes));
}

void ApplyResultsFolder(ProgramOptions& options, const Path& value) {
    if (value.empty()) {
        throw ProgramOptionError("После /results= нужна папка для результатов: /results=ПАПКА");
    }
    options.resultsFolder = value;  // made absolute once the start folder is known
}

constexpr Switch kSwitches[] = {
    {"/shuffle", "", "варианты ответа каждого вопроса в случайном порядке",
     [](ProgramOptions& options, const Path&) { options.shuffle = true; }},
    {"/shufflequestions", "", "вопросы в случайном порядке",
     [](ProgramOptions& options, const Path&) { options.shuffleQuestions = true; }},
    {"/review", "", "после результатов показать ошибки и дать повторить их",
     [](ProgramOptions& options, const Path&) { options.review = true; }},
    {"/time=", "МИНУТЫ", "ограничение времени, от 1 до 999 минут", ApplyTimeLimit},
    {"/results=", "ПАПКА", "каждый законченный тест записать в папку для учителя",
     ApplyResultsFolder},
    {"--help", "", "эта справка",
     [](ProgramOptions& options, const Path&) { options.help = true; }},
    {"--version", "", "версия программы",
     [](ProgramOptions& options, const Path&) { options.version = true; }},
};

constexpr std::string_view kNoDialog = "/not";
constexpr std::string_view kEndOfOptions = "--";

// The switch's name in the system's own characters (UTF-16 on Windows).
Path::string_type Native(std::string_view ascii) {
    return Path::string_type(ascii.begin(), ascii.end());
}

// True when argument is the switch; value then holds what follows a name ending in "=".
bool Matches(const Switch& option, const Path::string_type& argument, Path& value) {
    const Path::string_type name = Native(option.name);
    if (!option.name.ends_with('=')) return argument == name;
    if (!argument.starts_with(name)) return false;
    value = Path(argument.substr(name.size()));
    return true;
}

bool TakeSwitch(const Path::string_type& argument, ProgramOptions& options) {
    for (const Switch& option : kSwitches) {
        Path value;
        if (!Matches(option, argument, value)) continue;
        option.apply(options, value);
        return true;
    }
    return false;
}

}  // namespace

ProgramOptions ParseProgramOptions(const std::vector<Path>& arguments, const Path& startFolder) {
    ProgramOptions options;
    bool namesOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Path::string_type& text = arguments[i].native();
        if (text.empty()) continue;
        if (!namesOnly) {
            // "/NOT", "/not/" or a later "/not" are names like any other.
            if (i == 0 && text == Native(kNoDialog)) continue;
            if (text == Native(kEndOfOptions)) {
                namesOnly = true;
                continue;
            }
            if (TakeSwitch(text, options)) continue;
        }
        // Only the first name counts; the others are not looked at.
        if (!options.testFile) options.testFile = startFolder / arguments[i];
    }
    // An absolute name replaces the folder.
    if (options.resultsFolder) options.resultsFolder = startFolder / *options.resultsFolder;
    return options;
}

namespace {

// Characters, not bytes: the hints are Cyrillic.
std::size_t Width(std::string_view utf8) {
    std::size_t width = 0;
    for (const char c : utf8) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

}  // namespace

std::string ProgramHelpText() {
    struct Line {
        std::string shown;
        std::string_view help;
    };
    std::vector<Line> lines = {{std::string(kNoDialog),
                                "первым аргументом: не показывать "
                                "правильный ответ после ошибки"}};
    for (const Switch& option : kSwitches) {
        lines.push_back({std::string(option.name) + std::string(option.valueHint), option.help});
    }
    lines.push_back(
        {std::string(kEndOfOptions), "дальше только имя файла, даже с / или - в начале"});
    std::size_t column = 0;
    for (const Line& line : lines) column = std::max(column, Width(line.shown));

    std::string text =
        "Использование: vorpex [/not] [ПАРАМЕТРЫ] [--] [ФАЙЛ]\n"
        "Тесты с выбором ответа из файлов .tst. Без файла открывается vorpex.tst из папки\n"
        "программы, а если его там нет, окно выбора теста.\n\n";
    for (const Line& line : lines) {
        text += "  " + line.shown + std::string(column - Width(line.shown) + 2, ' ');
        text += line.help;
        text += '\n';
    }
    return text;
}

std::string ProgramVersionText() {
    return "vorpex " VORPEX_VERSION "\n";
}

}  // namespace vorpex::app
