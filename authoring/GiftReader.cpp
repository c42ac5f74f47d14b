// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <memory>
#include <optional>

#include "authoring/ByteSearch.h"
#include "authoring/GiftFormat.h"
#include "authoring/GiftText.h"
#include "authoring/HtmlText.h"

namespace vorpex::authoring {

namespace {

using gift::IsSpecial;
using gift::Trim;

constexpr std::size_t kNone = std::string_view::npos;

// The first place from `from` where one of Cs stands unescaped; each backslash escapes the
// byte after it.
template <char... Cs>
std::size_t FindUnescaped(std::string_view s, std::size_t from = 0) {
    for (std::size_t i = FindByte<'\\', Cs...>(s, from); i != kNone;
         i = FindByte<'\\', Cs...>(s, i + 2)) {
        if (s[i] != '\\') return i;
    }
    return kNone;
}

// The same for a mark of two bytes, "::" or "->".
template <char First, char Second>
std::size_t FindUnescapedPair(std::string_view s, std::size_t from = 0) {
    for (std::size_t i = FindUnescaped<First>(s, from); i != kNone;
         i = FindUnescaped<First>(s, i + 1)) {
        if (i + 1 < s.size() && s[i + 1] == Second) return i;
    }
    return kNone;
}

// The escapes undone, line breaks as spaces (CR LF as one), into `out`. Most texts have
// neither and are taken as they stand; `plain` says so of a text already walked.
void Unescape(std::string_view s, std::string& out, bool plain = false) {
    s = Trim(s);
    std::size_t i = plain ? kNone : FindByte<'\\', '\r', '\n'>(s);
    if (i == kNone) {
        out.assign(s);
        return;
    }
    out.clear();
    std::size_t run = 0;  // start of the bytes to copy as they are
    for (; i != kNone; i = FindByte<'\\', '\r', '\n'>(s, i)) {
        out.append(s, run, i - run);
        const char c = s[i];
        if (c == '\\' && i + 1 < s.size() && (IsSpecial(s[i + 1]) || s[i + 1] == 'n')) {
            out += s[i + 1] == 'n' ? ' ' : s[i + 1];
            i += 2;
        } else if (c == '\\') {
            out += c;
            i += 1;
        } else {
            out += ' ';
            i += c == '\r' && i + 1 < s.size() && s[i + 1] == '\n' ? 2 : 1;
        }
        run = i;
    }
    out.append(s, run, s.size() - run);
    const std::string_view kept = Trim(out);
    if (kept.size() != out.size()) out = std::string(kept);
}

enum class TextFormat { Moodle, Html, Plain, Markdown };

// A leading "[html]", "[plain]", "[moodle]" or "[markdown]" taken off the text; any other
// bracket stays text.
TextFormat TakeFormat(std::string_view& text, TextFormat otherwise) {
    if (!text.starts_with('[')) return otherwise;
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
    std::string_view text;  // as it stands in the file, escapes and all
    TextFormat format;
    bool feedback;
    bool plain;  // nothing in its text to undo
};

// Where an answer opens ("=", "~", or the "{" for the text before the first), where its
// first "#" stands, and its first backslash or line break before that.
struct Opening {
    std::size_t at;
    std::size_t hash = kNone;
    std::size_t undo = kNone;
};

// Whether a slice of `whole` has nothing to undo, its first backslash or line break at
// `undo` or nowhere: a line break after an answer's text is no part of it.
bool Plain(std::string_view slice, std::string_view whole, std::size_t undo) {
    return undo == kNone ||
           undo >= static_cast<std::size_t>(slice.data() - whole.data()) + slice.size();
}

bool IsTrueFalse(std::string_view block, bool& value, bool& feedback) {
    const std::size_t hash = FindUnescaped<'#'>(block);
    const std::string_view word = Trim(block.substr(0, hash));
    // Moodle knows these four spellings only; "true" is a short answer to it.
    if (word != "T" && word != "TRUE" && word != "F" && word != "FALSE") return false;
    value = word[0] == 'T';
    feedback = hash != kNone;
    return true;
}

// One question's text at a time; the question, its answers and its items keep their room
// from one question to the next.
class GiftReader {
  public:
    explicit GiftReader(NoteSink& notes) : notes_(notes) {}

    void Question(std::string_view chunk, std::size_t line, const QuestionSink& out) {
        line_ = line;
        std::string_view rest = Trim(chunk);
        if (rest.starts_with("$CATEGORY:")) return;
        if (rest.starts_with("::")) {
            const std::size_t end = FindUnescapedPair<':', ':'>(rest, 2);
            if (end == kNone) return Skip("название без закрывающего «::»");
            rest = Trim(rest.substr(end + 2));
        }
        const TextFormat format = TakeFormat(rest, TextFormat::Moodle);
        // One walk each over the text and over the answers finds every mark they hold.
        std::size_t undo = kNone;  // the text's first backslash or line break
        ByteMarks<'\\', '{', '\r', '\n'> marks(rest);
        std::size_t open = 0;
        for (;; ++open) {
            open = marks.From(open);
            if (open == rest.size() || rest[open] == '{') break;
            undo = std::min(undo, open);
            if (rest[open] == '\\') ++open;
        }
        if (open >= rest.size()) return Skip("описание без ответов: пропущено");
        const std::size_t close = WalkAnswers(rest, open);
        if (close == kNone) return Skip("нет закрывающей «}»: вопрос пропущен");
        const std::string_view after = Trim(rest.substr(close + 1));
        authoring::Question& q = q_;
        q.Clear();
        q.line = line;
        const std::string_view text = Trim(rest.substr(0, open));
        Unescape(text, q.text, Plain(text, rest, undo));
        if (!after.empty()) {
            Unescape(after, scratch_);
            q.text += " _____ ";
            q.text += scratch_;
        }
        q.textIsHtml = format == TextFormat::Html;
        const std::string_view block = Trim(rest.substr(open + 1, close - open - 1));

        if (format == TextFormat::Markdown)
            Tell("разметка markdown не переносится: текст взят как есть");
        if (block.empty()) return Skip("эссе: не переносится, пропущено");
        if (block.front() == '#') return Skip("числовой вопрос: не переносится, пропущен");
        // Moodle's own order: a "~" anywhere makes a choice, whatever "->" the answers or
        // their feedback hold.
        if (std::none_of(opens_.begin() + 1, opens_.end(),
                         [&](const Opening& o) { return rest[o.at] == '~'; })) {
            bool value = false;
            bool feedback = false;
            if (IsTrueFalse(block, value, feedback)) {
                if (feedback) Tell("отзывы к ответу не переносятся: опущены");
                q.AddAnswer() = "Верно";
                q.AddAnswer() = "Неверно";
                q.right = value ? 0 : 1;
                out(q);
                return;
            }
            if (FindUnescaped<'='>(block) != kNone && FindUnescapedPair<'-', '>'>(block) != kNone)
                return Skip("вопрос на соответствие: не переносится, пропущен");
            return Skip("вопрос с коротким ответом: не переносится, пропущен");
        }
        Items(rest, close, format);
        if (items_.size() < 2)
            return Skip("меньше двух ответов: Moodle такой вопрос не примет, пропущен");
        std::size_t full = 0, partial = 0, chosen = 0;
        bool weighted = false, anyFeedback = false, html = false, markdown = false;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& it = items_[i];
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
        for (const Item& it : items_) {
            std::string& answer = q.AddAnswer();
            Unescape(it.text, answer, it.plain);
            if (html && it.format != TextFormat::Html) answer = EscapeHtml(answer);
        }
        q.right = chosen;
        out(q);
    }

  private:
    void Tell(std::string message) { notes_.Add({line_, std::move(message)}); }
    void Skip(std::string message) { Tell(std::move(message)); }

    // From the "{" at `open` to the "}" that closes it, or npos: where each answer opens
    // and what it holds, into opens_.
    std::size_t WalkAnswers(std::string_view s, std::size_t open) {
        opens_.clear();
        opens_.push_back({open});
        ByteMarks<'\\', '}', '=', '~', '#', '\r', '\n'> marks(s);
        for (std::size_t i = marks.From(open + 1); i < s.size(); i = marks.From(i)) {
            Opening& current = opens_.back();
            const char c = s[i];
            if (c == '}') return i;
            if (c == '=' || c == '~') {
                opens_.push_back({i});
            } else if (c == '#') {
                if (current.hash == kNone) current.hash = i;
            } else if (current.hash == kNone && current.undo == kNone) {
                current.undo = i;
            }
            i += c == '\\' ? 2 : 1;
        }
        return kNone;
    }

    // Every "=" and "~" opens an answer, as Moodle splits them; text before the first is a
    // wrong answer to Moodle too.
    void Items(std::string_view rest, std::size_t close, TextFormat format) {
        items_.clear();
        for (std::size_t k = 0; k < opens_.size(); ++k) {
            const Opening& o = opens_[k];
            const std::size_t end = k + 1 < opens_.size() ? opens_[k + 1].at : close;
            const std::string_view body = Trim(rest.substr(o.at + 1, end - o.at - 1));
            if (k == 0) {
                if (body.empty()) continue;
                Tell("текст перед первым «=» или «~» взят неверным ответом, как в Moodle");
            }
            items_.push_back(MakeItem(k == 0 ? '~' : rest[o.at], body, o, rest, format));
        }
    }

    static Item MakeItem(char kind, std::string_view body, const Opening& o, std::string_view rest,
                         TextFormat format) {
        Item item{kind == '=' ? 100.0 : 0.0, false, {}, format, false, false};
        if (kind == '~') {
            if (const std::optional<double> weight = TakeWeight(body)) {
                item.credit = *weight;
                item.weighted = true;
            }
        }
        // A weight holds no "#", so the walk's first one is the body's.
        item.feedback = o.hash != kNone;
        if (item.feedback) {
            body = body.substr(0, o.hash - static_cast<std::size_t>(body.data() - rest.data()));
        }
        item.text = Trim(body);
        item.format = TakeFormat(item.text, format);
        item.plain = Plain(item.text, rest, o.undo);
        return item;
    }

    NoteSink& notes_;
    std::size_t line_ = 0;
    authoring::Question q_;
    std::vector<Opening> opens_;
    std::vector<Item> items_;
    std::string scratch_;
};

}  // namespace

void ReadGift(std::string_view text, NoteSink& notes, const QuestionSink& sink) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    GiftReader reader(notes);
    // A question is the slice of its lines; only one with a comment line among them is
    // gathered apart, without it.
    std::size_t start = kNone, end = 0, first = 0;
    bool apart = false;
    std::string gathered;
    const auto flush = [&] {
        if (start != kNone) {
            reader.Question(apart ? std::string_view(gathered) : text.substr(start, end - start),
                            first, sink);
        }
        start = kNone;
        apart = false;
    };
    ByteMarks<'\r', '\n'> ends(text);
    std::size_t number = 1;
    for (std::size_t at = 0; at < text.size(); ++number) {
        const std::size_t stop = ends.From(at);
        const std::string_view line = text.substr(at, stop - at);
        const std::size_t next =
            stop == text.size()
                ? stop
                : stop + (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n'
                              ? 2
                              : 1);
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty()) {
            flush();
        } else if (trimmed.starts_with("//")) {
            if (start != kNone && !apart) {
                gathered.assign(text.substr(start, end - start));
                gathered += '\n';
                apart = true;
            }
        } else if (start == kNone) {
            start = at;
            end = stop;
            first = number;
        } else if (apart) {
            gathered += line;
            gathered += '\n';
        } else {
            end = stop;
        }
        at = next;
    }
    flush();
}

std::vector<Question> ReadGift(std::string_view text, std::vector<Note>& notes) {
    return ReadEach(notes,
                    [&](NoteSink& list, const QuestionSink& sink) { ReadGift(text, list, sink); });
}

}  // namespace vorpex::authoring
