// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/QuestionScanThread.h"

#include <algorithm>
#include <utility>

namespace vorpex::authoring {

namespace {

struct Stopped {};  // thrown through the scan to leave it

// The thread takes the text in steps of this much at most, so that what it has been
// given is close to where it is when the read ends.
constexpr std::size_t kStep = std::size_t{256} << 10;

}  // namespace

QuestionScanThread::QuestionScanThread(const QuestionLimits& limits, std::size_t worthCutting)
    : limits_(limits), worthCutting_(worthCutting), thread_([this] { Run(); }) {}

QuestionScanThread::~QuestionScanThread() {
    Stop();
}

void QuestionScanThread::Settled(const char* text, std::size_t bytes) {
    {
        const std::lock_guard lock(mutex_);
        text_ = {text, bytes, false};
    }
    changed_.notify_one();
}

// The reading thread is free from here on: it scans the second half of what is left.
void QuestionScanThread::Finished(const char* text, std::size_t bytes) {
    {
        const std::lock_guard lock(mutex_);
        size_ = bytes;
        std::size_t cut = bytes;
        if (bytes - std::min(bytes, given_) > worthCutting_) {
            cut = CutAfter({text, bytes}, given_ + (bytes - given_) / 2);
        }
        text_ = {text, cut, true};
    }
    changed_.notify_one();
}

void QuestionScanThread::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable()) thread_.join();
}

std::optional<QuestionScan> QuestionScanThread::Take(const TestText& text) {
    TextSoFar cut;
    bool same = false;
    {
        const std::lock_guard lock(mutex_);
        cut = text_;
        same = cut.whole && cut.bytes == text.Bytes().data() && size_ == text.Bytes().size();
    }
    std::optional<QuestionScan> rest;
    if (same && cut.settled < text.Bytes().size()) {
        try {
            rest = ScanQuestionsFromCut(text.Bytes().substr(cut.settled), true, limits_);
        } catch (...) {
            Stop();  // the thread reads the text until it is done: it must be done first
            throw;
        }
    }
    if (thread_.joinable()) thread_.join();
    const std::lock_guard lock(mutex_);
    if (stopped_ || !scan_ || !same) return std::nullopt;
    QuestionScan scan = std::move(*scan_);
    scan_.reset();
    if (rest) Append(scan, *rest);
    if (text.Encoding() != TextEncoding::Windows1251) {
        scan.undefinedByteLines.clear();
        scan.undefinedFrom = kNoLine;
        scan.utf8Candidates.clear();
        scan.utf8From = scan.utf8CandidatesFrom = kNoLine;
    }
    return scan;
}

TextSoFar QuestionScanThread::WaitBeyond(std::size_t settled) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || text_.whole || text_.settled > settled; });
    if (stopped_) throw Stopped{};
    TextSoFar given = text_;
    if (!given.whole) given.settled = std::min(given.settled, settled + kStep);
    given_ = given.settled;
    return given;
}

void QuestionScanThread::Run() {
    try {
        QuestionScan scan = ScanQuestionsAsRead(
            [this](std::size_t settled) { return WaitBeyond(settled); }, limits_);
        const std::lock_guard lock(mutex_);
        scan_ = std::move(scan);
    } catch (...) {
        // Stopped, or out of memory: the reading thread scans the text again itself, and
        // a failure there is told as any other.
    }
}

}  // namespace vorpex::authoring
