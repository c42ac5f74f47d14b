// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/FileCheck.h"

#include <cstdint>
#include <optional>
#include <system_error>
#include <thread>

#include "authoring/QuestionScanThread.h"
#include "engine/file/TestFileReader.h"

namespace vorpex::authoring {

namespace {

std::uint64_t SizeOf(const std::filesystem::path& path) {
    std::error_code noSize;
    const std::uintmax_t size = std::filesystem::file_size(path, noSize);
    return noSize ? 0 : size;
}

}  // namespace

CheckReport CheckTestFile(const std::filesystem::path& path) {
    if (std::thread::hardware_concurrency() < 2) {
        const TestText text = ReadTestFile(path);
        return CheckTest(text, SizeOf(path));
    }
    QuestionScanThread scanThread;
    const TestText text = ReadTestFile(path, kTextCapacity, &scanThread);
    const std::optional<QuestionScan> scan = scanThread.Take(text);
    const std::uint64_t size = SizeOf(path);
    return scan ? CheckTest(text, size, *scan) : CheckTest(text, size);
}

}  // namespace vorpex::authoring
