// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/QuestionPipe.h"

#include <string>
#include <utility>

namespace vorpex::authoring {

// Carries questions to the writer's thread in batches: Add fills one, Hand exchanges it, and Run
// takes it and calls Write. Finish must be called to send the last partial batch and learn of a
// failure. The thread can start here because thread_ is declared last, after the members Run uses.
QuestionPipe::QuestionPipe(QuestionWriter& writer, NoteSink& notes)
    : writer_(writer), notes_(notes), thread_([this] { Run(); }) {}

QuestionPipe::~QuestionPipe() {
    Stop();
}

void QuestionPipe::Add(Question& q) {
    if (filling_.count == filling_.questions.size()) filling_.questions.emplace_back();
    std::swap(filling_.questions[filling_.count++], q);
    if (filling_.count == kBatchQuestions) Hand();
}

void QuestionPipe::Add(std::size_t line, std::string_view message, bool skipped) {
    // The tag is the index the next question will get: after three questions it is 3, so Write
    // tells the note before questions[3].
    filling_.notes.emplace_back(filling_.count, Note{line, std::string(message), skipped});
}

void QuestionPipe::Hand() {
    // The thread's last batch comes back, its questions' room to be filled again.
    batches_.Give(filling_);
    filling_.count = 0;
    filling_.notes.clear();
}

void QuestionPipe::Run() {
    Batch batch;
    while (batches_.Take(batch)) {
        if (failure_) continue;
        try {
            Write(batch);
        } catch (...) {
            failure_ = std::current_exception();
        }
    }
}

void QuestionPipe::Write(const Batch& batch) {
    std::size_t note = 0;
    // The extra pass at i == count tells the notes that follow the last question.
    for (std::size_t i = 0; i <= batch.count; ++i) {
        for (; note < batch.notes.size() && batch.notes[note].first == i; ++note) {
            notes_.Add(batch.notes[note].second);
        }
        if (i < batch.count) writer_.Add(batch.questions[i]);
    }
}

void QuestionPipe::Stop() {
    if (!thread_.joinable()) return;
    batches_.Close();
    thread_.join();
}

void QuestionPipe::Finish() {
    if (filling_.count != 0 || !filling_.notes.empty()) Hand();
    Stop();
    // Stop has joined the thread, so failure_ is read without a lock.
    if (failure_) std::rethrow_exception(failure_);
}

}  // namespace vorpex::authoring
