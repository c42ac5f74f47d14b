// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "records/ResultsReport.h"

namespace vorpex::records {

// Records larger than this are not read: a run of the largest test fits many times over.
inline constexpr std::uintmax_t kMaxRecordBytes = 64u << 20;

// Reads every record (`*.json`, not a hidden or temporary file) in a folder, or one
// given as a file, into the builder. Each that cannot be read is told to `skipped` as
// the file and why. Returns false when the folder itself cannot be read (told the same
// way, the system's error put in words by `cause`).
bool ScanRecords(
    const std::filesystem::path& where, ReportBuilder& builder,
    const std::function<void(const std::filesystem::path&, const std::string&)>& skipped,
    const std::function<std::string(const std::error_code&)>& cause);

}  // namespace vorpex::records
