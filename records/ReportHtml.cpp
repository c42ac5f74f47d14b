// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdio>

#include "records/ReportOutput.h"

namespace vorpex::records {

namespace {

// Text as HTML shows it, inside elements and attribute values alike.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            // Both kinds of quote are replaced, so the result fits attribute values in either
            // style.
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                // Control characters have no place in HTML text.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') {
                    // U+FFFD in UTF-8; a carriage return ends up here too. Without the unsigned
                    // cast, bytes from 0x80 up would be negative where char is signed, and letters
                    // beyond ASCII would be lost.
                    out += "\xEF\xBF\xBD";
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// One decimal place is enough for chart coordinates: 22.857 becomes 22.9.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The program's own grade colours: maroon for 1 and 2, black for 3, green for 4 and 5.
const char* GradeColour(int grade) {
    return grade <= 2 ? "#800000" : grade == 3 ? "#000000" : "#008000";
}

// Each limit belongs to the upper band: 0.39 is maroon, 0.4 grey and 0.7 green.
const char* ShareColour(double share) {
    return share < 0.4 ? "#800000" : share < 0.7 ? "#6b6b6b" : "#008000";
}

// Draws five bars, one for each grade, scaled so that the most frequent grade reaches full height.
std::string GradeChart(const TestSummary& test) {
    // At least 1, so that a test with all counts at zero gives flat bars instead of a division by
    // zero.
    const std::int64_t most = std::max<std::int64_t>(
        1, *std::max_element(test.lastGrades.begin(), test.lastGrades.end()));
    // kBase is the y of the axis line drawn below and must match its 150. SVG's y grows downwards,
    // so a bar starts at kBase - height: the tallest spans 30 to 150, leaving room above for its
    // count.
    constexpr int kBase = 150, kTall = 120, kBar = 40;
    std::string svg =
        "<svg class=\"grades\" role=\"img\" width=\"320\" height=\"180\" "
        "viewBox=\"0 0 320 180\" xmlns=\"http://www.w3.org/2000/svg\">"
        "<title>Последние оценки учеников</title>";
    svg += "<line x1=\"10\" y1=\"150\" x2=\"310\" y2=\"150\" stroke=\"#999\"/>";
    for (int g = 1; g <= 5; ++g) {
        const std::int64_t count = test.lastGrades[static_cast<std::size_t>(g - 1)];
        // With a highest count of 4, a count of 2 gives 2 * 120 / 4 = 60, half the full height.
        const double height = static_cast<double>(count) * kTall / static_cast<double>(most);
        // Bars start at 20, 80, 140, 200 and 260; the last ends at 300, inside the width of 320.
        const int x = 20 + (g - 1) * 60;
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + Number(kBase - height) +
               "\" width=\"" + std::to_string(kBar) + "\" height=\"" + Number(height) +
               "\" fill=\"" + GradeColour(g) + "\"><title>Оценка " + std::to_string(g) + ": " +
               std::to_string(count) + "</title></rect>";
        // The count stands 6 units above the bar, centred on it by x + 20 and the middle anchor.
        svg += "<text x=\"" + std::to_string(x + kBar / 2) + "\" y=\"" +
               Number(kBase - height - 6) + "\" text-anchor=\"middle\">" + std::to_string(count) +
               "</text>";
        svg += "<text x=\"" + std::to_string(x + kBar / 2) +
               "\" y=\"170\" text-anchor=\"middle\" font-weight=\"bold\">" + std::to_string(g) +
               "</text>";
    }
    return svg + "</svg>";
}

// Draws one row per question: a label, a grey track for 100 %, a coloured bar over it and the
// percentage to the right.
std::string DifficultyChart(const TestSummary& test) {
    constexpr int kRow = 22, kLabel = 90, kBarWidth = 360;
    // The 10 extra units are margins of 5 above and below, matching the first y of 5: ten
    // questions give 230.
    const int height = static_cast<int>(test.questions.size()) * kRow + 10;
    std::string svg = "<svg class=\"difficulty\" role=\"img\" width=\"520\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 520 " + std::to_string(height) +
                      "\" xmlns=\"http://www.w3.org/2000/svg\">"
                      "<title>Доля верных ответов на каждый вопрос</title>";
    int y = 5;
    for (const QuestionSummary& q : test.questions) {
        const double share = q.ShareRight();
        svg += "<text x=\"0\" y=\"" + std::to_string(y + 15) + "\">Вопрос " +
               std::to_string(q.number) + "</text>";
        // The track must come before the coloured bar, as SVG paints later elements over earlier
        // ones.
        svg += "<rect x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 3) +
               "\" width=\"" + std::to_string(kBarWidth) + "\" height=\"16\" fill=\"#e6e6e6\"/>";
        // A share of 0.75 fills 270 of the 360 units.
        svg += "<rect x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 3) +
               "\" width=\"" + Number(share * kBarWidth) + "\" height=\"16\" fill=\"" +
               ShareColour(share) + "\"><title>Вопрос " + std::to_string(q.number) + ": верно " +
               PercentText(share) + " из " + std::to_string(q.asked) + "</title></rect>";
        // The percentage starts at 90 + 360 + 8 = 458, which leaves it 62 units before the right
        // edge.
        svg += "<text x=\"" + std::to_string(kLabel + kBarWidth + 8) + "\" y=\"" +
               std::to_string(y + 15) + "\">" + PercentText(share) + "</text>";
        y += kRow;
    }
    return svg + "</svg>";
}

// The learner's grades run by run, oldest on the left, 5 at the top.
std::string GradesOverTime(const LearnerSummary& learner) {
    constexpr int kWidth = 180;
    const std::size_t n = learner.runs.size();
    // Spreads the runs evenly with 8 units free at each side, so the end dots are not cut: three
    // runs fall at 8, 90 and 172. A single run goes to the middle, which also avoids dividing by n
    // - 1 = 0.
    auto x = [&](std::size_t i) {
        return n == 1 ? kWidth / 2.0
                      : 8 + static_cast<double>(i) * (kWidth - 16) / static_cast<double>(n - 1);
    };
    // Grades are 8 units apart: 5 lies at 6, 4 at 14 and 1 at 38. The clamp keeps a number outside
    // 1 to 5 within the picture.
    auto y = [](int grade) { return 6 + (5 - std::clamp(grade, 1, 5)) * 8.0; };
    std::string svg =
        "<svg class=\"history\" role=\"img\" width=\"180\" height=\"44\" viewBox=\"0 0 180 44\" "
        "xmlns=\"http://www.w3.org/2000/svg\"><title>Оценки по порядку прохождений</title>";
    for (int g = 1; g <= 5; ++g) {
        svg += "<line x1=\"0\" x2=\"180\" y1=\"" + Number(y(g)) + "\" y2=\"" + Number(y(g)) +
               "\" stroke=\"#eee\"/>";
    }
    // A line needs two points; a single run shows as a dot alone. The line is drawn before the
    // dots so that they lie on top.
    if (n > 1) {
        svg += "<polyline fill=\"none\" stroke=\"#4a6fa5\" stroke-width=\"2\" points=\"";
        for (std::size_t i = 0; i < n; ++i) {
            svg += Number(x(i)) + "," + Number(y(learner.runs[i].grade)) + " ";
        }
        svg += "\"/>";
    }
    // Each dot carries a title, which browsers show as a tooltip, with the date, the grade text
    // and a note if time ran out.
    for (std::size_t i = 0; i < n; ++i) {
        const LearnerRun& run = learner.runs[i];
        svg += "<circle cx=\"" + Number(x(i)) + "\" cy=\"" + Number(y(run.grade)) +
               "\" r=\"3.5\" fill=\"" + GradeColour(run.grade) + "\"><title>" +
               Escaped(DateText(run.timestamp)) + ": " + Escaped(run.gradeText) +
               (run.timeRanOut ? ", время вышло" : "") + "</title></circle>";
    }
    return svg + "</svg>";
}

// The g1 to g5 classes repeat the colours of GradeColour, and ReportAsHtml forms their names from
// the grade number, so a change of colour has to be made in both places.
constexpr const char* kStyle = R"(
body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 24px; color: #000; background: #fff; }
h1 { font-size: 22px; } h2 { font-size: 18px; margin-top: 32px; border-bottom: 2px solid #4a6fa5; }
h3 { font-size: 15px; margin-top: 20px; }
table { border-collapse: collapse; margin: 8px 0; }
th, td { border: 1px solid #ccc; padding: 4px 8px; text-align: left; vertical-align: middle; }
th { background: #eef2f8; }
svg { font-family: inherit; font-size: 12px; }
.charts { display: flex; flex-wrap: wrap; gap: 32px; align-items: flex-start; }
.g1, .g2 { color: #800000; } .g4, .g5 { color: #008000; } .g3 { color: #000; }
)";

}  // namespace

// Builds the page as one string, a section for each test, with tests, learners and questions in
// the order given. Text that comes from records passes through Escaped on its way in, and new
// fields need the same.
std::string ReportAsHtml(const std::vector<TestSummary>& tests) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
        // Nothing but this page itself: no scripts, no fetches.
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "style-src 'unsafe-inline'\">\n"
        "<title>Результаты тестов</title>\n<style>";
    html += kStyle;
    html += "</style>\n</head>\n<body>\n<h1>Результаты тестов</h1>\n";
    // With no tests the loop adds nothing, so this line is all that follows the heading.
    if (tests.empty()) html += "<p>Записей нет.</p>\n";
    for (const TestSummary& t : tests) {
        html += "<section>\n<h2>Тест " + Escaped(TestTitle(t)) +
                "</h2>\n<p>Прохождений: " + std::to_string(t.runs) +
                ", учеников: " + std::to_string(t.learners.size()) + ". SHA-256: <code>" +
                Escaped(t.sha256) + "</code></p>\n";
        // The chart functions return finished markup with their texts already escaped, so it is
        // inserted as it is; escaping it again would show the tags as text.
        html +=
            "<div class=\"charts\">\n<figure><figcaption>Последние оценки учеников</figcaption>\n" +
            GradeChart(t) + "</figure>\n<figure><figcaption>Доля верных ответов</figcaption>\n" +
            DifficultyChart(t) + "</figure>\n</div>\n";
        html +=
            "<h3>Ученики</h3>\n<table class=\"learners\">\n<tr><th>Ученик</th><th>Компьютер</th>"
            "<th>Прохождений</th><th>Последняя оценка</th><th>Лучшая оценка</th>"
            "<th>Оценки по порядку</th></tr>\n";
        for (const LearnerSummary& l : t.learners) {
            const LearnerRun& last = l.Last();
            const LearnerRun& best = l.Best();
            // The cell's class is "g" plus the grade number, so grade 4 gets g4 and its green from
            // kStyle.
            html += "<tr><td>" + Escaped(l.login) + "</td><td>" + Escaped(l.computer) +
                    "</td><td>" + std::to_string(l.runs.size()) + "</td><td class=\"g" +
                    std::to_string(last.grade) + "\">" + Escaped(last.gradeText) + "<br><small>" +
                    Escaped(DateText(last.timestamp)) + (last.timeRanOut ? ", время вышло" : "") +
                    "</small></td><td class=\"g" + std::to_string(best.grade) + "\">" +
                    Escaped(best.gradeText) + "</td><td>" + GradesOverTime(l) + "</td></tr>\n";
        }
        html +=
            "</table>\n<h3>Вопросы</h3>\n<table class=\"questions\">\n<tr><th>Вопрос</th>"
            "<th>Текст</th><th>Ответов</th><th>Верно</th><th>Чаще всего выбирали "
            "неверно</th></tr>\n";
        // These rows repeat the shares of the difficulty chart as text and add the question's
        // wording and the wrong picks.
        for (const QuestionSummary& q : t.questions) {
            html += "<tr><td>" + std::to_string(q.number) + "</td><td>" + Escaped(q.text) +
                    "</td><td>" + std::to_string(q.asked) + "</td><td>" +
                    PercentText(q.ShareRight()) + "</td><td>" + Escaped(WrongPicksText(q)) +
                    "</td></tr>\n";
        }
        html += "</table>\n</section>\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace vorpex::records
