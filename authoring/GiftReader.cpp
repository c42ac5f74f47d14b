// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <optional>

#include "authoring/GiftFormat.h"
#include "authoring/GiftText.h"
#include "authoring/HtmlText.h"
#include "authoring/TextLines.h"

namespace vorpex::authoring {

namespace {

using gift::IsSpecial;
using gift::Trim;

// The first place from `from` where `what` stands unescaped; each backslash escapes the
// byte after it.
std::size_t FindUnescaped(std::string_view s, std::string_view what, std::size_t from = 0) {
    const char first = what[0];
    for (std::size_t i = from; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            ++i;
        } else if (c == first && s.compare(i, what.size(), what) == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::size_t FindUnescapedAny(std::string_view s, std::string_view chars, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            ++i;
        } else if (c == chars[0] || (chars.size() > 1 && c == chars[1])) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The escapes undone, line breaks as spaces.
std::string Unescape(std::string_view s) {
    s = Trim(s);
    std::string out;
    out.reserve(s.size());
    std::size_t run = 0;  // start of the bytes to copy as they are
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\' && i + 1 < s.size() && (IsSpecial(s[i + 1]) || s[i + 1] == 'n')) {
            out.append(s, run, i - run);
            out += s[i + 1] == 'n' ? ' ' : s[i + 1];
            run = ++i + 1;
        } else if (c == '\n' || c == '\r') {
            out.append(s, run, i - run);
            out += ' ';
            run = i + 1;
        }
    }
    out.append(s, run, s.size() - run);
    return std::string(Trim(out));
}

enum class TextFormat { Moodle, Html, Plain, Markdown };

// A leading "[html]", "[plain]", "[moodle]" or "[markdown]" taken off the text; any other
// bracket stays text.
TextFormat TakeFormat(std::string_view& text, TextFormat otherwise) {
    static constexpr std::pair<std::string_view, TextFormat> kMarkers[] = {
        {"[html]", TextFormat::Html},
        {"[plain]", TextFormat::Plain},
        {"[moodle]", TextFormat::Moodle},
        {"[markdown]", TextFormat::Markdown}};
    for (const auto& [marker, format] : kMarkers) {
        if (text.starts_with(marker)) {
            text = Trim(text.substr(marker.size()));
            return format;
        }
    }
    return otherwise;
}

// "%50%", "%-33.3%", "%100%" at an answer's start, as Moodle takes a weight: a sign, one
// or two digits, then more digits with or without a point.
std::optional<double> TakeWeight(std::string_view& text) {
    std::size_t i = 1;
    if (text.empty() || text[0] != '%') return std::nullopt;
    while (i < text.size() && text[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < text.size() && i - digits < 2 && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digits) return std::nullopt;
    if (i < text.size() && text[i] == '.') ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i >= text.size() || text[i] != '%') return std::nullopt;
    const double weight = std::strtod(std::string(text.substr(1, i - 1)).c_str(), nullptr);
    text = Trim(text.substr(i + 1));
    return weight;
}

struct Item {
    double credit;  // 100 for "=", a weight's percent, 0 for a plain "~"
    bool weighted;
    std::string text;
    TextFormat format;
    bool feedback;
};

bool IsTrueFalse(std::string_view block, bool& value, bool& feedback) {
    const std::size_t hash = FindUnescaped(block, "#");
    const std::string_view word = Trim(block.substr(0, hash));
    // Moodle knows these four spellings only; "true" is a short answer to it.
    if (word != "T" && word != "TRUE" && word != "F" && word != "FALSE") return false;
    value = word[0] == 'T';
    feedback = hash != std::string_view::npos;
    return true;
}

class GiftReader {
  public:
    explicit GiftReader(NoteSink& notes) : notes_(notes) {}

    void Question(std::string_view chunk, std::size_t line, const QuestionSink& out) {
        line_ = line;
        std::string_view rest = Trim(chunk);
        if (rest.starts_with("$CATEGORY:")) return;
        if (rest.starts_with("::")) {
            const std::size_t end = FindUnescaped(rest, "::", 2);
            if (end == std::string_view::npos) return Skip("название без закрывающего «::»");
            rest = Trim(rest.substr(end + 2));
        }
        const TextFormat format = TakeFormat(rest, TextFormat::Moodle);
        const std::size_t open = FindUnescaped(rest, "{");
        if (open == std::string_view::npos) return Skip("описание без ответов: пропущено");
        const std::size_t close = FindUnescaped(rest, "}", open + 1);
        if (close == std::string_view::npos) return Skip("нет закрывающей «}»: вопрос пропущен");
        const std::string_view before = Trim(rest.substr(0, open));
        const std::string_view after = Trim(rest.substr(close + 1));
        std::string text = Unescape(before);
        if (!after.empty()) text += " _____ " + Unescape(after);
        const std::string_view block = Trim(rest.substr(open + 1, close - open - 1));

        authoring::Question q;
        q.line = line;
        q.text = std::move(text);
        q.textIsHtml = format == TextFormat::Html;
        if (format == TextFormat::Markdown)
            Tell("разметка markdown не переносится: текст взят как есть");
        if (block.empty()) return Skip("эссе: не переносится, пропущено");
        if (block.front() == '#') return Skip("числовой вопрос: не переносится, пропущен");
        // Moodle's own order: a "~" anywhere makes a choice, whatever "->" the answers or
        // their feedback hold.
        if (FindUnescapedAny(block, "~", 0) == std::string_view::npos) {
            bool value = false;
            bool feedback = false;
            if (IsTrueFalse(block, value, feedback)) {
                if (feedback) Tell("отзывы к ответу не переносятся: опущены");
                q.answers = {"Верно", "Неверно"};
                q.right = value ? 0 : 1;
                out(q);
                return;
            }
            if (FindUnescapedAny(block, "=", 0) != std::string_view::npos &&
                FindUnescaped(block, "->") != std::string_view::npos)
                return Skip("вопрос на соответствие: не переносится, пропущен");
            return Skip("вопрос с коротким ответом: не переносится, пропущен");
        }
        std::vector<Item> items = Items(block, format);
        if (items.size() < 2)
            return Skip("меньше двух ответов: Moodle такой вопрос не примет, пропущен");
        std::size_t full = 0, partial = 0, chosen = 0;
        bool weighted = false, anyFeedback = false, html = false, markdown = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            weighted = weighted || it.weighted;
            anyFeedback = anyFeedback || it.feedback;
            html = html || it.format == TextFormat::Html;
            markdown = markdown || it.format == TextFormat::Markdown;
            if (it.credit >= 100) {
                if (full++ == 0) chosen = i;
            } else if (it.credit > 0 && full == 0 && partial++ == 0) {
                chosen = i;
            }
        }
        if (full > 1 || (full == 0 && partial != 1))
            return Skip("несколько верных ответов: не один выбор, пропущено");
        if (weighted)
            Tell("веса ответов не переносятся: опущены, верным взят ответ с полной оценкой");
        if (anyFeedback) Tell("отзывы к ответам не переносятся: опущены");
        if (markdown) Tell("разметка markdown в ответах не переносится: текст взят как есть");
        q.answersAreHtml = html;
        for (Item& it : items) {
            q.answers.push_back(html && it.format != TextFormat::Html ? EscapeHtml(it.text)
                                                                      : std::move(it.text));
        }
        q.right = chosen;
        out(q);
    }

  private:
    void Tell(std::string message) { notes_.Add({line_, std::move(message)}); }
    void Skip(std::string message) { Tell(std::move(message)); }

    // Every "=" and "~" opens an answer, as Moodle splits them; text before the first is a
    // wrong answer to Moodle too.
    std::vector<Item> Items(std::string_view block, TextFormat format) {
        std::vector<Item> items;
        std::size_t at = FindUnescapedAny(block, "=~", 0);
        if (!Trim(block.substr(0, at)).empty()) {
            Tell("текст перед первым «=» или «~» взят неверным ответом, как в Moodle");
            items.push_back(MakeItem('~', Trim(block.substr(0, at)), format));
        }
        while (at != std::string_view::npos) {
            const std::size_t next = FindUnescapedAny(block, "=~", at + 1);
            const std::string_view body = block.substr(
                at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
            items.push_back(MakeItem(block[at], Trim(body), format));
            at = next;
        }
        return items;
    }

    static Item MakeItem(char kind, std::string_view body, TextFormat format) {
        Item item{kind == '=' ? 100.0 : 0.0, false, {}, format, false};
        if (kind == '~') {
            if (const std::optional<double> weight = TakeWeight(body)) {
                item.credit = *weight;
                item.weighted = true;
            }
        }
        const std::size_t hash = FindUnescaped(body, "#");
        item.feedback = hash != std::string_view::npos;
        std::string_view text = Trim(body.substr(0, hash));
        item.format = TakeFormat(text, format);
        item.text = Unescape(text);
        return item;
    }

    NoteSink& notes_;
    std::size_t line_ = 0;
};

}  // namespace

void ReadGift(std::string_view text, NoteSink& notes, const QuestionSink& sink) {
    GiftReader reader(notes);
    std::string chunk;
    std::size_t chunkLine = 0;
    const auto flush = [&] {
        if (!Trim(chunk).empty()) reader.Question(chunk, chunkLine, sink);
        chunk.clear();
        chunkLine = 0;
    };
    ForEachLine(text, [&](std::string_view line, std::size_t number) {
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty()) return flush();
        if (trimmed.starts_with("//")) return;
        if (chunkLine == 0) chunkLine = number;
        chunk += line;
        chunk += '\n';
    });
    flush();
}

std::vector<Question> ReadGift(std::string_view text, std::vector<Note>& notes) {
    return ReadEach(notes,
                    [&](NoteSink& list, const QuestionSink& sink) { ReadGift(text, list, sink); });
}

}  // namespace vorpex::authoring
