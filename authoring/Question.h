// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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

    // Empties it for the next question of a reader, keeping the strings' room.
    void Clear() {
        line = 0;
        text.clear();
        textIsHtml = answersAreHtml = false;
        right = 0;
        for (std::string& a : answers) spare_.push_back(std::move(a));
        answers.clear();
    }
    // A new empty answer at the end, in the room of an earlier question's when there is one.
    std::string& AddAnswer() {
        if (spare_.empty()) return answers.emplace_back();
        answers.push_back(std::move(spare_.back()));
        spare_.pop_back();
        answers.back().clear();
        return answers.back();
    }

  private:
    std::vector<std::string> spare_;
};

// What a conversion could not carry over, at the line of the input it concerns.
struct Note {
    std::size_t line;
    std::string message;   // Russian, UTF-8
    bool skipped = false;  // a writer left the question out
};

// Where notes go as they are made: printed at once by the tool, so that the notes of a
// large input are never held.
class NoteSink {
  public:
    virtual ~NoteSink() = default;
    // The message is only read during the call: a fixed text costs no copy.
    virtual void Add(std::size_t line, std::string_view message, bool skipped) = 0;
    void Add(const Note& note) { Add(note.line, note.message, note.skipped); }
};

// Notes kept in a list, for a test at hand whole.
class NoteList final : public NoteSink {
  public:
    explicit NoteList(std::vector<Note>& notes) : notes_(notes) {}
    using NoteSink::Add;
    void Add(std::size_t line, std::string_view message, bool skipped) override {
        notes_.push_back({line, std::string(message), skipped});
    }

  private:
    std::vector<Note>& notes_;
};

// Questions one at a time, so that a large test is never held whole in this form. The
// question is the reader's, and the sink may take its strings, leaving others (with their
// room) in their place: a reader Clear()s it before the next.
using QuestionSink = std::function<void(Question&)>;

// Bytes on their way to an output. A writer appends a question's bytes to Buffer(), may
// take them back (resize) until it calls Pass(), and Pass() hands a full block on, so that
// the output is written as it is made, never held whole.
class ByteSink {
  public:
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

    virtual ~ByteSink() = default;
    std::string& Buffer() { return buffer_; }
    void Pass() {
        if (buffer_.size() >= kBlockBytes) Put(buffer_);
    }
    // What is left, at the end.
    void Flush() {
        if (!buffer_.empty()) Put(buffer_);
    }

  protected:
    // Takes the bytes of `block` and leaves it empty, its room to be filled again.
    virtual void Put(std::string& block) = 0;

  private:
    std::string buffer_;
};

// Bytes gathered in memory, for a test at hand whole.
class StringSink final : public ByteSink {
  public:
    std::string Take() {
        Flush();
        return std::move(bytes_);
    }

  protected:
    void Put(std::string& block) override {
        bytes_ += block;
        block.clear();
    }

  private:
    std::string bytes_;
};

// A format's writer, a question at a time, into its sink; a question it cannot carry is
// noted, with `skipped` when it is left out.
class QuestionWriter {
  public:
    virtual ~QuestionWriter() = default;
    virtual void Add(const Question& q) = 0;
    // The format's end, once the questions are all there.
    virtual void Finish() {}
};

// A writer of a text format, with what it tells.
class TextWriter : public QuestionWriter {
  public:
    TextWriter(ByteSink& out, NoteSink& notes) : sink_(out), notes_(notes) {}

  protected:
    // The bytes of the output not yet handed on; the writer appends to them.
    std::string& Out() { return sink_.Buffer(); }
    // After each question written: what it wrote may go to the output.
    void Pass() {
        wrote_ = true;
        sink_.Pass();
    }
    void Tell(std::size_t line, std::string_view message) { notes_.Add(line, message, false); }
    void Skip(std::size_t line, std::string_view message) { notes_.Add(line, message, true); }

    ByteSink& sink_;
    NoteSink& notes_;
    bool wrote_ = false;  // a question is in the output: the next is set apart from it
};

// Every question through one writer, for a test at hand whole: its bytes.
template <typename Writer, typename... Args>
std::string WriteEach(const std::vector<Question>& questions, std::vector<Note>& notes,
                      Args&&... args) {
    StringSink out;
    NoteList list(notes);
    Writer writer(out, list, std::forward<Args>(args)...);
    for (const Question& q : questions) writer.Add(q);
    writer.Finish();
    return out.Take();
}

// A reader's questions gathered, for a test at hand whole.
template <typename Read>
std::vector<Question> ReadEach(std::vector<Note>& notes, Read read) {
    std::vector<Question> questions;
    NoteList list(notes);
    read(list, [&](Question& q) { questions.push_back(q); });
    return questions;
}

}  // namespace vorpex::authoring
