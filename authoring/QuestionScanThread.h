// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>

#include "authoring/QuestionScan.h"
#include "engine/file/ReadWatcher.h"
#include "engine/file/TestText.h"

namespace vorpex::authoring {

// The checker's pass over a test on a thread of its own, following the read as it goes;
// once the read is done, the reading thread scans the second half of what is left. On a
// second core the check then takes about as long as the read.
class QuestionScanThread final : public ReadWatcher {
  public:
    // Less than `worthCutting` bytes left to scan when the read ends are not worth a
    // second scan.
    explicit QuestionScanThread(const QuestionLimits& limits = kAnswersListLimits,
                                std::size_t worthCutting = std::size_t{1} << 20);
    QuestionScanThread(const QuestionScanThread&) = delete;
    QuestionScanThread& operator=(const QuestionScanThread&) = delete;
    ~QuestionScanThread() override;

    void Settled(const char* text, std::size_t bytes) override;
    void Finished(const char* text, std::size_t bytes) override;
    void Stop() override;

    // The scan of `text`, the one the read finished with; none when the read stopped it
    // or it was of some other text. Taken, on the reading thread, before the text goes.
    std::optional<QuestionScan> Take(const TestText& text);

  private:
    void Run();
    TextSoFar WaitBeyond(std::size_t settled);

    std::mutex mutex_;
    std::condition_variable changed_;
    TextSoFar text_;         // as the thread is to scan it: up to the cut, once whole
    std::size_t size_ = 0;   // the whole text's, once read
    std::size_t given_ = 0;  // the most the thread has been given to scan
    const QuestionLimits limits_;
    const std::size_t worthCutting_;
    bool stopped_ = false;
    std::optional<QuestionScan> scan_;
    std::thread thread_;  // last: it starts once the rest is there
};

}  // namespace vorpex::authoring
