// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/EncodingFindings.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "authoring/Utf8Prefix.h"

namespace vorpex::authoring {

namespace {

// Questions whose text is looked at for the code page.
constexpr std::int32_t kQuestionsLooked = 64;

// Both conditions matter: the first broken byte must lie at the end, so nothing in the line is
// broken, and a multi-byte character must occur. A plain ASCII line therefore gives false, as it
// says nothing about the code page.
bool IsWholeUtf8WithLetters(std::string_view line) {
    const Utf8Prefix prefix = FirstBrokenUtf8(line);
    return prefix.broken == line.size() && prefix.multiByte;
}

// Windows-1251 keeps А to я at C0 to FF; Ё (A8) and ё (B8) stand apart from that range and need
// their own tests.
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
    // The counts nest: `upper` is part of `russian`, which is part of `high`. ASCII bytes enter
    // none of them, so Latin words and digits do not dilute the shares below.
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
            // Reached for a small letter that opens a word and has a capital right after it.
            // "Привет" in KOI8-R starts F0 D2, which Windows-1251 shows as "рТ".
            smallThenCapital = true;
        }
    }
    // Strictly more than half must be foreign: of 4 high bytes, 3 outside the alphabet pass (6 >
    // 4), 2 do not (4 > 4).
    if (high >= 4 && (high - russian) * 2 > high) return true;
    // Ten letters need at least 8 capitals here. A line honestly typed all in capitals has no word
    // that starts small, so it is not reported.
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
    // The mark alone is not enough: in Windows-1251 FF FE is simply "яю", so the text must also
    // have ended at a NUL.
    return text.Encoding() == TextEncoding::Windows1251 && text.EndedAtNul() &&
           (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"));
}

EncodingFacts EncodingFindings(const TestText& text) {
    EncodingFacts facts;
    facts.mixedFrom = text.LineCount();
    std::vector<LineFinding>& found = facts.findings;
    if (text.Encoding() != TextEncoding::Windows1251 || text.LineCount() == 0) return facts;
    if (StartsAsUtf16(text)) {
        found.push_back({0, std::string("файл в UTF-16 (метка ") +
                                (text.Bytes()[0] == '\xFF' ? "FF FE" : "FE FF") +
                                "): программа читает тесты только в Windows-1251 и UTF-8, "
                                "сохраните его в UTF-8"});
        return facts;
    }
    const Utf8Prefix prefix = FirstBrokenUtf8(text.Bytes());
    if (prefix.broken < text.Bytes().size()) {
        const std::size_t brokenLine = LineOf(text, prefix.broken);
        // With UTF-8 letters before the broken byte the file is taken for damaged UTF-8, and
        // `mixedFrom` stays at the line count. With only ASCII before it, the byte is taken for
        // ordinary Windows-1251 and no finding is made.
        if (prefix.multiByte) {
            found.push_back({brokenLine,
                             "байт не по правилам UTF-8, а до него текст в UTF-8: из-за этого "
                             "байта весь файл читается как Windows-1251, и буквы в нём будут "
                             "искажены"});
        } else {
            facts.mixedFrom = brokenLine;
        }
    }
    // The bound is inclusive: two blank lines allow k = 0, 1 and 2. A question whose text line
    // falls past the end stops the loop.
    for (std::int32_t k = 0; k <= text.BlankCount() && k < kQuestionsLooked; ++k) {
        const std::size_t j = text.QuestionTextLine(k);
        if (j >= text.LineCount()) break;
        const std::string_view line = text.Line(j);
        // Lines in UTF-8 are ruled out first, since their trailing bytes mostly fall outside the
        // Russian alphabet and could pass for another code page.
        if (!IsWholeUtf8WithLetters(line) && LooksLikeAnotherCodePage(line)) {
            found.push_back(
                {j,
                 "текст вопроса, видимо, не в Windows-1251, а в другой кодировке (KOI8-R, DOS "
                 "866, ISO 8859-5): буквы будут искажены, сохраните тест в Windows-1251 или "
                 "UTF-8"});
            break;
        }
    }
    // The broken byte is pushed before the question line yet may stand after it in the file, so
    // the order is restored here; findings on one line keep the order they were pushed in.
    std::stable_sort(found.begin(), found.end(),
                     [](const LineFinding& a, const LineFinding& b) { return a.index < b.index; });
    return facts;
}

}  // namespace vorpex::authoring
