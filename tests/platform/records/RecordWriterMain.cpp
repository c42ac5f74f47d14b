// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex_record_writer FOLDER COUNT [START]: puts COUNT records into FOLDER, as that many
// finished runs would, once the file START exists (so that many writers begin together).
// Each record's id is this process's tag and the record's number. Exit status 1 with the
// error box's text on the standard error when one cannot be written.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "platform/records/RecordFolder.h"
#include "records/RecordJson.h"

int main(int argc, char** argv) {
    using namespace vorpex;
    if (argc < 3) return 2;
    const std::string folderName = argv[1];
    const std::filesystem::path folder(std::u8string(folderName.begin(), folderName.end()));
    const int count = std::stoi(argv[2]);
    if (argc > 3) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(argv[3]) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    const std::string tag = platform::RandomNamePart();
    records::RunRecord r;
    r.timestamp = "2027-01-04T09:15:02.250+03:00";
    r.login = "ученик";
    r.computer = "КЛАСС-" + tag;
    r.testFile = "урок.tst";
    r.testSha256 = std::string(64, '0');
    for (int q = 1; q <= 20; ++q)
        r.questions.push_back({q, "ответ " + std::to_string(q), q % 2 == 0, q * 1.5,
                               "Вопрос " + std::to_string(q) + "?"});
    r.questionCount = 20;
    r.rightCount = 10;
    r.errorCount = 10;
    r.grade = "3 (удовлетворительно)";
    try {
        for (int i = 0; i < count; ++i) {
            r.id = tag + "-" + std::to_string(i);
            platform::WriteNewFile(folder, "2027-01-04-091502-ученик", ".json",
                                   records::RecordToJson(r));
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
