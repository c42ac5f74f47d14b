// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/run/RunLog.h"
#include "records/RunRecord.h"

namespace vorpex::records {

// Who ran the test, where and when: taken from the system as a run ends.
struct RunPlace {
    std::string login;
    std::string computer;
    std::string timestamp;  // local time with its offset
    std::string fileStamp;  // the same moment for a file name: 2027-01-04-091502
};
RunPlace CurrentPlace();

// The SHA-256 of the test file's bytes as loaded: the byte-order mark it began with and
// its text; read again from the file when a NUL cut the text short.
std::string TestFileSha256(const RunLog& run);

RunRecord MakeRecord(const RunLog& run, const RunPlace& place, std::string id);

// A random version 4 UUID, for a record's id.
std::string NewUuid();

// The first part of a record's file name: when and who, with only characters every file
// system takes.
std::string RecordFileStem(const RunPlace& place);

// Writes each finished run as a record into one folder. Throws the error box's message.
class RecordKeeper {
  public:
    explicit RecordKeeper(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path Keep(const RunLog& run) const;
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace vorpex::records
