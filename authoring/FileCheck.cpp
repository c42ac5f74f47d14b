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

// Reads a test file, scans its questions and passes both to CheckTest together with the file's
// size and its picture folder. With two or more cores the scan runs beside the read, otherwise
// after it. A size that cannot be read becomes 0 rather than an error.
std::uint64_t SizeOf(const std::filesystem::path& path) {
    std::error_code noSize;
    const std::uintmax_t size = std::filesystem::file_size(path, noSize);
    return noSize ? 0 : size;
}

}  // namespace

CheckSummary CheckTestFile(const std::filesystem::path& path, const FindingSink& sink) {
    std::optional<QuestionScan> scan;
    TestText text;
    // The standard lets this return 0 when the count is unknown; that too takes the
    // single-threaded way.
    if (std::thread::hardware_concurrency() < 2) {
        text = ReadTestFile(path);
    } else {
        QuestionScanThread scanThread;
        text = ReadTestFile(path, kTextCapacity, &scanThread);
        // Taken while `scanThread` is still alive and only after the read has returned the whole
        // text.
        scan = scanThread.Take(text);
    }
    if (!scan) scan = ScanQuestions(text);
    // A bare name such as `test.txt` has no parent path, so the current folder is used.
    PictureFolder pictures(path.has_parent_path() ? path.parent_path() : ".");
    return CheckTest(text, SizeOf(path), &*scan, sink, kAnswersListLimits, &pictures);
}

}  // namespace vorpex::authoring
