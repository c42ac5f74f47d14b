// SPDX-License-Identifier: GPL-3.0-or-later
// A record from a shared folder, which anyone may have written: read, it either is refused
// with a reason or, written again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/JsonText.h"
#include "records/RecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorpex::records;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static JsonDocument doc;
    // Any bytes as a JSON string read back as a string.
    std::string quoted;
    AppendJsonString(quoted, bytes);
    doc.Parse(quoted);
    if (!doc.Root().Is(JsonRef::Kind::String)) std::abort();

    RunRecord first;
    try {
        first = RecordFromJson(bytes, doc);
    } catch (const RecordError&) {
        return 0;
    }
    const RunRecord again = RecordFromJson(RecordToJson(first), doc);
    if (again.id != first.id || again.login != first.login || again.grade != first.grade ||
        again.questions.size() != first.questions.size() || again.rightCount != first.rightCount ||
        again.questionCount != first.questionCount) {
        std::abort();
    }
    for (std::size_t i = 0; i < first.questions.size(); ++i) {
        if (again.questions[i].answer != first.questions[i].answer ||
            again.questions[i].number != first.questions[i].number) {
            std::abort();
        }
    }
    return 0;
}
