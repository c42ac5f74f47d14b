// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vorpex::texts {

// The run's own texts, in Windows-1251 like the test files they are shown with.

// Текущий результат: вопрос
inline constexpr std::string_view kStatusQuestion =
    "\xD2\xE5\xEA\xF3\xF9\xE8\xE9 \xF0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2: \xE2\xEE\xEF\xF0\xEE\xF1 ";
//  из
inline constexpr std::string_view kStatusOf = " \xE8\xE7 ";
// , ответов
inline constexpr std::string_view kStatusAnswers = ", \xEE\xF2\xE2\xE5\xF2\xEE\xE2 ";
// Итоговые результаты теста
inline constexpr std::string_view kResultsTitle =
    "\xC8\xF2\xEE\xE3\xEE\xE2\xFB\xE5 \xF0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2\xFB "
    "\xF2\xE5\xF1\xF2\xE0";
// 1 (нет верных ответов)
inline constexpr std::string_view kGrade1 =
    "1 (\xED\xE5\xF2 \xE2\xE5\xF0\xED\xFB\xF5 \xEE\xF2\xE2\xE5\xF2\xEE\xE2)";
// 2 (не удовлетворительно)
inline constexpr std::string_view kGrade2 =
    "2 (\xED\xE5 \xF3\xE4\xEE\xE2\xEB\xE5\xF2\xE2\xEE\xF0\xE8\xF2\xE5\xEB\xFC\xED\xEE)";
// 3 (удовлетворительно)
inline constexpr std::string_view kGrade3 =
    "3 (\xF3\xE4\xEE\xE2\xEB\xE5\xF2\xE2\xEE\xF0\xE8\xF2\xE5\xEB\xFC\xED\xEE)";
// 4 (Хорошо)
inline constexpr std::string_view kGrade4 = "4 (\xD5\xEE\xF0\xEE\xF8\xEE)";
// 5 (Отлично)
inline constexpr std::string_view kGrade5 = "5 (\xCE\xF2\xEB\xE8\xF7\xED\xEE)";

// Осталось времени:
inline constexpr std::string_view kTimeLeft =
    "\xCE\xF1\xF2\xE0\xEB\xEE\xF1\xFC \xE2\xF0\xE5\xEC\xE5\xED\xE8: ";
// Время вышло!
inline constexpr std::string_view kTimeRanOut = "\xC2\xF0\xE5\xEC\xFF \xE2\xFB\xF8\xEB\xEE!";

}  // namespace vorpex::texts
