// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/TestGenerator.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace vorpex::bench {

namespace {

// Windows-1251 lower-case Cyrillic runs from 0xE0 to 0xFF.
void AppendWords(std::string& to, std::mt19937& rng, std::size_t length) {
    std::uniform_int_distribution<int> letter(0xE0, 0xFF);
    std::uniform_int_distribution<int> wordLength(2, 9);
    // Fixed before the loop, so exactly `length` bytes are added: the last word is cut short where
    // it would pass the end, and the text may finish with a space.
    const std::size_t end = to.size() + length;
    while (to.size() < end) {
        for (int n = wordLength(rng); n > 0 && to.size() < end; --n) {
            to += static_cast<char>(letter(rng));
        }
        if (to.size() < end) to += ' ';
    }
}

}  // namespace

std::string RealisticTest(std::size_t approxBytes, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> jitter(-8, 8);
    std::string test;
    // The last question can overshoot by at most 233 bytes, so the text never has to grow past
    // this.
    test.reserve(approxBytes + 512);
    while (test.size() < approxBytes) {
        // The blank line goes before each question but the first, so the test does not end with
        // one.
        if (!test.empty()) test += "\r\n";
        const int questionWords = 60 + jitter(rng);
        AppendWords(test, rng, static_cast<std::size_t>(questionWords));
        test += "?\r\n";
        // One of the four answers, 0 to 3, gets the plus sign after its text.
        const int marked = static_cast<int>(rng() % 4);
        for (int a = 0; a < 4; ++a) {
            const int answerWords = 30 + jitter(rng);
            AppendWords(test, rng, static_cast<std::size_t>(answerWords));
            if (a == marked) test += '+';
            test += "\r\n";
        }
    }
    return test;
}

std::string ManyQuestionsTest(std::size_t questions) {
    std::string test;
    // A question takes 36 bytes besides the digits of its number, so 48 is enough for numbers of
    // up to twelve digits.
    test.reserve(questions * 48);
    for (std::size_t q = 0; q < questions; ++q) {
        if (q != 0) test += "\r\n";
        test += "\xC2\xEE\xEF\xF0\xEE\xF1 " + std::to_string(q) + "?\r\n";  // Вопрос
        // Four answers, the first of them marked.
        test += "\xE4\xE0+\r\n\xED\xE5\xF2\r\n\xED\xE5 \xE7\xED\xE0\xFE\r\n\xE2\xF1\xE5\r\n";
    }
    return test;
}

// Appends whole units only, so the result may pass approxBytes by less than one unit. The unit
// must not be empty, or the loop would never end for a size above zero.
std::string RepeatedTest(const std::string& unit, std::size_t approxBytes) {
    std::string test;
    test.reserve(approxBytes + unit.size());
    while (test.size() < approxBytes) test += unit;
    return test;
}

std::string OneQuestionTest(std::size_t answers) {
    std::mt19937 rng(3);
    std::string test = "\xC2\xEE\xEF\xF0\xEE\xF1?\r\n";  // Вопрос
    test.reserve(answers * 34 + 16);
    for (std::size_t a = 0; a < answers; ++a) {
        AppendWords(test, rng, 30);
        // Counted from zero, so this is the seventh; with fewer than seven answers none is marked.
        if (a == 6) test += '+';
        test += "\r\n";
    }
    return test;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps the line breaks as generated, and an existing file is replaced.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vorpex::bench
