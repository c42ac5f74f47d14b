// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/TstFormat.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "authoring/HtmlText.h"
#include "engine/text/Cp1251.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

// Each byte's character as UTF-8: its length, then its bytes.
using Utf8Of = std::array<std::array<char, 4>, 256>;
// The table is built once, on the first call, and then shared. No Windows-1251 character needs
// more than three UTF-8 bytes, so the length and the bytes fit the four places.
const Utf8Of& Cp1251Utf8() {
    static const Utf8Of table = [] {
        Utf8Of t{};
        for (unsigned b = 0; b < 256; ++b) {
            std::string one;
            AppendUtf8(one, engine::Cp1251Char(static_cast<unsigned char>(b)));
            t[b][0] = static_cast<char>(one.size());
            std::copy(one.begin(), one.end(), t[b].begin() + 1);
        }
        return t;
    }();
    return table;
}

std::string ToUtf8(std::string_view line, TextEncoding encoding) {
    // A UTF-8 line is copied byte for byte, with no check that it is well formed.
    if (encoding == TextEncoding::Utf8) return std::string(line);
    const Utf8Of& table = Cp1251Utf8();
    // Three bytes for each input byte is the worst case, so the loop below writes without a bounds
    // check.
    std::string out(line.size() * 3, '\0');
    char* to = out.data();
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            *to++ = c;
        } else {
            const std::array<char, 4>& utf8 = table[b];
            // All three places are copied whatever the length, to spare a branch; `to` moves on
            // only by the real length, so the next character overwrites the spare bytes and the
            // final resize cuts the last ones.
            to[0] = utf8[1];
            to[1] = utf8[2];
            to[2] = utf8[3];
            to += utf8[0];
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

// The question line as plain text: "&&" is one "&", a lone "&" only underlines.
std::string QuestionPlain(std::string_view line, bool& mnemonic) {
    // "a&&b&c" gives "a&bc" and sets `mnemonic`. The flag is only ever set here, so the caller has
    // to start it at false.
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '&') {
            out += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '&') {
            out += '&';
            // Steps over the second "&" of the pair, which would otherwise be taken for a lone one
            // or for the start of another pair.
            ++i;
        } else {
            mnemonic = true;
        }
    }
    return out;
}

// Only what the list reads as markup: "&" and "<".
void AppendForList(std::string& out, std::string_view plain) {
    for (const char c : plain) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            out += c;
        }
    }
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        // Each byte is replaced by itself, so a CR LF pair becomes two spaces and the length stays
        // the same.
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

// The byte of a character past ASCII and the Cyrillic letters, by a search in order.
std::optional<unsigned char> OtherCp1251(char32_t c) {
    static const std::vector<std::pair<char32_t, unsigned char>> sorted = [] {
        std::vector<std::pair<char32_t, unsigned char>> v;
        // Bytes from 0xC0 up are the letters А..я, which AppendCp1251 takes by arithmetic before
        // it comes here; Ё (0xA8) and ё (0xB8) lie below and are found by this search.
        for (unsigned b = 0x80; b < 0xC0; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            v.emplace_back(engine::Cp1251Char(byte), byte);
        }
        std::sort(v.begin(), v.end());
        return v;
    }();
    // The comparison looks at the characters only, so the '\0' in the key is a mere filler.
    const auto it =
        std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(c, '\0'),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    if (it == sorted.end() || it->first != c) return std::nullopt;
    return it->second;
}

// UTF-8 to Windows-1251, appended, "?" for what the code page lacks; tells whether anything
// was. Cyrillic letters, nearly all of a Russian test, are taken by their two bytes.
void AppendCp1251(std::string& out, std::string_view utf8, bool& lost) {
    const std::size_t start = out.size();
    // A character never takes more bytes in Windows-1251 than in UTF-8, so the input's size is
    // room enough; the last resize trims what is left over.
    out.resize(start + utf8.size());
    char* to = out.data() + start;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[at]);
        if (b < 0x80) {
            *to++ = utf8[at++];
            continue;
        }
        // 0 stands for no next byte. It is outside both ranges below, so a lead byte cut off at
        // the end of the text goes on to NextUtf8.
        const auto next = at + 1 < utf8.size() ? static_cast<unsigned char>(utf8[at + 1]) : 0u;
        // D0 90..BF are А..п, at 0xC0..0xEF: D0 9F (П) gives 0xC0 + 0x0F = 0xCF.
        if (b == 0xD0 && next >= 0x90 && next <= 0xBF) {
            *to++ = static_cast<char>(0xC0 + (next - 0x90));
            at += 2;
            continue;
        }
        // D1 80..8F are р..я, at 0xF0..0xFF: D1 8F (я) gives 0xF0 + 0x0F = 0xFF.
        if (b == 0xD1 && next >= 0x80 && next <= 0x8F) {
            *to++ = static_cast<char>(0xF0 + (next - 0x80));
            at += 2;
            continue;
        }
        const char32_t c = NextUtf8(utf8, at);
        if (const std::optional<unsigned char> byte = OtherCp1251(c)) {
            *to++ = static_cast<char>(*byte);
        } else {
            *to++ = '?';
            lost = true;
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

// Whether a line of the block is longer than the program reads, in its characters.
bool HasLongLine(std::string_view block, bool utf8) {
    for (std::size_t start = 0; start < block.size();) {
        // Without another CR LF, find gives npos, which min turns into the end of the block.
        const std::size_t end = std::min(block.find("\r\n", start), block.size());
        const std::string_view line = block.substr(start, end - start);
        // In Windows-1251 a byte is a character; in UTF-8 the characters have to be counted, as a
        // Cyrillic letter is two bytes.
        if ((utf8 ? Utf8Length(line) : line.size()) > TestText::kMaxLineLength) return true;
        start = end + 2;
    }
    return false;
}

}  // namespace

// A question runs from its text line to the next blank line or the end. Its notes are added before
// it goes to the sink, and a question that is skipped never reaches the sink.
void ReadTst(const TestText& text, std::vector<Note>& notes, const QuestionSink& sink) {
    const std::size_t lines = text.LineCount();
    TestText::Cursor cursor = text.LinesFrom(0);
    std::size_t next = 0;     // the number of the line the cursor gives next, from 0
    bool opens = lines != 0;  // that line is a question's text: the first, or after a blank
    while (next < lines) {
        const std::string_view first = cursor.Next();
        ++next;
        if (!opens) {
            opens = first.empty() && next < lines;  // a blank last line opens nothing
            continue;
        }
        Question q;
        // `next` has already moved past this line, so it is the line's number counted from 1, as
        // the notes give it.
        q.line = next;
        if (first.empty()) {
            notes.push_back({q.line, "пустая строка вместо текста вопроса: вопрос пропущен"});
            // The line after this blank is again taken for a question's text, so each further
            // blank in a row gets a note of its own.
            opens = next < lines;
            continue;
        }
        opens = false;
        bool mnemonic = false;
        q.text = QuestionPlain(ToUtf8(first, text.Encoding()), mnemonic);
        std::size_t marks = 0;
        while (next < lines) {
            const std::string_view raw = cursor.Next();
            ++next;
            if (raw.empty()) {
                opens = next < lines;
                break;
            }
            std::string line = ToUtf8(raw, text.Encoding());
            // `raw` is not empty here, so back() is valid. A line of "+" alone becomes an empty
            // answer marked right.
            if (line.back() == '+') {
                line.pop_back();
                // The answer is not in the list yet, so the list's size is its index. A later mark
                // overwrites this one, which makes the last marked answer win.
                q.right = q.answers.size();
                ++marks;
            }
            // The flag belongs to the whole question: one answer with "<" or "&" makes all its
            // answers count as HTML.
            q.answersAreHtml =
                q.answersAreHtml ||
                std::any_of(line.begin(), line.end(), [](char c) { return c == '<' || c == '&'; });
            q.answers.push_back(std::move(line));
        }
        if (q.answers.empty()) {
            notes.push_back({q.line, "вопрос без ответов: пропущен"});
            continue;
        }
        if (mnemonic) {
            notes.push_back({q.line,
                             "знак «&» в вопросе подчёркивает букву: в другом формате "
                             "его нет, он опущен"});
        }
        if (marks == 0) {
            notes.push_back({q.line,
                             "ни один ответ не отмечен: верным взят первый, как в "
                             "программе"});
        } else if (marks > 1) {
            notes.push_back({q.line,
                             "отмечено несколько ответов: верным взят последний, как в "
                             "программе"});
        }
        // `q` is moved away, so nothing may read it after this; each question starts from a new
        // one.
        sink(std::move(q));
    }
    if (text.EndedAtNul()) {
        notes.push_back(
            {lines == 0 ? 1 : lines,
             "байт NUL: программа не читает файл дальше него, здесь тоже не прочитано"});
    }
}

std::vector<Question> ReadTst(const TestText& text, std::vector<Note>& notes) {
    std::vector<Question> questions;
    ReadTst(text, notes, [&](Question&& q) { questions.push_back(std::move(q)); });
    return questions;
}

namespace {

// Add builds a question in `block_` as UTF-8, encodes it onto `out_`, and then checks what was
// written; a question that fails is cut off again by shrinking `out_` to its former size.
class TstWriter : public TextWriter {
  public:
    TstWriter(bool utf8, std::vector<Note>& notes) : TextWriter(notes), utf8_(utf8) {}

    void Add(const Question& q) override {
        std::string& block = block_;
        block.clear();
        bool tags = false;
        // A line break left in the text would split it, and the rest would be read as an answer.
        const std::string text = OneLine(q.textIsHtml ? HtmlToPlain(q.text, &tags) : q.text);
        for (const char c : text) {
            block += c;
            // The reverse of QuestionPlain, which turns "&&" back into one "&".
            if (c == '&') block += '&';
        }
        if (text.empty()) block += ' ';
        block += "\r\n";
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            const std::size_t start = block.size();
            if (q.answersAreHtml) {
                block += q.answers[i];
            } else {
                AppendForList(block, q.answers[i]);
            }
            // Starts at this answer's first byte, so the CR LF pairs that end the earlier lines
            // stay.
            for (std::size_t c = start; c < block.size(); ++c) {
                if (block[c] == '\r' || block[c] == '\n') block[c] = ' ';
            }
            // A right answer "C++" is written "C+++", and reading takes one "+" off; a wrong one
            // is written "C+&#43;", so its end is not taken for the mark. An empty wrong answer
            // becomes a space, since a blank line would end the question, while an empty right one
            // is already "+".
            if (i == q.right) {
                block += '+';
            } else if (block.size() != start && block.back() == '+') {
                block.replace(block.size() - 1, 1, "&#43;");
            } else if (block.size() == start) {
                block += ' ';
            }
            block += "\r\n";
        }
        bool lost = false;
        const std::size_t start = out_.size();
        // The previous block ends in CR LF, so one more makes the blank line between questions. It
        // comes after `start` is taken, so a rollback removes it too.
        if (start != 0) out_ += "\r\n";
        if (utf8_) {
            out_ += block;
        } else {
            AppendCp1251(out_, block, lost);
        }
        // A view into `out_`, good only until `out_` changes; both branches that shrink it return
        // at once.
        const std::string_view written = std::string_view(out_).substr(start);
        // The program would read these otherwise: the rest of the test cut at a NUL, a
        // long line's end (and its mark) dropped.
        if (written.find('\0') != std::string_view::npos) {
            out_.resize(start);
            return Skip(q.line, "знак NUL в тексте: программа не прочтёт дальше, вопрос пропущен");
        }
        // No line of a block this short can be too long.
        if (written.size() > TestText::kMaxLineLength && HasLongLine(written, utf8_)) {
            out_.resize(start);
            return Skip(q.line,
                        "строка длиннее 4096 знаков: программа прочтёт только её начало, "
                        "вопрос пропущен");
        }
        // The notes on what was altered wait until both checks have passed, so a skipped question
        // gets none of them.
        if (tags) notes_.push_back({q.line, "разметка в тексте вопроса не переносится: опущена"});
        if (text.empty()) {
            notes_.push_back({q.line,
                              "у вопроса нет текста: записан пробел, иначе он слился бы "
                              "с предыдущим"});
        }
        if (lost) {
            notes_.push_back({q.line,
                              "знаки, которых нет в Windows-1251, записаны как «?» "
                              "(--utf8 сохранит их)"});
        }
    }

  private:
    bool utf8_;
    // Kept between calls so that its memory is reused; Add clears it first, and nothing in it
    // carries over.
    std::string block_;
};

}  // namespace

std::unique_ptr<QuestionWriter> MakeTstWriter(bool utf8, std::vector<Note>& notes) {
    return std::make_unique<TstWriter>(utf8, notes);
}

std::string WriteTst(const std::vector<Question>& questions, bool utf8, std::vector<Note>& notes) {
    return WriteEach<TstWriter>(questions, utf8, notes);
}

}  // namespace vorpex::authoring
