// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/GiftFormat.h"

#include <optional>

#include "authoring/HtmlText.h"
#include "authoring/TextLines.h"

namespace vorpex::authoring {

namespace {

// Converts questions between GIFT text and Question records. ReadGift gathers lines into chunks
// parted by blank lines, and GiftReader strips each chunk's title and format mark, cuts out the
// brace block and reads it as true/false or single choice. Other kinds are skipped with a note,
// while lost weights or feedback are noted and the question is kept. Delimiters are sought in the
// still escaped text and Unescape comes last, so an escaped brace is never taken for structure.
// WriteGift goes the other way, escaping the characters listed here.
constexpr std::string_view kSpecial = "~=#{}:\\";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The first place from `from` where `what` stands unescaped.
std::size_t FindUnescaped(std::string_view s, std::string_view what, std::size_t from = 0) {
    for (std::size_t i = from; i < s.size(); ++i) {
        // A backslash hides whatever follows it: in `a\{b{` the search for `{` gives 4, not 2. A
        // backslash at the very end just ends the loop.
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s.substr(i, what.size()) == what) return i;
    }
    return std::string_view::npos;
}

std::size_t FindUnescapedAny(std::string_view s, std::string_view chars, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (chars.find(s[i]) != std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

// The escapes undone, line breaks as spaces.
std::string Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only the special characters and `n` are treated as escapes. Before anything else, or at
        // the end of the text, the backslash is kept as it is.
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char next = s[i + 1];
            if (kSpecial.find(next) != std::string_view::npos) {
                out += next;
                ++i;
                continue;
            }
            if (next == 'n') {
                out += ' ';
                ++i;
                continue;
            }
        }
        out += s[i] == '\n' || s[i] == '\r' ? ' ' : s[i];
    }
    // Trimmed after the replacement, so spaces made from breaks at either end go too.
    return std::string(Trim(out));
}

// The backslash is itself in kSpecial, so `a\b` is written `a\\b` and Unescape gives the same text
// back.
std::string Escape(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (kSpecial.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

// One answer of a block. `right` records the `=` mark, and an absent `weight` differs from a
// weight of 0, since even a 0 is reported as dropped. Of the feedback only its presence is kept.
struct Item {
    bool right;
    std::optional<double> weight;
    std::string text;
    bool feedback;
};

bool IsTrueFalse(std::string_view block, bool& value, bool& feedback) {
    // With no `#` this is npos, and the `substr` below then takes the whole block. The outputs are
    // set only when the word matches.
    const std::size_t hash = FindUnescaped(block, "#");
    std::string word(Trim(block.substr(0, hash)));
    for (char& c : word) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (word != "T" && word != "TRUE" && word != "F" && word != "FALSE") return false;
    value = word[0] == 'T';
    feedback = hash != std::string_view::npos;
    return true;
}

// Handles one chunk at a time; `line_` holds the line of the current chunk, so that Tell can place
// its notes. The notes vector belongs to the caller and must outlive the reader.
class GiftReader {
  public:
    explicit GiftReader(std::vector<Note>& notes) : notes_(notes) {}

    // Adds at most one question. Each early return leaves `out` as it was.
    void Question(std::string_view chunk, std::size_t line, std::vector<authoring::Question>& out) {
        line_ = line;
        std::string_view rest = Trim(chunk);
        if (rest.starts_with("$CATEGORY:")) return;
        if (rest.starts_with("::")) {
            const std::size_t end = FindUnescaped(rest, "::", 2);
            if (end == std::string_view::npos) return Skip("название без закрывающего «::»");
            rest = Trim(rest.substr(end + 2));
        }
        bool html = false;
        if (rest.starts_with("[")) {
            const std::size_t end = rest.find(']');
            // An unclosed bracket gives an empty format, and an unknown one such as `[1]` matches
            // none below; both stay in the question's text.
            const std::string_view format =
                rest.substr(0, end == std::string_view::npos ? 0 : end + 1);
            if (format == "[html]") {
                html = true;
            } else if (format == "[markdown]") {
                Tell("разметка markdown не переносится: текст взят как есть");
            }
            if (format == "[html]" || format == "[plain]" || format == "[moodle]" ||
                format == "[markdown]")
                rest = rest.substr(format.size());
        }
        const std::size_t open = FindUnescaped(rest, "{");
        if (open == std::string_view::npos) return Skip("описание без ответов: пропущено");
        const std::size_t close = FindUnescaped(rest, "}", open + 1);
        if (close == std::string_view::npos) return Skip("нет закрывающей «}»: вопрос пропущен");
        const std::string_view before = Trim(rest.substr(0, open));
        const std::string_view after = Trim(rest.substr(close + 1));
        std::string text = Unescape(before);
        // Text after the block makes a gap question: `The sky is {=blue ~red} today.` becomes "The
        // sky is _____ today."
        if (!after.empty()) text += " _____ " + Unescape(after);
        const std::string_view block = Trim(rest.substr(open + 1, close - open - 1));

        // Qualified because inside this class plain `Question` names the method.
        authoring::Question q;
        q.line = line;
        q.text = std::move(text);
        q.textIsHtml = q.answersAreHtml = html;
        // Must come before the next test, as `front()` on an empty view is undefined.
        if (block.empty()) return Skip("эссе: не переносится, пропущено");
        if (block.front() == '#') return Skip("числовой вопрос: не переносится, пропущен");
        bool value = false;
        bool feedback = false;
        // Tried before Items, which would reject a bare `T` for lacking `=` or `~`.
        if (IsTrueFalse(block, value, feedback)) {
            if (feedback) Tell("отзывы к ответу не переносятся: опущены");
            q.answers = {"Верно", "Неверно"};
            // The two answers are plain words supplied here, whatever format the question's text
            // has.
            q.answersAreHtml = false;
            q.right = value ? 0 : 1;
            out.push_back(std::move(q));
            return;
        }
        std::vector<Item> items;
        // Items has already noted the reason.
        if (!Items(block, items)) return;
        std::size_t equals = 0, tildes = 0, weighted = 0, positive = 0, chosen = 0;
        bool anyFeedback = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            (it.right ? equals : tildes) += 1;
            anyFeedback = anyFeedback || it.feedback;
            if (it.weight) {
                ++weighted;
                // `chosen` is the last answer with a positive weight, so it is reliable only when
                // `positive` is 1.
                if (*it.weight > 0) {
                    ++positive;
                    chosen = i;
                }
            }
        }
        if (tildes == 0) return Skip("вопрос с коротким ответом: не переносится, пропущен");
        // Two shapes count as single choice: one `=` with no positive weight, or no `=` and
        // exactly one positive weight, as in `~%100%a ~b`. `=a ~%50%b` is refused, while negative
        // weights do no harm.
        if (equals == 1 && positive == 0) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].right) chosen = i;
            }
        } else if (!(equals == 0 && positive == 1)) {
            return Skip("несколько верных ответов: не один выбор, пропущено");
        }
        if (weighted != 0) Tell("веса ответов не переносятся: опущены");
        if (anyFeedback) Tell("отзывы к ответам не переносятся: опущены");
        // The texts are moved out, so `items` must not be read after this.
        for (Item& it : items) q.answers.push_back(std::move(it.text));
        q.right = chosen;
        out.push_back(std::move(q));
    }

  private:
    void Tell(std::string message) { notes_.push_back({line_, std::move(message)}); }
    void Skip(std::string message) { Tell(std::move(message)); }

    bool Items(std::string_view block, std::vector<Item>& items) {
        // Anything but spaces before the first mark means the block is not an answer list.
        std::size_t at = FindUnescapedAny(block, "=~", 0);
        if (at == std::string_view::npos || !Trim(block.substr(0, at)).empty()) {
            Skip("ответы не начинаются с «=» или «~»: вопрос пропущен");
            return false;
        }
        while (at != std::string_view::npos) {
            const std::size_t next = FindUnescapedAny(block, "=~", at + 1);
            // In `=blue ~red` the marks stand at 0 and 6, so the first body has 5 characters,
            // "blue ", and is trimmed below. The last body runs to the end of the block.
            std::string_view body = block.substr(
                at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
            if (FindUnescaped(body, "->") != std::string_view::npos) {
                Skip("вопрос на соответствие: не переносится, пропущен");
                return false;
            }
            Item item{block[at] == '=', std::nullopt, {}, false};
            body = Trim(body);
            // A `%` with no partner is left as part of the answer's text.
            if (body.starts_with("%")) {
                const std::size_t end = body.find('%', 1);
                if (end != std::string_view::npos) {
                    // `strtod` needs a terminated string, which a view does not promise, hence the
                    // copy. Text that is no number gives 0, yet still counts as a weight.
                    item.weight =
                        std::strtod(std::string(body.substr(1, end - 1)).c_str(), nullptr);
                    body = Trim(body.substr(end + 1));
                }
            }
            const std::size_t hash = FindUnescaped(body, "#");
            item.feedback = hash != std::string_view::npos;
            item.text = Unescape(body.substr(0, hash));
            items.push_back(std::move(item));
            at = next;
        }
        return true;
    }

    std::vector<Note>& notes_;
    std::size_t line_ = 0;
};

}  // namespace

std::vector<Question> ReadGift(std::string_view text, std::vector<Note>& notes) {
    std::vector<Question> questions;
    GiftReader reader(notes);
    std::string chunk;
    std::size_t chunkLine = 0;
    // Closes the current chunk, if any, and resets both variables for the next; with several blank
    // lines in a row the extra calls do nothing.
    const auto flush = [&] {
        if (!Trim(chunk).empty()) reader.Question(chunk, chunkLine, questions);
        chunk.clear();
        chunkLine = 0;
    };
    ForEachLine(text, [&](std::string_view line, std::size_t number) {
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty()) return flush();
        // Dropped without closing the chunk, so a comment in the middle of a question does not
        // split it, and one above it does not become its line.
        if (trimmed.starts_with("//")) return;
        if (chunkLine == 0) chunkLine = number;
        chunk += line;
        chunk += '\n';
    });
    // The last question may have no blank line after it.
    flush();
    return questions;
}

std::string WriteGift(const std::vector<Question>& questions) {
    std::string out;
    for (const Question& q : questions) {
        // One `[html]` mark covers the question and its answers, so if either is HTML the plain
        // part must be turned into HTML as well.
        const bool html = q.textIsHtml || q.answersAreHtml;
        const auto as = [html](const std::string& s, bool isHtml) {
            // HTML escaping goes first, so that GIFT's special characters in the entities it makes
            // are escaped too.
            return Escape(html && !isHtml ? EscapeHtml(s) : s);
        };
        // The blank line between questions is what ReadGift splits on.
        if (!out.empty()) out += '\n';
        if (html) out += "[html]";
        out += as(q.text, q.textIsHtml) + " {\n";
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            out += i == q.right ? "\t=" : "\t~";
            out += as(q.answers[i], q.answersAreHtml) + "\n";
        }
        out += "}\n";
    }
    return out;
}

}  // namespace vorpex::authoring
