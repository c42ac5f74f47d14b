// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vorpex::authoring {

// One single-choice question on its way between formats, UTF-8. A text is either plain or
// HTML markup, as its format holds it.
struct Question {
    std::size_t line = 0;  // where it starts in its file, from 1
    std::string text;
    bool textIsHtml = false;
    std::vector<std::string> answers;
    bool answersAreHtml = false;
    std::size_t right = 0;  // the position of the right answer
};

// What a conversion could not carry over, at the line of the input it concerns.
struct Note {
    std::size_t line;
    std::string message;   // Russian, UTF-8
    bool skipped = false;  // a writer left the question out
};

// Questions one at a time, so that a large test is never held whole in this form.
using QuestionSink = std::function<void(Question&&)>;

// A format's writer, a question at a time; a question it cannot carry is noted, with
// `skipped` when it is left out.
class QuestionWriter {
  public:
    virtual ~QuestionWriter() = default;
    virtual void Add(const Question& q) = 0;
    // Room for an output of about this size, so that a large one is not copied as it grows.
    virtual void Expect(std::size_t bytes) = 0;
    // The output's bytes; the writer is spent.
    virtual std::string Finish() = 0;
};

// A writer whose output grows in memory, with what it tells.
class TextWriter : public QuestionWriter {
  public:
    explicit TextWriter(std::vector<Note>& notes) : notes_(notes) {}
    void Expect(std::size_t bytes) override { out_.reserve(bytes); }
    std::string Finish() override { return std::move(out_); }

  protected:
    void Skip(std::size_t line, std::string message) {
        notes_.push_back({line, std::move(message), true});
    }

    std::vector<Note>& notes_;
    std::string out_;
};

// Every question through one writer, for a test at hand whole.
template <typename Writer, typename... Args>
std::string WriteEach(const std::vector<Question>& questions, Args&&... args) {
    Writer writer(std::forward<Args>(args)...);
    for (const Question& q : questions) writer.Add(q);
    return writer.Finish();
}

}  // namespace vorpex::authoring
