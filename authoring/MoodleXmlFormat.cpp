// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/MoodleXmlFormat.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "authoring/AnswerMarkup.h"
#include "authoring/Base64.h"
#include "authoring/HtmlText.h"
#include "authoring/XmlDocument.h"
#include "engine/file/TestFileError.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

// Turns questions into Moodle XML and back. When writing, the writer's constructor opens the quiz
// element, Add appends one multichoice question or skips it with a note, and Finish closes the
// quiz, so they must run in that order for the XML to be well formed. EmbedPictures swaps an
// answer's local picture references for plugin-file ones and collects the matching file elements;
// when reading, PlacePictures goes the opposite way. ReadMoodleXml parses the whole text first and
// throws if it is no quiz, but a single question it cannot carry over costs only a note.
constexpr std::string_view kPluginFile = "@@PLUGINFILE@@/";

// Strips the four ASCII blanks that XML indentation is made of, at both ends only; blanks inside
// the text stay.
std::string Trimmed(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return std::string(s);
}

// As Moodle names a file in a text: every byte but the unreserved ones as %XX.
std::string PercentEncoded(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High half of the byte first, then the low one: a space, 0x20, gives %20, and the
            // UTF-8 bytes D0 B0 of «а» give %D0%B0. The index is taken from the unsigned copy,
            // since a negative char would reach outside kHex.
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// The question's name in Moodle, taken from the start of its plain text with a limit of 60; the
// "?" keeps the name element from ever being empty.
std::string ShortName(const std::string& plain) {
    std::string name(plain.substr(0, Utf8PrefixLength(plain, 60)));
    return name.empty() ? std::string("?") : name;
}

// An answer's markup with its pictures embedded: each local one read and named once.
std::string EmbedPictures(std::string html, const std::filesystem::path& folder, std::string& files,
                          std::size_t line, NoteSink& notes) {
    // Lives for one answer only, so a picture used by two answers is embedded in each of them.
    std::vector<std::pair<std::string, std::string>> named;  // src, name
    const std::vector<PictureReference> refs = PictureReferences(html);
    // From the last, so that each replacement leaves the places before it where they are.
    for (std::size_t k = refs.size(); k-- > 0;) {
        const PictureReference& ref = refs[k];
        const std::string src = HtmlToPlain(ref.src);  // entities as the list decodes them
        if (!IsLocalPictureName(src)) continue;
        const auto same =
            std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.first == src; });
        if (same != named.end()) {
            html.replace(ref.begin, ref.end - ref.begin,
                         std::string(kPluginFile) + PercentEncoded(same->second));
            continue;
        }
        std::string why;
        const std::optional<std::string> bytes = ReadPicture(src, folder, why);
        if (!bytes) {
            std::string message = "картинка «" + src;
            message += "» не вложена (" + why + "): ссылка оставлена как есть";
            notes.Add({line, std::move(message)});
            continue;
        }
        std::string name = SafeFileName(src);
        // Different sources can end in the same file name, so a number is put in front until the
        // name is free: if two give "a.png", the second becomes "2-a.png". As the walk runs
        // backwards, the picture nearest the answer's end keeps the plain name.
        for (int n = 2; std::any_of(named.begin(), named.end(),
                                    [&](const auto& other) { return other.second == name; });
             ++n) {
            name = std::to_string(n) + "-" + SafeFileName(src);
        }
        named.emplace_back(src, name);
        // The encoded name holds only unreserved characters and percent signs, so it can stand in
        // the markup without HTML escaping.
        html.replace(ref.begin, ref.end - ref.begin,
                     std::string(kPluginFile) + PercentEncoded(name));
        files += "      <file name=\"" + EscapeXml(name) + "\" path=\"/\" encoding=\"base64\">" +
                 EncodeBase64(*bytes) + "</file>\n";
    }
    return html;
}

// The trimmed content of the element's "text" child. A null element or a missing child gives an
// empty string, so callers pass on the result of Child() unchecked.
std::string TextOf(const XmlElement* element) {
    const XmlElement* text = element == nullptr ? nullptr : element->Child("text");
    return text == nullptr ? std::string() : Trimmed(text->text);
}

// A missing element or attribute counts as `otherwise`. Only "plain_text" and "markdown" are not
// HTML; any other value, "moodle_auto_format" for one, is taken as markup. `markdown` is only ever
// raised, so one flag can gather the answer for a question and all its answers.
bool IsHtmlFormat(const XmlElement* element, std::string_view otherwise, bool& markdown) {
    const std::string format = element == nullptr
                                   ? std::string(otherwise)
                                   : element->Attribute("format").value_or(std::string(otherwise));
    markdown = markdown || format == "markdown";
    return format != "plain_text" && format != "markdown";
}

// The answer's markup with each "@@PLUGINFILE@@/" picture given to the output under the
// name it gets there.
std::string PlacePictures(std::string html, const XmlElement& answer, PictureOutput* pictures,
                          std::size_t line, std::vector<Note>& notes) {
    const std::vector<PictureReference> refs = PictureReferences(html);
    // From the last, so that each replacement leaves the places before it where they are.
    for (std::size_t k = refs.size(); k-- > 0;) {
        const PictureReference& ref = refs[k];
        const std::string src = HtmlToPlain(ref.src);
        if (!src.starts_with(kPluginFile)) continue;
        // Entities are decoded before percent escapes, the reverse of how the reference is built,
        // and the result is compared with the plain name attribute: "my%20cat.png" looks for "my
        // cat.png".
        const std::string wanted = PercentDecoded(std::string_view(src).substr(kPluginFile.size()));
        const XmlElement* file = nullptr;
        for (const auto& child : answer.children) {
            // The search runs to the end, so of several files with the same name the last one is
            // used.
            if (child->name == "file" && child->Attribute("name") == wanted) file = child.get();
        }
        std::optional<std::string> bytes;
        // A missing encoding attribute is read as base64. Any other encoding leaves `bytes` empty
        // and is reported the same way as an absent file.
        if (file != nullptr && file->Attribute("encoding").value_or("base64") == "base64")
            bytes = DecodeBase64(file->text);
        if (!bytes) {
            notes.push_back({line, "картинка «" + wanted + "» не вложена в файл: её не будет"});
            continue;
        }
        if (pictures == nullptr) {
            notes.push_back({line, "картинка «" + wanted +
                                       "» не записана: картинки пишутся только "
                                       "рядом с тестом .tst в файле"});
            continue;
        }
        // Place decides the final name, which may differ from the wanted one, so the markup must
        // take what it returns. It goes in as plain text and therefore needs HTML escaping.
        const std::string name = pictures->Place(wanted, std::move(*bytes));
        html.replace(ref.begin, ref.end - ref.begin, EscapeHtml(name));
    }
    return html;
}

}  // namespace

namespace {

class MoodleXmlWriter : public TextWriter {
  public:
    MoodleXmlWriter(ByteSink& out, NoteSink& notes, std::filesystem::path pictures)
        : TextWriter(out, notes), pictures_(std::move(pictures)) {
        Out() += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    }

    void Add(const Question& q) override {
        // Emptiness is judged without the markup, so tags with no text between them do not pass
        // for a question.
        const std::string plain = Trimmed(q.textIsHtml ? HtmlToPlain(q.text) : q.text);
        if (q.answers.size() < 2) {
            return Skip(q.line, "один ответ: Moodle такой вопрос не примет, пропущен");
        }
        if (plain.empty()) {
            return Skip(q.line,
                        "текст вопроса пуст или из одних пробелов: Moodle его не примет, "
                        "пропущен");
        }
        std::string& out_ = Out();
        out_ += "  <question type=\"multichoice\">\n";
        out_ += "    <name><text>" + EscapeXml(ShortName(plain)) + "</text></name>\n";
        // Two layers of escaping: the element declares HTML, so plain text is made HTML first, and
        // that HTML is then escaped for XML. "a < b" becomes "a &lt; b" and then "a &amp;lt; b";
        // with one layer missing, Moodle would read the "<" as markup.
        out_ += "    <questiontext format=\"html\"><text>" +
                EscapeXml(q.textIsHtml ? q.text : EscapeHtml(q.text)) + "</text></questiontext>\n";
        out_ +=
            "    <defaultgrade>1</defaultgrade>\n    <single>true</single>\n"
            "    <shuffleanswers>false</shuffleanswers>\n"
            "    <answernumbering>none</answernumbering>\n";
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            std::string files;
            // EmbedPictures also fills `files`, so it has to run before the answer is put
            // together; the file elements follow the text inside the same answer element.
            const std::string html =
                q.answersAreHtml ? EmbedPictures(q.answers[i], pictures_, files, q.line, notes_)
                                 : EscapeHtml(q.answers[i]);
            out_ += std::string("    <answer fraction=\"") + (i == q.right ? "100" : "0") +
                    "\" format=\"html\">\n      <text>" + EscapeXml(html) + "</text>\n" + files +
                    "    </answer>\n";
        }
        out_ += "  </question>\n";
        Pass();
    }

    void Finish() override { Out() += "</quiz>\n"; }

  private:
    std::filesystem::path pictures_;
};

}  // namespace

// The quiz header is produced during this call, before any question is added. The writer keeps its
// own copy of the folder path, but `notes` must outlive it.
std::unique_ptr<QuestionWriter> MakeMoodleXmlWriter(ByteSink& out, NoteSink& notes,
                                                    const std::filesystem::path& pictures) {
    return std::make_unique<MoodleXmlWriter>(out, notes, pictures);
}

std::string WriteMoodleXml(const std::vector<Question>& questions,
                           const std::filesystem::path& pictures, std::vector<Note>& notes) {
    return WriteEach<MoodleXmlWriter>(questions, notes, pictures);
}

std::vector<Question> ReadMoodleXml(std::string_view text, PictureOutput* pictures,
                                    std::vector<Note>& notes) {
    const XmlResult xml = ParseXml(text);
    if (!xml.root) {
        throw TestFileError("не XML: " + xml.error + " (строка " + std::to_string(xml.errorLine) +
                            ")");
    }
    if (xml.root->name != "quiz") {
        throw TestFileError("не Moodle XML: корневой элемент «" + xml.root->name +
                            "», а не «quiz»");
    }
    std::vector<Question> questions;
    for (const auto& element : xml.root->children) {
        if (element->name != "question") continue;
        const std::size_t line = element->line;
        const std::string type = element->Attribute("type").value_or("");
        // Categories only group questions and are dropped without a note; a question with no type
        // at all falls into the noted case below.
        if (type == "category") continue;
        if (type != "multichoice" && type != "truefalse") {
            notes.push_back({line, "вопрос типа «" + type + "»: не переносится, пропущен"});
            continue;
        }
        Question q;
        q.line = line;
        bool markdown = false;
        const XmlElement* questionText = element->Child("questiontext");
        q.text = TextOf(questionText);
        q.textIsHtml = IsHtmlFormat(questionText, "html", markdown);
        struct Answer {
            double fraction;
            std::string text;
            bool html;
        };
        std::vector<Answer> answers;
        bool feedback = false, weighted = false;
        for (const auto& child : element->children) {
            if (child->name != "answer") continue;
            const double fraction =
                std::strtod(child->Attribute("fraction").value_or("0").c_str(), nullptr);
            // Negative fractions count as weights too: -50 sets the flag, while 0 and 100 do not.
            weighted = weighted || (fraction != 0 && fraction < 100);
            feedback = feedback || !TextOf(child->Child("feedback")).empty();
            std::string answer = TextOf(child.get());
            const bool html = IsHtmlFormat(child.get(), "html", markdown);
            if (type == "truefalse") {
                // Moodle stores these answers as fixed English words. Anything else is kept as it
                // is, and true/false answers are treated as plain text whatever their format says.
                answer = answer == "true" ? "Верно" : answer == "false" ? "Неверно" : answer;
            } else if (html) {
                answer = PlacePictures(std::move(answer), *child, pictures, line, notes);
            }
            answers.push_back({fraction, std::move(answer), html && type != "truefalse"});
        }
        // Finds the right answer in one pass. The first full-credit answer wins over a partial one
        // even if it comes later: 50, 100, 0 sets `chosen` to 0 and then to 1. Partial answers are
        // counted only until a full one is met.
        std::size_t full = 0, partial = 0, chosen = 0;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (answers[i].fraction >= 100) {
                if (full++ == 0) chosen = i;
            } else if (answers[i].fraction > 0 && full == 0 && partial++ == 0) {
                chosen = i;
            }
        }
        if (answers.size() < 2) {
            notes.push_back({line, "меньше двух ответов: пропущен"});
            continue;
        }
        // Accepted are exactly one full answer, or no full and exactly one partial. So 50, 0, 0
        // passes with the first answer as right, while 100, 100 or 50, 50 is skipped, and so is a
        // question where nothing scores above 0.
        if (full > 1 || (full == 0 && partial != 1)) {
            notes.push_back({line, "несколько верных ответов: не один выбор, пропущено"});
            continue;
        }
        if (weighted) {
            notes.push_back({line,
                             "веса ответов не переносятся: опущены, верным взят ответ с "
                             "полной оценкой"});
        }
        if (feedback) notes.push_back({line, "отзывы к ответам не переносятся: опущены"});
        if (markdown)
            notes.push_back({line, "разметка markdown не переносится: текст взят как есть"});
        // A question has one flag for all its answers, so a single HTML answer makes the whole
        // list HTML and the plain ones are escaped to match. The flag must be settled before the
        // next loop, which moves the texts out.
        for (const Answer& a : answers) q.answersAreHtml = q.answersAreHtml || a.html;
        for (Answer& a : answers) {
            q.answers.push_back(q.answersAreHtml && !a.html ? EscapeHtml(a.text)
                                                            : std::move(a.text));
        }
        // Still the right index, since the answers were copied in their order with none left out.
        q.right = chosen;
        questions.push_back(std::move(q));
    }
    return questions;
}

}  // namespace vorpex::authoring
