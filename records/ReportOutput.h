// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/ResultsReport.h"

namespace vorpex::records {

// The teacher's report in three forms. Texts from the records are shown as written,
// never as markup or as formulas.
std::string ReportAsText(const std::vector<TestSummary>& tests);
std::string ReportAsCsv(const std::vector<TestSummary>& tests);
std::string ReportAsHtml(const std::vector<TestSummary>& tests);

// What the three share.
inline constexpr std::size_t kWrongPicksShown = 3;
std::string WrongPicksText(const QuestionSummary& question);  // «5» — 2, без ответа — 1
std::string PercentText(double share);                        // 83 %
std::string DateText(std::string_view timestamp);             // 2027-01-04 09:15
std::string LearnerName(const LearnerSummary& learner);       // иванов (КЛАСС-12)
std::string TestTitle(const TestSummary& test);  // «урок.tst», версия 1a2b3c4d

}  // namespace vorpex::records
