// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <exception>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "authoring/Handoff.h"
#include "authoring/Question.h"

namespace vorpex::authoring {

// A reader's questions handed to their writer on a thread of its own, a batch at a time, so
// that reading the next ones and writing these share the work. The reader's notes travel
// in the batch among its questions and reach `notes` on the writer's thread, in the order
// one thread would give them.
class QuestionPipe final : public NoteSink {
  public:
    // Until Finish() returns, `writer` and `notes` are the pipe's thread's alone.
    QuestionPipe(QuestionWriter& writer, NoteSink& notes);
    // Stops the thread; what it was not handed yet is let go.
    ~QuestionPipe() override;
    QuestionPipe(const QuestionPipe&) = delete;
    QuestionPipe& operator=(const QuestionPipe&) = delete;

    // Takes the reader's question, leaving it one of the pipe's done with, whose room the
    // reader fills next.
    void Add(Question& q);
    using NoteSink::Add;
    void Add(std::size_t line, std::string_view message, bool skipped) override;
    // Every question handed on and written; throws what the writer threw.
    void Finish();

  private:
    struct Batch {
        std::vector<Question> questions;  // the first `count` are this batch's
        std::size_t count = 0;
        std::vector<std::pair<std::size_t, Note>> notes;  // each before question `first`
    };
    static constexpr std::size_t kBatchQuestions = 512;

    void Hand();
    void Run();
    void Write(const Batch& batch);
    void Stop();

    QuestionWriter& writer_;
    NoteSink& notes_;
    Batch filling_;
    Handoff<Batch> batches_;
    std::exception_ptr failure_;  // the thread's, read once it has ended
    std::thread thread_;
};

}  // namespace vorpex::authoring
