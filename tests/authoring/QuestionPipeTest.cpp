// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "authoring/QuestionPipe.h"

namespace vorpex::authoring {
namespace {

// Tells each question it is given, with what it holds, and fails where told to.
class TellingWriter final : public QuestionWriter {
  public:
    TellingWriter(NoteSink& notes, std::size_t failAt) : notes_(notes), failAt_(failAt) {}
    void Add(const Question& q) override {
        if (q.line == failAt_) throw std::runtime_error("writer failed");
        notes_.Add({q.line, "written " + q.text + "/" + std::to_string(q.answers.size()) + "/" +
                                q.answers.back()});
    }

  private:
    NoteSink& notes_;
    std::size_t failAt_;
};

// Questions of one to five answers, some with reader notes before and after them: through
// the pipe the writer sees each as it was, and every note comes in the order of one thread.
TEST(QuestionPipe, WritesEachQuestionAsReadWithTheNotesInOrder) {
    for (const std::size_t count : {0, 1, 511, 512, 513, 3000}) {
        std::vector<Note> direct, piped;
        NoteList directNotes(direct), pipedNotes(piped);
        TellingWriter directWriter(directNotes, 0), pipedWriter(pipedNotes, 0);
        QuestionPipe pipe(pipedWriter, pipedNotes);
        Question q;  // one, reused as a reader does
        for (std::size_t i = 1; i <= count; ++i) {
            q.Clear();
            q.line = i;
            q.text = "Q" + std::to_string(i);
            for (std::size_t a = 0; a <= i % 5; ++a) q.AddAnswer() = std::to_string(i * 10 + a);
            for (NoteSink* sink :
                 {static_cast<NoteSink*>(&directNotes), static_cast<NoteSink*>(&pipe)}) {
                if (i % 7 == 0) sink->Add({i, "before"});
            }
            directWriter.Add(q);
            pipe.Add(q);
        }
        directNotes.Add({count, "after"});
        pipe.Add({count, "after"});
        pipe.Finish();
        ASSERT_EQ(piped.size(), direct.size()) << count;
        for (std::size_t i = 0; i < direct.size(); ++i) {
            EXPECT_EQ(piped[i].line, direct[i].line) << count << " " << i;
            EXPECT_EQ(piped[i].message, direct[i].message) << count << " " << i;
        }
    }
}

TEST(QuestionPipe, WhatTheWriterThrowsComesBackAtTheEnd) {
    std::vector<Note> notes;
    NoteList list(notes);
    TellingWriter writer(list, 700);
    QuestionPipe pipe(writer, list);
    Question q;
    for (std::size_t i = 1; i <= 1000; ++i) {
        q.Clear();
        q.line = i;
        q.AddAnswer() = "a";
        pipe.Add(q);
    }
    EXPECT_THROW(pipe.Finish(), std::runtime_error);
    EXPECT_EQ(notes.size(), 699u);
}

}  // namespace
}  // namespace vorpex::authoring
