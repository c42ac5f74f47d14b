// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/EncodingFindings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/text/Utf8Sequence.h"

namespace vorpex::authoring {

namespace {

// Questions whose text is looked at for the code page.
constexpr std::int32_t kQuestionsLooked = 64;

struct Utf8Prefix {
    std::size_t broken;  // the first byte that breaks the rules; the size when none does
    bool multiByte;      // a multi-byte character stands before it
};

Utf8Prefix FirstBrokenUtf8(std::string_view bytes) {
    Utf8Prefix prefix{bytes.size(), false};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t at = 0; at < n;) {
        if (at + 8 <= n) {
            std::uint64_t word = 0;
            std::memcpy(&word, p + at, 8);
            if ((word & 0x8080808080808080u) == 0) {
                at += 8;
                continue;
            }
        }
        if (p[at] < 0x80) {
            ++at;
            continue;
        }
        const Utf8Lead rule = Utf8LeadRule(p[at]);
        bool ok = rule.length > 1 && at + rule.length <= n && p[at + 1] >= rule.low &&
                  p[at + 1] <= rule.high;
        for (std::size_t k = 2; ok && k < rule.length; ++k)
            ok = p[at + k] >= 0x80 && p[at + k] <= 0xBF;
        if (!ok) {
            prefix.broken = at;
            return prefix;
        }
        prefix.multiByte = true;
        at += rule.length;
    }
    return prefix;
}

bool IsWholeUtf8WithLetters(std::string_view line) {
    const Utf8Prefix prefix = FirstBrokenUtf8(line);
    return prefix.broken == line.size() && prefix.multiByte;
}

bool IsRussianLetter(unsigned char c) {
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

bool IsUpperRussian(unsigned char c) {
    return (c >= 0xC0 && c <= 0xDF) || c == 0xA8;
}

// A line of another Cyrillic code page read as Windows-1251: most of its letters outside
// the Russian alphabet (DOS 866, ISO 8859-5), or, in KOI8-R, where the cases change
// places, nearly all capitals with a word that starts small and goes on in capitals.
bool LooksLikeAnotherCodePage(std::string_view line) {
    std::size_t high = 0, russian = 0, upper = 0;
    bool smallThenCapital = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) continue;
        ++high;
        if (!IsRussianLetter(c)) continue;
        ++russian;
        if (IsUpperRussian(c)) {
            ++upper;
        } else if (i + 1 < line.size() && IsUpperRussian(static_cast<unsigned char>(line[i + 1])) &&
                   (i == 0 || !IsRussianLetter(static_cast<unsigned char>(line[i - 1])))) {
            smallThenCapital = true;
        }
    }
    if (high >= 4 && (high - russian) * 2 > high) return true;
    return russian >= 8 && upper * 5 >= russian * 4 && smallThenCapital;
}

// The line that holds the byte at `offset` of the text.
std::size_t LineOf(const TestText& text, std::size_t offset) {
    const char* const base = text.Bytes().data();
    std::size_t low = 0, high = text.LineCount();  // the line starts at or before
    while (high - low > 1) {
        const std::size_t mid = low + (high - low) / 2;
        if (static_cast<std::size_t>(text.FullLine(mid).data() - base) <= offset) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return low;
}

}  // namespace

bool StartsAsUtf16(const TestText& text) {
    const std::string_view bytes = text.Bytes();
    return text.Encoding() == TextEncoding::Windows1251 && text.EndedAtNul() &&
           (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"));
}

std::vector<LineFinding> EncodingFindings(const TestText& text) {
    std::vector<LineFinding> found;
    if (text.Encoding() != TextEncoding::Windows1251 || text.LineCount() == 0) return found;
    if (StartsAsUtf16(text)) {
        found.push_back({0, std::string("файл в UTF-16 (метка ") +
                                (text.Bytes()[0] == '\xFF' ? "FF FE" : "FE FF") +
                                "): программа читает тесты только в Windows-1251 и UTF-8, "
                                "сохраните его в UTF-8"});
        return found;
    }
    const Utf8Prefix prefix = FirstBrokenUtf8(text.Bytes());
    std::size_t brokenLine = text.LineCount();
    if (prefix.multiByte && prefix.broken < text.Bytes().size()) {
        brokenLine = LineOf(text, prefix.broken);
        found.push_back({brokenLine,
                         "байт не по правилам UTF-8, а до него текст в UTF-8: из-за этого байта "
                         "весь файл читается как Windows-1251, и буквы в нём будут искажены"});
    }
    bool utf8Told = brokenLine != text.LineCount();
    bool codePageTold = false;
    for (std::int32_t k = 0; k <= text.BlankCount() && k < kQuestionsLooked; ++k) {
        const std::size_t j = text.QuestionTextLine(k);
        if (j >= text.LineCount()) break;
        const std::string_view line = text.Line(j);
        LineFinding finding{j, {}};
        if (!utf8Told && IsWholeUtf8WithLetters(line)) {
            utf8Told = true;
            finding.message =
                "строка в UTF-8, а файл читается как Windows-1251 (в нём есть байты не по правилам "
                "UTF-8): её буквы будут искажены";
        } else if (!codePageTold && !IsWholeUtf8WithLetters(line) &&
                   LooksLikeAnotherCodePage(line)) {
            codePageTold = true;
            finding.message =
                "текст вопроса, видимо, не в Windows-1251, а в другой кодировке (KOI8-R, DOS 866, "
                "ISO 8859-5): буквы будут искажены, сохраните тест в Windows-1251 или UTF-8";
        }
        if (finding.message.empty()) continue;
        found.push_back(std::move(finding));
        if (utf8Told && codePageTold) break;
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const LineFinding& a, const LineFinding& b) { return a.index < b.index; });
    return found;
}

}  // namespace vorpex::authoring
