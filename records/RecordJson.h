// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The record as one xAPI statement (UTF-8 JSON, ending in a line break).
std::string RecordToJson(const RunRecord& record);

// Reads a record back; `scratch` is reused between calls. Throws RecordError.
RunRecord RecordFromJson(std::string_view json, JsonDocument& scratch);

}  // namespace vorpex::records
