// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/AikenFormat.h"

#include <memory>
#include <utility>

#include "authoring/HtmlText.h"
#include "authoring/TextLines.h"

namespace vorpex::authoring {

namespace {

// Converts between Aiken text and questions. The reader goes line by line, gathering a question
// line, its lettered choices and the ANSWER: line, and passes the question to the sink only when
// that last line fits. The writer does the reverse, leaving out questions the format cannot hold.
// Either way a dropped question leaves a note and the rest carry on. Both share these helpers, so
// the writer refuses question texts that the reader's own rules would take for a choice or an
// answer.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// "A) text", "A. text", or with no space, "A)text", as Moodle reads them: the letter, and
// the text.
bool Choice(std::string_view line, char& letter, std::string_view& text) {
    // Two characters are enough: "A)" is a choice with empty text. Lower-case letters do not
    // count.
    if (line.size() < 2 || line[0] < 'A' || line[0] > 'Z' || (line[1] != ')' && line[1] != '.'))
        return false;
    letter = line[0];
    text = Trim(line.substr(2));
    return true;
}

// Letters must lie in A to Z, as Choice guarantees, because each one indexes the table.
bool HasRepeat(std::string_view letters) {
    bool seen[26] = {};
    for (const char c : letters) {
        if (std::exchange(seen[c - 'A'], true)) return true;
    }
    return false;
}

// What Moodle would take for something else than a question line: a choice, the answer,
// or a line too short for it to read.
bool TakenForOtherLine(std::string_view text) {
    char letter = 0;
    std::string_view choice;
    // Size is in bytes, so a single Cyrillic letter in UTF-8, two bytes long, is long enough.
    return text.size() < 2 || Choice(text, letter, choice) || text.starts_with("ANSWER:");
}

// Replaces one for one, so a CR LF pair becomes two spaces.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

}  // namespace

void ReadAiken(std::string_view text, NoteSink& notes, const QuestionSink& sink) {
    Question q;
    std::string letters;
    bool open = false;    // a question line has been read
    bool broken = false;  // skipping to the next blank line or ANSWER
    // One q is cleared and refilled for each question. Outside a question both flags are false;
    // broken is only ever set while open is true.
    ForEachLine(text, [&](std::string_view raw, std::size_t number) {
        const std::string_view line = Trim(raw);
        if (line.empty()) {
            // A blank line ends the question, so one standing between the text and the ANSWER:
            // line loses it. A broken question already has its note.
            if (open && !broken) {
                notes.Add({q.line, "нет строки «ANSWER:»: вопрос пропущен"});
            }
            open = broken = false;
            return;
        }
        // The rest of a broken question is passed over silently, so it yields one note and not one
        // per line.
        if (broken) return;
        // The first line is the question's text whatever it looks like, even "A) text". No blank
        // line is needed after an ANSWER: line, which closes the question itself.
        if (!open) {
            q.Clear();
            q.line = number;
            q.text.assign(line);
            letters.clear();
            open = true;
            return;
        }
        char letter = 0;
        std::string_view choice;
        if (Choice(line, letter, choice)) {
            // Grows in step with q.answers, so a letter's position here is its answer's index.
            letters += letter;
            q.AddAnswer().assign(choice);
            return;
        }
        if (line.starts_with("ANSWER:")) {
            const std::string_view answer = Trim(line.substr(7));
            // The letter is looked up, not computed: with choices A and C, "ANSWER: C" finds
            // position 1, the second answer. More than one character after the colon never
            // matches.
            const std::size_t at = answer.size() == 1 ? letters.find(answer[0]) : std::string::npos;
            if (q.answers.empty() || at == std::string::npos) {
                notes.Add({number,
                           "«ANSWER:» не называет ни одного из вариантов: вопрос "
                           "пропущен"});
            } else if (q.answers.size() < 2) {
                // Checked after the lookup, so this note is given only when the single choice was
                // named correctly.
                notes.Add({q.line, "один вариант: Moodle такой вопрос не примет, пропущен"});
            } else if (HasRepeat(letters)) {
                notes.Add({q.line,
                           "буквы вариантов повторяются: неясно, какой верный, "
                           "вопрос пропущен"});
            } else {
                q.right = at;
                sink(q);
            }
            open = false;
            return;
        }
        notes.Add({number, "строка не вариант «A) …» и не «ANSWER:»: вопрос пропущен"});
        broken = true;
    });
    // The end of the text closes an open question just as a blank line does.
    if (open && !broken) notes.Add({q.line, "нет строки «ANSWER:»: вопрос пропущен"});
}

std::vector<Question> ReadAiken(std::string_view text, std::vector<Note>& notes) {
    return ReadEach(notes,
                    [&](NoteSink& list, const QuestionSink& sink) { ReadAiken(text, list, sink); });
}

namespace {

// Add appends a question whole or leaves the output as it found it.
class AikenWriter : public TextWriter {
  public:
    using TextWriter::TextWriter;

    void Add(const Question& q) override {
        // Answers are lettered by index from A, and 26 of them reach Z.
        if (q.answers.size() > 26)
            return Skip(q.line, "больше 26 ответов: в Aiken не помещается, пропущено");
        if (q.answers.size() < 2)
            return Skip(q.line, "один ответ: Moodle такой вопрос не примет, пропущен");
        bool tags = false;
        const std::string full = OneLine(q.textIsHtml ? HtmlToPlain(q.text, &tags) : q.text);
        const std::string_view text = Trim(full);
        if (TakenForOtherLine(text)) {
            return Skip(q.line, text.empty()
                                    ? "текст вопроса пуст или из одних пробелов: в Aiken "
                                      "его нет, пропущен"
                                    : "текст вопроса Moodle прочтёт как вариант, «ANSWER:» "
                                      "или пропустит: в Aiken его нет, пропущен");
        }
        std::string& out_ = Out();
        // Taken before the separating blank line, so that cutting back to it removes that line
        // too.
        const std::size_t start = out_.size();
        if (wrote_) out_ += '\n';
        // Trimming only shortens, so a difference in size means spaces were dropped.
        bool spaces = text.size() != full.size();
        out_ += text;
        out_ += '\n';
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            bool answerTags = false;
            const std::string answer =
                OneLine(q.answersAreHtml ? HtmlToPlain(q.answers[i], &answerTags) : q.answers[i]);
            tags = tags || answerTags;
            const std::string_view trimmed = Trim(answer);
            spaces = spaces || trimmed.size() != answer.size();
            if (trimmed.empty()) {
                // Takes back the question text and the answers already appended; without this a
                // half-written question would stay in the output.
                out_.resize(start);
                return Skip(q.line, "пустой ответ: в Aiken его нет, вопрос пропущен");
            }
            out_ += static_cast<char>('A' + i);
            out_ += ") ";
            out_ += trimmed;
            out_ += '\n';
        }
        out_ += "ANSWER: ";
        // q.right counts from zero, so 2 gives C, matching the letters written above.
        out_ += static_cast<char>('A' + q.right);
        out_ += '\n';
        // Told only once the question is complete, so a skipped one does not also get notes about
        // lost markup or spaces.
        if (tags) Tell(q.line, "разметка не переносится в Aiken: опущена");
        if (spaces) Tell(q.line, "пробелы в начале и в конце текстов Aiken не хранит: опущены");
        Pass();
    }
};

}  // namespace

std::unique_ptr<QuestionWriter> MakeAikenWriter(ByteSink& out, NoteSink& notes) {
    return std::make_unique<AikenWriter>(out, notes);
}

std::string WriteAiken(const std::vector<Question>& questions, std::vector<Note>& notes) {
    return WriteEach<AikenWriter>(questions, notes);
}

}  // namespace vorpex::authoring
