// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/AnswerMarkup.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vorpex::authoring {

namespace {

// Finds what in one answer's markup the list will show otherwise than it was written.
// MarkupProblems walks the tags once, cutting each into a name and the attribute text behind it,
// and gathers flags, a picture complaint and a stack of unclosed tags; these become messages only
// after the walk, in a fixed order. Attribute takes src and href out of a tag, and the two public
// address tests, both resting on SchemeOf, judge them. Nothing is kept from one call to the next.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, which bytes from 0x80 up are
    // where char is signed; hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":", lower-cased; empty for none.
std::string SchemeOf(std::string_view address) {
    if (address.empty() || !IsAsciiLetter(address[0])) return {};
    // The colon has to come before any character a scheme cannot hold: "pics/a:b.png" has no
    // scheme, as the "/" ends the search first.
    for (std::size_t i = 1; i < address.size(); ++i) {
        const char c = address[i];
        if (c == ':') return Lower(address.substr(0, i));
        if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') {
            return {};
        }
    }
    return {};
}

// Either slash counts in either place: "\\host\a.png", "//host/a.png" and the mixed "/\host" are
// all network paths.
bool IsNetworkPath(std::string_view path) {
    return path.size() >= 2 && (path[0] == '/' || path[0] == '\\') &&
           (path[1] == '/' || path[1] == '\\');
}

// The value of one attribute, quoted or not; nullopt when the tag has none of that name.
std::optional<std::string> Attribute(std::string_view attributes, std::string_view wanted) {
    std::size_t at = 0;
    const auto skipSpace = [&] {
        while (at < attributes.size() && std::isspace(static_cast<unsigned char>(attributes[at])))
            ++at;
    };
    while (at < attributes.size()) {
        skipSpace();
        const std::size_t nameStart = at;
        while (at < attributes.size() && attributes[at] != '=' &&
               !std::isspace(static_cast<unsigned char>(attributes[at])))
            ++at;
        const std::string name = Lower(attributes.substr(nameStart, at - nameStart));
        skipSpace();
        std::string value;
        if (at < attributes.size() && attributes[at] == '=') {
            ++at;
            skipSpace();
            if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
                const char quote = attributes[at++];
                // A quote that is never closed makes the rest of the text the value. `at` then
                // stands one past the end, so tests of it must be "<" and not "!=".
                const std::size_t end = std::min(attributes.find(quote, at), attributes.size());
                value = attributes.substr(at, end - at);
                at = end + 1;
            } else {
                const std::size_t start = at;
                while (at < attributes.size() &&
                       !std::isspace(static_cast<unsigned char>(attributes[at])))
                    ++at;
                value = attributes.substr(start, at - start);
            }
        }
        // The first attribute of that name wins, and one without "=" gives an empty string, not
        // nullopt. Only the tag's side is lower-cased, so `wanted` must be in lower case already.
        if (name == wanted) return value;
        if (at == nameStart) ++at;  // a stray character
    }
    return std::nullopt;
}

// Tags that hold text until they are closed.
bool IsPaired(std::string_view name) {
    static constexpr std::string_view kPaired[] = {"a",      "b",   "big",   "em",   "font",
                                                   "i",      "s",   "small", "span", "strike",
                                                   "strong", "sub", "sup",   "u"};
    return std::find(std::begin(kPaired), std::end(kPaired), name) != std::end(kPaired);
}

}  // namespace

bool IsOpenableLink(std::string_view target) {
    if (target.find("://") == std::string_view::npos &&
        target.find("mailto:") == std::string_view::npos)
        return false;
    const std::string scheme = SchemeOf(target);
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

bool IsLocalPictureName(std::string_view name) {
    if (name.empty() || IsNetworkPath(name)) return false;
    const std::string scheme = SchemeOf(name);
    // No scheme, or a drive letter as in "C:\pics\a.png".
    if (scheme.size() <= 1) return true;
    if (scheme != "file") return false;
    std::string_view rest = name.substr(5);
    // A "file:" address without a host part: "file:/pics/a.png" leaves "/pics/a.png" and is local,
    // "file:\\host\a.png" leaves a network path and is not.
    if (rest.substr(0, 2) != "//") return !IsNetworkPath(rest);
    rest.remove_prefix(2);
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    const std::string host = Lower(rest.substr(0, slash));
    return (host.empty() || host == "localhost") && !IsNetworkPath(rest.substr(slash));
}

std::vector<std::string> MarkupProblems(std::string_view answer, const PictureCheck& pictures) {
    std::string pictureProblem;
    std::vector<std::string> open;  // paired tags not closed yet, innermost last
    bool strayOpen = false;
    bool webPicture = false;
    bool deadLink = false;
    for (std::size_t at = answer.find('<'); at != std::string_view::npos;
         at = answer.find('<', at + 1)) {
        const char next = at + 1 < answer.size() ? answer[at + 1] : '\0';
        const std::size_t close = answer.find('>', at);
        // A tag needs a letter, "/" or "!" right after the "<" and a ">" somewhere later. In "a <
        // b" the space makes it stray; the search goes on just behind it, so the tags that follow
        // are still looked at.
        if (!(IsAsciiLetter(next) || next == '/' || next == '!') ||
            close == std::string_view::npos) {
            strayOpen = true;
            continue;
        }
        const std::string_view inside = answer.substr(at + 1, close - at - 1);
        // In a closing tag `inside` begins with "/", so this name comes out empty and the img and
        // a branches below pass it by.
        std::size_t nameEnd = 0;
        while (nameEnd < inside.size() && std::isalnum(static_cast<unsigned char>(inside[nameEnd])))
            ++nameEnd;
        const std::string name = Lower(inside.substr(0, nameEnd));
        const std::string_view attributes = inside.substr(nameEnd);
        if (next == '/') {
            std::size_t closed = 1;
            while (closed < inside.size() &&
                   std::isalnum(static_cast<unsigned char>(inside[closed])) != 0)
                ++closed;
            const std::string closing = Lower(inside.substr(1, closed - 1));
            // The innermost open tag of that name is closed, wherever it stands in the stack: with
            // b and i open, "</b>" takes out b and leaves i. base() points one past the element a
            // reverse iterator means, hence the std::next. A closing tag with no partner changes
            // nothing.
            const auto match = std::find(open.rbegin(), open.rend(), closing);
            if (match != open.rend()) open.erase(std::next(match).base());
        } else if (IsPaired(name) && !inside.ends_with("/")) {
            open.push_back(name);
        }
        if (name == "img") {
            const std::optional<std::string> src = Attribute(attributes, "src");
            // A picture without src counts as one that is not here. The callback sees only local
            // names, and is not asked again once it has complained.
            if (!src || !IsLocalPictureName(*src)) {
                webPicture = true;
            } else if (pictures && pictureProblem.empty()) {
                pictureProblem = pictures(*src);
            }
        } else if (name == "a") {
            const std::optional<std::string> href = Attribute(attributes, "href");
            // An <a> without href is no link and passes; an empty href is judged and fails.
            if (href && !IsOpenableLink(*href)) deadLink = true;
        }
        // Going on from the ">" keeps a "<" inside this tag from being taken for another.
        at = close;
    }
    std::vector<std::string> problems;
    if (strayOpen) {
        problems.emplace_back(
            "знак «<» не открывает тег: текст после него пропадёт в списке (пишите &lt;)");
    }
    if (webPicture) {
        problems.emplace_back("картинка не с этого компьютера: список её не покажет");
    }
    if (!pictureProblem.empty()) problems.push_back(std::move(pictureProblem));
    if (deadLink) {
        problems.emplace_back("ссылка не откроется: открываются только http, https и mailto");
    }
    if (!open.empty()) {
        // Only the outermost open tag is named: "<b><i>x" reports b.
        problems.push_back("тег «<" + open.front() + ">» не закрыт (нет «</" + open.front() +
                           ">»): его вид продлится до конца ответа");
    }
    return problems;
}

}  // namespace vorpex::authoring
