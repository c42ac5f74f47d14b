// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/TestChecker.h"

#include <algorithm>
#include <string_view>

#include "authoring/AnswerMarkup.h"
#include "authoring/CheckBlockScan.h"
#include "authoring/QuestionScan.h"
#include "authoring/StrayMark.h"
#include "engine/run/AnswerMark.h"
#include "engine/run/QuestionLimits.h"
#include "engine/text/EncodingDetector.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

bool OnlySpaces(std::string_view line) {
    return !line.empty() && line.find_first_not_of(" \t") == std::string_view::npos;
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

class Checker {
  public:
    Checker(const TestText& text, std::uint64_t fileSize, const QuestionLimits& limits)
        : text_(text), fileSize_(fileSize), limits_(limits) {}

    // The plain walk without a scan, else the scan's questions to read closely.
    CheckReport Run(const QuestionScan* scan) {
        report_.encoding = text_.Encoding();
        report_.questions = static_cast<std::size_t>(text_.BlankCount()) + 1;
        if (text_.LineCount() == 0 && !text_.EndedAtNul()) {
            Add(0, "файл пуст: в тесте один вопрос без текста");
        }
        if (scan == nullptr) {
            CheckEveryQuestion();
            CheckBytesOneByOne();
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
            report_.answers += scan->soundAnswers;
            for (const std::size_t line : scan->undefinedByteLines) Add(line, kUndefinedByte);
            CheckUtf8AfterMark();
            for (const std::size_t line : scan->lfCrLines) Add(line, kLfCr);
        }
        CheckNul();
        std::stable_sort(report_.findings.begin(), report_.findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        return std::move(report_);
    }

  private:
    void Add(std::size_t index, std::string message) {
        report_.findings.push_back({index + 1, std::move(message)});
    }

    // Every question from the first, each from the line after the blank line before it:
    // its own text line when that is blank (a run of blank lines), else the line that
    // ended its answers, where the cursor already stands.
    void CheckEveryQuestion() {
        TestText::Cursor cursor = text_.LinesFrom(0);
        std::size_t at = 0;  // the cursor's line
        std::size_t j = 0;
        for (std::int32_t k = 0; k <= text_.BlankCount(); ++k) {
            if (at != j) {
                cursor = text_.LinesFrom(j);
                at = j;
            }
            const bool blankText = CheckQuestion(cursor, at);
            j = blankText ? j + 1 : at;
        }
    }

    // The line that holds the byte at `offset` of the text.
    std::size_t LineOf(std::size_t offset) const {
        const char* const base = text_.Bytes().data();
        std::size_t low = 0, high = text_.LineCount();  // the line starts at or before
        while (high - low > 1) {
            const std::size_t mid = low + (high - low) / 2;
            if (static_cast<std::size_t>(text_.FullLine(mid).data() - base) <= offset) {
                low = mid;
            } else {
                high = mid;
            }
        }
        return low;
    }

    // The findings that are single bytes, looked for a byte at a time.
    void CheckBytesOneByOne() {
        if (text_.Encoding() == TextEncoding::Windows1251) {
            for (std::size_t i = 0; i < text_.LineCount(); ++i) {
                if (text_.FullLine(i).find(kUndefinedCp1251) != std::string_view::npos) {
                    Add(i, kUndefinedByte);
                }
            }
        }
        CheckUtf8AfterMark();
        const std::string_view bytes = text_.Bytes();
        for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
            if (bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r') && bytes[at + 1] == '\r') {
                Add(LineOf(at), kLfCr);
            }
        }
    }

    // After the byte-order mark, bytes that are not UTF-8 are shown as U+FFFD.
    void CheckUtf8AfterMark() {
        if (text_.Encoding() != TextEncoding::Utf8 || !text_.HadByteOrderMark()) return;
        const std::string_view bytes = text_.Bytes();
        EncodingDetector valid;
        valid.Feed(bytes.data(), bytes.size());
        if (valid.Valid()) return;
        for (std::size_t i = 0; i < text_.LineCount(); ++i) {
            if (!IsValidUtf8(text_.FullLine(i))) {
                Add(i, "байты не по правилам UTF-8: на их месте будет «\xEF\xBF\xBD»");
            }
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

    // The question whose text is the cursor's line, `at`; leaves the cursor past the blank
    // line that ends its answers. Returns whether the question's text is blank.
    bool CheckQuestion(TestText::Cursor& cursor, std::size_t& at) {
        if (text_.LineCount() == 0) return false;  // the empty file, already told
        const std::size_t j = at++;
        const std::string_view fullQuestion = cursor.NextFull();
        CheckLine(j, fullQuestion);
        const std::string_view question = Cut(j, fullQuestion);
        std::size_t answers = 0;
        std::size_t marks = 0;
        std::size_t lastMark = 0;
        std::int64_t bytes = 0;  // of the answers as read: never fewer than their characters
        while (!cursor.AtEnd()) {
            const std::size_t a = at++;
            const std::string_view full = cursor.NextFull();
            if (full.empty()) break;
            const std::string_view line = Cut(a, full);
            ++answers;
            bytes += static_cast<std::int64_t>(line.size());
            if (IsMarked(line)) {
                ++marks;
                lastMark = a;
            }
            // Blocks overlap after a run of blank lines: each line is told about once.
            if (a >= linesChecked_) CheckAnswer(a, line, full);
            CheckLine(a, full);
        }
        report_.answers += answers;
        const std::int64_t characters =
            bytes > limits_.characters ? AnswerCharacters(j, answers) : bytes;
        const std::string past =
            PastLimits(static_cast<std::int64_t>(answers), characters, limits_);
        if (!past.empty()) Add(j, "вопрос нельзя показать: " + past);

        if (question.empty()) {
            if (j == 0) {
                Add(j, "файл начинается с пустой строки: первый вопрос без текста");
            } else {
                Add(j, answers == 0
                           ? "лишняя пустая строка: получается вопрос без текста и без ответов"
                           : "две пустые строки подряд: получается вопрос без текста, его "
                             "ответы — следующий блок вместе с вопросом");
            }
            return true;
        }
        if (OnlySpaces(question)) Add(j, "текст вопроса — одни пробелы");
        if (answers == 0) {
            Add(j, "вопрос без ответов: он всегда засчитывается как ошибка");
        } else if (marks == 0) {
            Add(j, "ни один ответ не отмечен знаком «+»: верным считается первый");
        } else if (marks > 1) {
            Add(j, "отмечено ответов: " + std::to_string(marks) +
                       "; верным считается последний (строка " + std::to_string(lastMark + 1) +
                       ")");
        }
        return false;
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

    void CheckAnswer(std::size_t a, std::string_view line, std::string_view full) {
        if (EndsInStrayMark(line)) {
            Add(a, "ответ кончается на «+» с пробелом или табуляцией: это не отметка");
        }
        if (full.find('<') == std::string_view::npos) return;
        for (std::string& problem : MarkupProblems(ShownText(line))) Add(a, std::move(problem));
    }

    void CheckNul() {
        if (!text_.EndedAtNul()) return;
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
    std::size_t linesChecked_ = 0;
    CheckReport report_;
};

}  // namespace

CheckReport CheckTest(const TestText& text, std::uint64_t fileSize, const QuestionLimits& limits) {
    const QuestionScan scan = ScanQuestions(text, limits);
    return Checker(text, fileSize, limits).Run(&scan);
}

CheckReport CheckTest(const TestText& text, std::uint64_t fileSize, const QuestionScan& scan,
                      const QuestionLimits& limits) {
    return Checker(text, fileSize, limits).Run(&scan);
}

CheckReport CheckTestLineByLine(const TestText& text, std::uint64_t fileSize,
                                const QuestionLimits& limits) {
    return Checker(text, fileSize, limits).Run(nullptr);
}

}  // namespace vorpex::authoring
