// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/file/TestText.h"

namespace vorpex::records {

// What the run tells of itself when it ends. Texts are UTF-8.
struct FinishedQuestion {
    std::int32_t number = 0;            // in the file, from 1
    std::optional<std::string> picked;  // the shown text picked; none when nothing was
    bool right = false;
    std::chrono::milliseconds spent{0};
};

struct FinishedRun {
    std::filesystem::path file;
    const TestText* test = nullptr;  // the loaded text, for its hash
    std::vector<FinishedQuestion> questions;
    std::int32_t questionCount = 0;
    std::int32_t rightCount = 0;
    std::int32_t errorCount = 0;
    std::string gradeText;
    bool timeRanOut = false;
    std::chrono::milliseconds duration{0};
};

}  // namespace vorpex::records
