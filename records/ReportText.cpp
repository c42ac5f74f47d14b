// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "engine/text/Utf8.h"
#include "records/ReportOutput.h"

namespace vorpex::records {

// Lays the summaries out for a terminal, one block per test with a table of learners and a table
// of questions. ReportAsText puts titles, names and wrong picks through Visible, and Column pads
// the cells that have another after them. WrongPicksText takes the first entries as they stand, so
// it relies on question.wrong being sorted already, most chosen first.
std::string WrongPicksText(const QuestionSummary& question) {
    std::string text;
    for (std::size_t i = 0; i < question.wrong.size() && i < kWrongPicksShown; ++i) {
        const WrongPick& pick = question.wrong[i];
        if (!text.empty()) text += ", ";
        text += pick.none ? std::string("без ответа") : "«" + pick.text + "»";
        text += " — " + std::to_string(pick.count);
    }
    return text;
}

// Rounds to the nearest whole percent: 5 right of 6 is 83.33 and gives 83.
std::string PercentText(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

// Cuts by position: ten characters of date, the T at index 10 skipped, five of time. A timestamp
// under 11 characters makes substr throw std::out_of_range.
std::string DateText(std::string_view timestamp) {
    return std::string(timestamp.substr(0, 10)) + " " + std::string(timestamp.substr(11, 5));
}

std::string LearnerName(const LearnerSummary& learner) {
    return learner.login + " (" + learner.computer + ")";
}

std::string TestTitle(const TestSummary& test) {
    return "«" + test.fileName + "», версия " + test.sha256.substr(0, 8);
}

namespace {

// Lines in a terminal: the record's texts with their control characters made visible, so
// that no answer can move the cursor or end a line.
std::string Visible(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, the bytes of a Cyrillic letter would be negative without the cast
        // and count as below 0x20.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            out += "\xEF\xBF\xBD";
        } else {
            out += c;
        }
    }
    return out;
}

void Column(std::string& line, std::string_view text, std::size_t width) {
    line += text;
    const std::size_t length = Utf8Length(text);
    // The comparison keeps the unsigned subtraction from wrapping when the text overruns its
    // column. With width 6, a text of length 2 gets 6 spaces and one of length 9 gets 2.
    line.append(length < width ? width - length + 2 : 2, ' ');
}

}  // namespace

std::string ReportAsText(const std::vector<TestSummary>& tests) {
    std::string out;
    for (const TestSummary& test : tests) {
        if (!out.empty()) out += '\n';
        out += "Тест " + Visible(TestTitle(test)) + ": прохождений " + std::to_string(test.runs) +
               ", учеников " + std::to_string(test.learners.size()) + "\n\n";
        std::size_t nameWidth = Utf8Length("Ученик");
        for (const LearnerSummary& l : test.learners) {
            nameWidth = std::max(nameWidth, Utf8Length(Visible(LearnerName(l))));
        }
        std::string line;
        Column(line, "Ученик", nameWidth);
        Column(line, "Прохождений", 11);
        Column(line, "Последняя оценка", 42);
        line += "Лучшая оценка";
        out += line + "\n";
        for (const LearnerSummary& l : test.learners) {
            line.clear();
            Column(line, Visible(LearnerName(l)), nameWidth);
            Column(line, std::to_string(l.runs.size()), 11);
            Column(line, l.Last().gradeText + ", " + DateText(l.Last().timestamp), 42);
            line += l.Best().gradeText;
            out += line + "\n";
        }
        // Spaced by hand to match the two widths of 6 below: with the gaps, the columns start at
        // 0, 8 and 16.
        out += "\nВопрос  Верно   Чаще всего выбирали неверно\n";
        for (const QuestionSummary& q : test.questions) {
            line.clear();
            Column(line, std::to_string(q.number), 6);
            Column(line, PercentText(q.ShareRight()), 6);
            // With no wrong picks the line ends in the percentage's padding, which the loop below
            // strips.
            line += Visible(WrongPicksText(q));
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
        }
    }
    return out;
}

}  // namespace vorpex::records
