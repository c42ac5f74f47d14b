// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/TestChecker.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "authoring/AnswerMarkup.h"
#include "authoring/CheckBlockScan.h"
#include "authoring/EncodingFindings.h"
#include "authoring/QuestionScan.h"
#include "authoring/StrayMark.h"
#include "authoring/Utf8LineRuns.h"
#include "engine/run/AnswerMark.h"
#include "engine/run/QuestionLimits.h"
#include "engine/text/Cp1251Text.h"
#include "engine/text/EncodingDetector.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

bool OnlySpaces(std::string_view line) {
    return !line.empty() && line.find_first_not_of(" \t") == std::string_view::npos;
}

// "<" and a letter, "/" or "!", and a ">" after them: what a list would take for a tag.
bool HasTag(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const bool opens = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') ||
                           next == '/' || next == '!';
        if (opens && text.find('>', at) != std::string_view::npos) return true;
    }
    return false;
}

// A character's length is its byte count in Windows-1251, its character count in UTF-8.
std::size_t Characters(std::string_view line, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? Utf8Length(line) : line.size();
}

bool IsValidUtf8(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t from = at;
        if (NextUtf8(line, at) == U'\uFFFD' && line.substr(from, at - from) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

const char* const kUndefinedByte = "байт 0x98 не означает никакого знака в Windows-1251";
const char* const kLfCr = "переводы строки LF CR читаются как два: после строки пустая строка";

// One kind of finding of single lines, in line order: the lines the scan kept, then from
// `plainFrom` on, each line looked at in turn.
struct LineFinds {
    const std::vector<std::size_t>* kept = nullptr;
    std::size_t next = 0;  // in kept
    std::size_t plainFrom = kNoLine;
    const char* message = nullptr;
    std::optional<std::size_t> head;  // the next line to tell, once known
    bool done = false;
};

class Checker {
  public:
    Checker(const TestText& text, std::uint64_t fileSize, const QuestionLimits& limits,
            const FindingSink& sink, PictureFolder* pictures, std::size_t compareAnswersUpTo)
        : text_(text),
          fileSize_(fileSize),
          limits_(limits),
          sink_(sink),
          compareAnswers_(text.Bytes().size() <= compareAnswersUpTo) {
        if (pictures == nullptr) return;
        const bool cp1251 = text.Encoding() == TextEncoding::Windows1251;
        pictures_ = [pictures, cp1251](std::string_view name) {
            return pictures->ProblemOf(cp1251 ? Cp1251ToUtf8(name) : std::string(name));
        };
    }

    // The plain walk without a scan, else the scan's questions to read closely.
    CheckSummary Run(const QuestionScan* scan) {
        summary_.encoding = text_.Encoding();
        summary_.questions = static_cast<std::size_t>(text_.BlankCount()) + 1;
        SetUpLineFinds(scan);
        EncodingFacts encoding = EncodingFindings(text_);
        encodingFinds_ = std::move(encoding.findings);
        mixedFrom_ = encoding.mixedFrom;
        utf8Runs_.emplace(text_, mixedFrom_, scan);
        if (StartsAsUtf16(text_)) {
            // Its bytes read one by one are no test: nothing else in them is worth telling.
            TellLineFindsBefore(kNoLine);
            return summary_;
        }
        if (text_.LineCount() == 0 && !text_.EndedAtNul()) {
            Add(0, "файл пуст: в тесте один вопрос без текста");
        }
        // Answers are compared only in a test of a size a person writes: the scan cannot
        // tell where two are the same, so every question is read then.
        if (scan == nullptr || compareAnswers_) {
            CheckQuestionsFrom(0);
        } else {
            TestText::Cursor cursor = text_.LinesFrom(0);
            std::size_t at = 0;  // the cursor's line
            for (const std::size_t j : scan->closeLook) {
                if (at != j) {
                    cursor = text_.LinesFrom(j);
                    at = j;
                }
                CheckQuestion(cursor, at);
            }
            summary_.answers += scan->soundAnswers;
            if (scan->closeLookFrom != kNoLine) CheckQuestionsFrom(scan->closeLookFrom);
        }
        TellLineFindsBefore(kNoLine);
        CheckNul();
        return summary_;
    }

  private:
    enum Kind { kUndefinedFind, kBrokenUtf8Find, kLfCrFind, kKinds };

    void Add(std::size_t index, std::string message) {
        TellLineFindsBefore(index);
        Tell(index, std::move(message));
    }

    void Tell(std::size_t index, std::string message) {
        ++summary_.findingCount;
        sink_({index + 1, std::move(message)});
    }

    void SetUpLineFinds(const QuestionScan* scan) {
        LineFinds& undefined = finds_[kUndefinedFind];
        undefined.message = kUndefinedByte;
        LineFinds& broken = finds_[kBrokenUtf8Find];
        broken.message = "байты не по правилам UTF-8: на их месте будет «\xEF\xBF\xBD»";
        LineFinds& lfCr = finds_[kLfCrFind];
        lfCr.message = kLfCr;
        if (scan == nullptr) {
            undefined.plainFrom = lfCr.plainFrom = 0;
        } else {
            undefined.kept = &scan->undefinedByteLines;
            undefined.plainFrom = scan->undefinedFrom;
            lfCr.kept = &scan->lfCrLines;
            lfCr.plainFrom = scan->lfCrFrom;
        }
        // After the byte-order mark, bytes that are not UTF-8 are shown as U+FFFD.
        broken.done = true;
        if (text_.Encoding() == TextEncoding::Utf8 && text_.HadByteOrderMark()) {
            EncodingDetector valid;
            valid.Feed(text_.Bytes().data(), text_.Bytes().size());
            if (!valid.Valid()) {
                broken.done = false;
                broken.plainFrom = 0;
            }
        }
        undefined.done = text_.Encoding() != TextEncoding::Windows1251;
    }

    // Whether line i holds a finding of the kind, looked at in itself.
    bool Holds(Kind kind, std::size_t i) const {
        const std::string_view full = text_.FullLine(i);
        switch (kind) {
            case kUndefinedFind:
                return full.find(kUndefinedCp1251) != std::string_view::npos;
            case kBrokenUtf8Find:
                return !IsValidUtf8(full);
            case kLfCrFind: {
                // The line ends in an LF of its own, and a CR follows it.
                const std::string_view bytes = text_.Bytes();
                const auto end = static_cast<std::size_t>(full.data() - bytes.data()) + full.size();
                return end + 1 < bytes.size() && bytes[end] == '\n' && bytes[end + 1] == '\r';
            }
            default:
                return false;
        }
    }

    std::optional<std::size_t> Head(Kind kind) {
        LineFinds& f = finds_[kind];
        if (f.head || f.done) return f.head;
        if (f.kept != nullptr && f.next < f.kept->size()) {
            f.head = (*f.kept)[f.next++];
            return f.head;
        }
        for (; f.plainFrom < text_.LineCount(); ++f.plainFrom) {
            if (Holds(kind, f.plainFrom)) {
                f.head = f.plainFrom++;
                return f.head;
            }
        }
        f.done = true;
        return std::nullopt;
    }

    // Tells the findings of single lines before line `index`, in line order.
    void TellLineFindsBefore(std::size_t index) {
        for (;;) {
            enum { kNone, kEncoding, kRun, kKind } source = kNone;
            int kind = 0;
            std::size_t line = index;
            if (nextEncodingFind_ < encodingFinds_.size() &&
                encodingFinds_[nextEncodingFind_].index < line) {
                source = kEncoding;
                line = encodingFinds_[nextEncodingFind_].index;
            }
            const std::optional<Utf8Run>& run = utf8Runs_->Head();
            if (run && run->first < line) {
                source = kRun;
                line = run->first;
            }
            for (int k = 0; k < kKinds; ++k) {
                const std::optional<std::size_t> head = Head(static_cast<Kind>(k));
                if (head && *head < line) {
                    source = kKind;
                    kind = k;
                    line = *head;
                }
            }
            switch (source) {
                case kNone:
                    return;
                case kEncoding:
                    Tell(line, std::move(encodingFinds_[nextEncodingFind_++].message));
                    break;
                case kRun:
                    Tell(line, Utf8RunMessage(*run, mixedFrom_));
                    utf8Runs_->Pop();
                    break;
                case kKind:
                    finds_[kind].head.reset();
                    Tell(line, finds_[kind].message);
                    break;
            }
        }
    }

    // Every question from the one whose text is line j, each from the line after the blank
    // line before it: its own text line when that is blank (a run of blank lines), else
    // the line that ended its answers, where the cursor already stands.
    void CheckQuestionsFrom(std::size_t j) {
        TestText::Cursor cursor = text_.LinesFrom(j);
        std::size_t at = j;  // the cursor's line
        while (j < text_.LineCount()) {
            if (at != j) {
                cursor = text_.LinesFrom(j);
                at = j;
            }
            const bool blankText = CheckQuestion(cursor, at);
            j = blankText ? j + 1 : at;
        }
    }

    // The checks of one line in itself, once per line.
    void CheckLine(std::size_t i, std::string_view full) {
        if (i < linesChecked_) return;
        linesChecked_ = i + 1;
        if (full.size() > TestText::kMaxLineLength &&
            Characters(full, text_.Encoding()) > TestText::kMaxLineLength) {
            Add(i, "строка длиннее 4096 символов: остаток не читается");
        }
    }

    struct Answers {
        std::size_t count = 0;
        std::size_t marks = 0;
        std::size_t lastMark = 0;
        std::int64_t bytes = 0;  // as read: never fewer than their characters
    };

    // The answers of the question whose text is line j, the cursor on the first of them.
    Answers CountAnswers(TestText::Cursor cursor, std::size_t j) const {
        Answers answers;
        for (std::size_t a = j + 1; !cursor.AtEnd(); ++a) {
            const std::string_view full = cursor.NextFull();
            if (full.empty()) break;
            const std::string_view line = Cut(a, full);
            ++answers.count;
            answers.bytes += static_cast<std::int64_t>(line.size());
            if (IsMarked(line)) {
                ++answers.marks;
                answers.lastMark = a;
            }
        }
        return answers;
    }

    // The question whose text is the cursor's line, `at`; leaves the cursor past the blank
    // line that ends its answers. Returns whether the question's text is blank. What is
    // told of the question comes before what is told of its answers, and a blank text's
    // answers, which are the next question's lines, are that question's to tell but the
    // first, which shows here as an answer.
    bool CheckQuestion(TestText::Cursor& cursor, std::size_t& at) {
        if (text_.LineCount() == 0) return false;  // the empty file, already told
        const std::size_t j = at++;
        const std::string_view fullQuestion = cursor.NextFull();
        CheckLine(j, fullQuestion);
        const std::string_view question = Cut(j, fullQuestion);
        const Answers answers = CountAnswers(cursor, j);
        summary_.answers += answers.count;
        const std::int64_t characters =
            answers.bytes > limits_.characters ? AnswerCharacters(j, answers.count) : answers.bytes;
        const std::string past =
            PastLimits(static_cast<std::int64_t>(answers.count), characters, limits_);
        if (!past.empty()) Add(j, "вопрос нельзя показать: " + past);

        const bool blank = question.empty();
        if (blank) {
            if (j == 0) {
                Add(j, "файл начинается с пустой строки: первый вопрос без текста");
            } else {
                Add(j, answers.count == 0
                           ? "лишняя пустая строка: получается вопрос без текста и без ответов"
                           : "две пустые строки подряд: получается вопрос без текста, его "
                             "ответы — следующий блок вместе с вопросом");
            }
        } else {
            if (OnlySpaces(question)) Add(j, "текст вопроса — одни пробелы");
            CheckQuestionText(j, question);
            if (answers.count == 0) {
                Add(j, "вопрос без ответов: он всегда засчитывается как ошибка");
            } else if (answers.count == 1) {
                Add(j, "у вопроса один ответ: выбирать не из чего");
            } else if (answers.marks == 0) {
                Add(j, "ни один ответ не отмечен знаком «+»: верным считается первый");
            } else if (answers.marks > 1) {
                Add(j, "отмечено ответов: " + std::to_string(answers.marks) +
                           "; верным считается последний (строка " +
                           std::to_string(answers.lastMark + 1) + ")");
            }
        }
        shown_.clear();
        for (std::size_t n = 0; n < answers.count; ++n) {
            const std::size_t a = at++;
            const std::string_view full = cursor.NextFull();
            if (blank && n != 0) continue;
            if (a >= linesChecked_) CheckAnswer(a, Cut(a, full), full, n + 1 == answers.count);
            if (compareAnswers_ && !blank) CheckRepeat(a, ShownText(Cut(a, full)));
            CheckLine(a, full);
        }
        if (!cursor.AtEnd()) {
            cursor.NextFull();  // the blank line that ends the answers
            ++at;
        }
        return blank;
    }

    // Two answers that show the same: the later one is told, with the line of the first.
    void CheckRepeat(std::size_t a, std::string_view shown) {
        const auto [first, added] = shown_.emplace(shown, a);
        if (!added) {
            Add(a, "ответ тот же, что в строке " + std::to_string(first->second + 1) +
                       ": в списке два одинаковых");
        }
    }

    // The characters the window shows of the answers of the question at line j.
    std::int64_t AnswerCharacters(std::size_t j, std::size_t answers) const {
        TestText::Cursor cursor = text_.LinesFrom(j + 1);
        std::int64_t characters = 0;
        for (std::size_t a = 0; a < answers; ++a) {
            characters += ShownCharacters(cursor.Next(), text_.Encoding());
        }
        return characters;
    }

    // The line as the program reads it.
    std::string_view Cut(std::size_t i, std::string_view full) const {
        return full.size() > TestText::kMaxLineLength ? text_.Line(i) : full;
    }

    // The question's text is shown as plain text, "&" marking the letter after it.
    void CheckQuestionText(std::size_t j, std::string_view question) {
        // "C++" is how a question about C++ ends: a doubled plus is no mark gone astray.
        if (IsMarked(question) && !question.ends_with("++")) {
            Add(j, "текст вопроса кончается на «+»: у вопроса это не отметка, знак будет виден");
        }
        if (HasTag(question)) {
            Add(j,
                "в тексте вопроса разметка: он показывается как простой текст, теги будут "
                "видны");
        }
        for (std::size_t at = question.find('&'); at != std::string_view::npos;
             at = question.find('&', at + 2)) {
            if (at + 1 == question.size()) {
                Add(j, "знак «&» в конце текста вопроса не виден (пишите &&)");
            } else if (question[at + 1] != '&') {
                Add(j,
                    "знак «&» в тексте вопроса не виден и подчёркивает знак после него "
                    "(пишите &&)");
                return;
            }
        }
    }

    // last: the question's last answer, with nothing after it but a blank line or the end.
    void CheckAnswer(std::size_t a, std::string_view line, std::string_view full, bool last) {
        if (EndsInStrayMark(line)) {
            Add(a, "ответ кончается на «+» с пробелом или табуляцией: это не отметка");
        }
        if (OnlySpaces(line)) {
            Add(a, last ? "ответ из одних пробелов или табуляций: в списке он пустой"
                        : "строка из одних пробелов или табуляций — не пустая: это ответ без "
                          "текста, а не конец вопроса");
        }
        if (full.find('<') == std::string_view::npos) return;
        for (std::string& problem : MarkupProblems(ShownText(line), pictures_)) {
            Add(a, std::move(problem));
        }
    }

    void CheckNul() {
        if (!text_.EndedAtNul() || StartsAsUtf16(text_)) return;
        const std::string_view bytes = text_.Bytes();
        const std::uint64_t before = bytes.size() + (text_.HadByteOrderMark() ? 3 : 0);
        if (fileSize_ <= before + 1) return;  // the NUL is the last byte: nothing is lost
        const bool atLineStart = bytes.empty() || bytes.back() == '\r' || bytes.back() == '\n';
        const std::size_t lines = text_.LineCount();
        Add(atLineStart ? lines : lines - 1, "байт NUL: всё, что после него, не читается");
    }

    const TestText& text_;
    std::uint64_t fileSize_;
    QuestionLimits limits_;
    const FindingSink& sink_;
    PictureCheck pictures_;
    const bool compareAnswers_;
    std::unordered_map<std::string_view, std::size_t> shown_;  // the question's answers so far
    std::size_t linesChecked_ = 0;
    LineFinds finds_[kKinds];
    std::vector<LineFinding> encodingFinds_;
    std::size_t nextEncodingFind_ = 0;
    std::size_t mixedFrom_ = 0;
    std::optional<Utf8LineRuns> utf8Runs_;
    CheckSummary summary_;
};

}  // namespace

CheckSummary CheckTest(const TestText& text, std::uint64_t fileSize, const QuestionScan* scan,
                       const FindingSink& sink, const QuestionLimits& limits,
                       PictureFolder* pictures, std::size_t compareAnswersUpTo) {
    return Checker(text, fileSize, limits, sink, pictures, compareAnswersUpTo).Run(scan);
}

namespace {

CheckReport Kept(const TestText& text, std::uint64_t fileSize, const QuestionScan* scan,
                 const QuestionLimits& limits, std::size_t compareAnswersUpTo) {
    CheckReport report;
    const FindingSink keep = [&report](const Finding& f) { report.findings.push_back(f); };
    static_cast<CheckSummary&>(report) =
        CheckTest(text, fileSize, scan, keep, limits, nullptr, compareAnswersUpTo);
    return report;
}

}  // namespace

CheckReport CheckTest(const TestText& text, std::uint64_t fileSize, const QuestionLimits& limits,
                      std::size_t compareAnswersUpTo) {
    const QuestionScan scan = ScanQuestions(text, limits);
    return Kept(text, fileSize, &scan, limits, compareAnswersUpTo);
}

CheckReport CheckTest(const TestText& text, std::uint64_t fileSize, const QuestionScan& scan,
                      const QuestionLimits& limits, std::size_t compareAnswersUpTo) {
    return Kept(text, fileSize, &scan, limits, compareAnswersUpTo);
}

CheckReport CheckTestLineByLine(const TestText& text, std::uint64_t fileSize,
                                const QuestionLimits& limits, std::size_t compareAnswersUpTo) {
    return Kept(text, fileSize, nullptr, limits, compareAnswersUpTo);
}

}  // namespace vorpex::authoring
