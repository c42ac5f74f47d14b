// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex_make_records FOLDER COUNT: COUNT records of a class working through one 20-question
// test, as /results=FOLDER would leave them (120 learners, a few weeks of runs), written
// plainly and quickly (no sync), for timing vorpex-results.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "records/RecordJson.h"

// Fills a folder with made-up run records, one JSON file each, drawing answers and times from one
// random generator and deriving the counts and grade from the answers. Learners take turns by
// record number, so with COUNT above 120 each of them has several runs. A COUNT of zero still
// creates the folder but writes nothing.
int main(int argc, char** argv) {
    using namespace vorpex::records;
    if (argc != 3) {
        std::fprintf(stderr, "usage: vorpex_make_records FOLDER COUNT\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const long count = std::stol(argv[2]);
    std::filesystem::create_directories(folder);
    // A fixed seed, so the same build writes the same records on each run and timings stay
    // comparable.
    std::mt19937 random(2027);
    static const char* const kGrades[] = {"1 (нет верных ответов)", "2 (не удовлетворительно)",
                                          "3 (удовлетворительно)", "4 (Хорошо)", "5 (Отлично)"};
    for (long i = 0; i < count; ++i) {
        RunRecord r;
        const int learner = static_cast<int>(i % 120);
        r.id = std::to_string(i);
        char stamp[64];
        // Days run 01 to 28, valid in any month, and the hour moves on after 28 records, from 08
        // to 17: record 300 falls on day 21 (300 % 28 = 20) at hour 08 (300 / 28 = 10, 10 % 10 =
        // 0).
        std::snprintf(stamp, sizeof stamp, "2027-01-%02ldT%02ld:%02d:%02d.%03d+03:00", 1 + i % 28,
                      8 + i / 28 % 10, static_cast<int>(random() % 60),
                      static_cast<int>(random() % 60), static_cast<int>(random() % 1000));
        r.timestamp = stamp;
        r.login = "ученик" + std::to_string(learner);
        r.computer = "КЛАСС-" + std::to_string(learner % 30);
        r.testFile = "контрольная.tst";
        r.testSha256 = std::string(64, 'c');
        for (int q = 1; q <= 20; ++q) {
            // Later questions are harder.
            const bool right = static_cast<int>(random() % 100) >= q * 4;
            // Drawn even when the answer is right, so each question takes the same number of
            // draws.
            const int pick = static_cast<int>(random() % 4);
            r.questions.push_back({q,
                                   right ? "верный ответ " + std::to_string(q)
                                         : "неверный ответ " + std::to_string(pick),
                                   right, 5.0 + static_cast<double>(random() % 60000) / 1000,
                                   "Вопрос " + std::to_string(q) + " контрольной?"});
            r.rightCount += right ? 1 : 0;
        }
        r.questionCount = 20;
        r.errorCount = 20 - r.rightCount;
        const double share = r.rightCount / 20.0;
        // Picks an index into kGrades: 8 right of 20 is 0.4, not below it, so index 2; 14 gives
        // index 3, and only all 20 give index 4.
        r.grade = kGrades[r.rightCount == 0 ? 0
                          : share < 0.4     ? 1
                          : share < 0.7     ? 2
                          : share < 1       ? 3
                                            : 4];
        r.seconds = 600;
        // The time in the name is the same for all; the record number keeps the names apart.
        std::ofstream out(folder / ("2027-01-04-091502-" + std::to_string(i) + ".json"),
                          std::ios::binary);
        out << RecordToJson(r);
        if (!out) {
            std::fprintf(stderr, "cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
