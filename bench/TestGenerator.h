// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace vorpex::bench {

// A test that looks like a real one: Cyrillic Windows-1251 text, a question line of
// about 60 bytes, four answers of about 30 bytes with one marked, CR LF breaks.
std::string RealisticTest(std::size_t approxBytes, unsigned seed = 1);

// A test of exactly `questions` questions with short lines, for runs that need many.
std::string ManyQuestionsTest(std::size_t questions);

// `unit` repeated to at least approxBytes: the layouts that stress the line store
// (nothing but breaks, mostly blank lines, very short questions).
std::string RepeatedTest(const std::string& unit, std::size_t approxBytes);

// One question of `answers` answers of about 30 bytes each, the 7th marked.
std::string OneQuestionTest(std::size_t answers);

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace vorpex::bench
