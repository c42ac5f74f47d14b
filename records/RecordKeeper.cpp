// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordKeeper.h"

#include <fstream>
#include <iterator>

#include "engine/file/TestText.h"
#include "engine/text/Utf8.h"
#include "platform/records/LocalTime.h"
#include "platform/records/RecordFolder.h"
#include "platform/records/UserIdentity.h"
#include "records/RecordJson.h"
#include "records/Sha256.h"

namespace vorpex::records {

// Turns a finished run into a JSON record file in one folder. Keep takes login, computer and time
// once, as a RunPlace, builds the record from it with a new UUID and the test file's hash, and
// passes the JSON to platform::WriteNewFile. The same RunPlace supplies the record's timestamp and
// the file name, so the two show the same moment.
RunPlace CurrentPlace() {
    RunPlace place;
    place.login = platform::LoginName();
    place.computer = platform::ComputerName();
    place.timestamp = platform::LocalTimestamp(std::chrono::system_clock::now());
    // 2027-01-04T09:15:02.250+03:00 -> 2027-01-04-091502
    const std::string& t = place.timestamp;
    // Cuts by fixed position, so the timestamp must have at least 19 characters, with the date
    // first and two-digit time parts.
    place.fileStamp = t.substr(0, 10) + "-" + t.substr(11, 2) + t.substr(14, 2) + t.substr(17, 2);
    return place;
}

std::string TestFileSha256(const RunLog& run) {
    Sha256 hash;
    if (run.test != nullptr && !run.test->EndedAtNul()) {
        // The mark goes in before the text, because a digest depends on the order of its bytes.
        if (run.test->HadByteOrderMark()) hash.Add(kUtf8ByteOrderMark);
        hash.Add(run.test->Bytes());
        return hash.HexDigest();
    }
    std::ifstream in(run.file, std::ios::binary);
    char buffer[65536];
    // The last block is usually shorter than the buffer, which makes read fail although bytes
    // arrived; gcount keeps them from being lost. The next pass reads nothing and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        hash.Add({buffer, static_cast<std::size_t>(in.gcount())});
    }
    return hash.HexDigest();
}

RunRecord MakeRecord(const RunLog& run, const RunPlace& place, std::string id) {
    RunRecord r;
    r.id = std::move(id);
    r.timestamp = place.timestamp;
    r.login = place.login;
    r.computer = place.computer;
    const std::u8string name = run.file.filename().u8string();
    r.testFile.assign(name.begin(), name.end());
    r.testSha256 = TestFileSha256(run);
    for (const AnsweredQuestion& q : run.questions) {
        r.questions.push_back(
            {q.number, q.picked, q.right, q.spent.count() / 1000.0, q.question, q.answered});
    }
    r.questionCount = run.questionCount;
    r.rightCount = run.rightCount;
    r.errorCount = run.errorCount;
    r.grade = run.gradeText;
    r.timeRanOut = run.timeRanOut;
    r.seconds = run.duration.count() / 1000.0;
    return r;
}

std::string NewUuid() {
    // Two random parts of 64 bits, with the version and variant bits set.
    std::string hex = platform::RandomNamePart() + platform::RandomNamePart();
    // The two parts must give 32 hex digits. Position 12 holds the version and position 16 the
    // variant, which has to be 8, 9, a or b: '7' has code 55, and 55 % 4 = 3 picks b.
    hex[12] = '4';
    hex[16] = "89ab"[hex[16] % 4];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

std::string RecordFileStem(const RunPlace& place) {
    std::string login;
    for (std::size_t at = 0; at < place.login.size();) {
        const std::size_t start = at;
        const char32_t c = NextUtf8(place.login, at);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        // Letters beyond ASCII are copied whole, while other ASCII characters and malformed bytes
        // become "_": LAB\anna turns into LAB_anna.
        if (plain || (c >= 0x80 && c != 0xFFFD)) {
            login.append(place.login, start, at - start);
        } else {
            login += '_';
        }
    }
    // resize counts bytes, and a plain 32 could split a character, so the length comes from the
    // UTF-8 helper.
    login.resize(Utf8PrefixLength(login, 32));
    return login.empty() ? place.fileStamp : place.fileStamp + "-" + login;
}

std::filesystem::path RecordKeeper::Keep(const RunLog& run) const {
    const RunPlace place = CurrentPlace();
    const std::string json = RecordToJson(MakeRecord(run, place, NewUuid()));
    return platform::WriteNewFile(folder_, RecordFileStem(place), ".json", json);
}

}  // namespace vorpex::records
