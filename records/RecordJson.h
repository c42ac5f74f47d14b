// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "records/JsonDocument.h"
#include "records/RunRecord.h"

namespace vorpex::records {

// The layout a record is written in; a reader refuses any other.
inline constexpr int kRecordLayout = 1;

// A record that cannot be read back: not JSON, another layout, a field missing or of the
// wrong kind. what() says which, in Russian.
class RecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A record's timestamp as milliseconds since 1970 in UTC; none when it is not of the form
// written (date, time to the second or finer, "Z" or an offset).
std::optional<std::int64_t> TimestampUtcMs(std::string_view timestamp);

// The grade's number, 1 to 5, from its text ("4 (Хорошо)"); 0 when it has none.
int GradeNumber(std::string_view gradeText);

// The record as one xAPI statement (UTF-8 JSON, ending in a line break).
std::string RecordToJson(const RunRecord& record);

// Reads a record back; `scratch` is reused between calls. Throws RecordError.
RunRecord RecordFromJson(std::string_view json, JsonDocument& scratch);

}  // namespace vorpex::records
