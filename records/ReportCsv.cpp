// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ReportOutput.h"

namespace vorpex::records {

namespace {

// One field by RFC 4180. A text from a record that a spreadsheet would take for a
// formula (=, +, -, @, or a tab or CR first) gets a leading apostrophe, so it shows as
// the text it is.
std::string Field(std::string_view text, bool fromRecord = true) {
    std::string value(text);
    if (fromRecord && !value.empty() &&
        (value[0] == '=' || value[0] == '+' || value[0] == '-' || value[0] == '@' ||
         value[0] == '\t' || value[0] == '\r')) {
        value.insert(0, 1, '\'');
    }
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

void Header(std::string& out, std::initializer_list<std::string_view> names) {
    bool first = true;
    for (const std::string_view name : names) {
        if (!first) out += ',';
        out += Field(name, false);
        first = false;
    }
    out += "\r\n";
}

void Row(std::string& out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) out += ',';
        out += f;
        first = false;
    }
    out += "\r\n";
}

}  // namespace

std::string ReportAsCsv(const std::vector<TestSummary>& tests) {
    // The byte-order mark makes spreadsheets read the file as UTF-8.
    std::string out = "\xEF\xBB\xBF";
    Header(out, {"Тест", "Версия (SHA-256)", "Ученик", "Компьютер", "Прохождений",
                 "Последняя оценка", "Когда", "Лучшая оценка"});
    for (const TestSummary& t : tests) {
        for (const LearnerSummary& l : t.learners) {
            Row(out, {Field(t.fileName), t.sha256, Field(l.login), Field(l.computer),
                      std::to_string(l.runs.size()), Field(l.Last().gradeText, false),
                      DateText(l.Last().timestamp), Field(l.Best().gradeText, false)});
        }
    }
    out += "\r\n";
    Header(out, {"Тест", "Версия (SHA-256)", "Вопрос", "Текст вопроса", "Ответов", "Верно",
                 "Верно, %", "Чаще всего выбирали неверно"});
    for (const TestSummary& t : tests) {
        for (const QuestionSummary& q : t.questions) {
            std::string percent = PercentText(q.ShareRight());
            percent.resize(percent.size() - 2);
            Row(out, {Field(t.fileName), t.sha256, std::to_string(q.number), Field(q.text),
                      std::to_string(q.asked), std::to_string(q.right), percent,
                      Field(WrongPicksText(q))});
        }
    }
    return out;
}

}  // namespace vorpex::records
