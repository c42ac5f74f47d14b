// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/QuestionScan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "authoring/CheckBlockScan.h"
#include "authoring/StrayMark.h"
#include "engine/text/LineMasks.h"

namespace vorpex::authoring {

namespace {

constexpr std::size_t kBlock = 64;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t Popcount(std::uint64_t bits) {
    return static_cast<std::size_t>(std::popcount(bits));
}

std::uint64_t Below(unsigned bit) {
    return (std::uint64_t{1} << bit) - 1;
}

// a + b + carry, the carry out left in carry (0 or 1).
inline std::uint64_t AddWithCarry(std::uint64_t a, std::uint64_t b, std::uint64_t& carry) {
#if defined(__x86_64__)
    unsigned long long total = 0;
    carry = _addcarry_u64(static_cast<unsigned char>(carry), a, b, &total);
    return total;
#else
    const std::uint64_t sum = a + b;
    const std::uint64_t total = sum + carry;
    carry = static_cast<std::uint64_t>(sum < a) | static_cast<std::uint64_t>(total < sum);
    return total;
#endif
}

// A line at least this long has this many blocks in a row with no break in them.
constexpr std::size_t kLongRun = (TestText::kMaxLineLength + 1) / kBlock - 2;

// Out of line and given nothing of the pass, which then stays in registers.
[[gnu::noinline]] TextSoFar MoreOf(const MoreOfText& more, std::size_t settled) {
    return more(settled);
}

// The running state of the pass, a plain value so that the common block costs a few
// registers: one with line ends, none of them blank, nothing rare.
struct Pass {
    const char* text;
    std::size_t size;  // the bytes that may be read: the text's size, once it is whole
    bool whole;
    const MoreOfText* more;  // the rest of a text still being read
    QuestionScan* out;
    // Past either, a question may be more than the answers list holds: its answers, and
    // its bytes from its text to the end of its last answer.
    std::size_t maxAnswers;
    std::size_t maxBytes;
    std::size_t kept;          // lines each list keeps at most
    std::size_t lookRoom;      // what closeLook takes yet
    bool lookFull = false;     // closeLook took all it could: the questions from here are not told
    std::size_t lines = 0;     // line ends before the block
    std::size_t ends = 0;      // the question's line ends so far, its text's included
    std::size_t marks = 0;     // its marked lines so far, its text's included
    std::size_t noBreaks = 0;  // blocks in a row with no break
    // Bit 0 of each: what the byte before the block was.
    std::uint64_t afterCr = 0;
    std::uint64_t atLineStart = 1;
    std::uint64_t plusBefore = 0;
    std::uint64_t blankBefore = 0;
    std::uint64_t loneLfBefore = 0;
    // The question being read: its text line, whether that is marked, whether to read it
    // closely, and whether there is one (not after a blank last line).
    std::size_t textLine = 0;
    std::size_t textStart = 0;
    bool textMarked = false;
    bool look = false;
    bool open = false;
    // Lines that may be UTF-8 in a Windows-1251 file. Bit 0: whether the byte before the
    // block opens a UTF-8 sequence; whether the open line so far has a bad pair, a good one.
    std::uint64_t leadBefore = 0;
    std::uint64_t lineBad = 0;
    std::uint64_t lineGood = 0;
    bool sawBad = false;      // before the first bad pair, a file may be UTF-8: nothing is kept
    bool otherSince = false;  // a line with a bad pair since the last candidate kept

    void More() {
        const TextSoFar now = MoreOf(*more, size);
        text = now.bytes;
        size = now.settled;
        whole = now.whole;
    }

    // Where the line that starts at `start` ends: its break, or the end of the text.
    std::size_t LineEnd(std::size_t start) {
        for (std::size_t at = start;; at += kBlock) {
            while (!whole && size < at + kBlock) More();
            if (at >= size) return size;
            const std::uint64_t breaks = BreakMask64(text + at);  // reads into the padding
            if (breaks != 0)
                return std::min(at + static_cast<std::size_t>(std::countr_zero(breaks)), size);
        }
    }

    // The question whose text starts at `start`, line `line`; `nextEnd` is where the next
    // line end in the block is, when there is one.
    void Open(std::size_t line, std::size_t start, std::size_t nextEnd) {
        if (lookRoom == 0 && !lookFull) {
            lookFull = true;
            out->closeLookFrom = line;
        }
        textLine = line;
        textStart = start;
        ends = 0;
        marks = 0;
        // Before the text is whole a block is scanned only with the next one settled, so
        // a question's start is always there.
        open = start < size;
        if (!open) return;
        const std::size_t end = nextEnd != 0 ? nextEnd : LineEnd(start);
        textMarked = end != start && text[end - 1] == kAnswerMark;
        // A blank text, whose answers are the next block's lines, one of spaces, or one
        // that ends in what would be a mark on an answer.
        if (end == start || IsBlank(text[start]) || textMarked) look = true;
    }

    // The question ends at `end`: its blank line, or the end of the text.
    void Close(bool byBlankLine, std::size_t end) {
        if (!open || lookFull) return;
        const std::size_t answers = ends - 1 - (byBlankLine ? 1 : 0);
        if (look || answers <= 1 || marks - (textMarked ? 1 : 0) != 1 || answers > maxAnswers ||
            end - textStart > maxBytes) {
            out->closeLook.push_back(textLine);
            --lookRoom;
        } else {
            out->soundAnswers += answers;
        }
    }

    void Block(std::size_t at, const CheckMasks& m) {
        const std::uint64_t breaks = m.cr | m.lf;
        const std::uint64_t ends64 = m.cr | (m.lf & ~(m.cr << 1 | afterCr));
        const std::uint64_t blankEnds = ends64 & (breaks << 1 | atLineStart);
        const std::uint64_t marked = ends64 & (m.plus << 1 | plusBefore);
        const std::uint64_t loneLf = ends64 & m.lf;
        const std::uint64_t unusual = m.rare | (ends64 & (m.blank << 1 | blankBefore)) |
                                      (loneLf & m.cr >> 1) | (loneLfBefore & m.cr);
        noBreaks = breaks != 0 ? 0 : noBreaks + 1;
        Utf8Lines(m, ends64);
        if ((blankEnds | unusual) == 0 && noBreaks < kLongRun) {
            ends += Popcount(ends64);
            marks += Popcount(marked);
        } else {
            Unusual(at, m, ends64, blankEnds, marked);
        }
        lines += Popcount(ends64);
        afterCr = m.cr >> 63;
        atLineStart = breaks >> 63;
        plusBefore = m.plus >> 63;
        blankBefore = m.blank >> 63;
        loneLfBefore = loneLf >> 63;
    }

    // A byte from 0xC0 up opens a UTF-8 sequence and must be followed by one from 0x80 to
    // 0xBF: a line where it is not (a bad pair) is no UTF-8, and a line with a byte from
    // 0xC0 up and no bad pair has a good one. Each line end learns whether its line has either by
    // carrying each up to the next end; the good ones only where a continuation byte is,
    // which most Windows-1251 text has none of.
    void Utf8Lines(const CheckMasks& m, std::uint64_t ends64) {
        const std::uint64_t afterLead = m.lead << 1 | leadBefore;
        leadBefore = m.lead >> 63;
        const std::uint64_t bad = afterLead & ~m.continuation;
        // Before the first bad pair nothing is kept, and what the lines carried into the
        // block of that pair is of lines that hold it or end before it.
        if (bad == 0 && !sawBad) return;
        const std::uint64_t open = ~ends64;
        // A bad pair before a break is that line's: it carries nothing on.
        const std::uint64_t badLines = AddWithCarry(open, bad & open, lineBad) | bad;
        if ((m.continuation | lineGood) != 0) [[unlikely]] {
            GoodPairs(afterLead & m.continuation, bad, badLines & ends64, ends64);
        } else if (bad != 0) {
            BadPairs(bad, ends64);
        }
    }

    // The line of a bad pair ends before any candidate after it.
    void BadPairs(std::uint64_t bad, std::uint64_t ends64) {
        if (!sawBad) FirstBad(bad, ends64);
        otherSince = true;
    }

    [[gnu::noinline]] void GoodPairs(std::uint64_t good, std::uint64_t bad, std::uint64_t badEnds,
                                     std::uint64_t ends64) {
        const std::uint64_t maybe = AddWithCarry(~ends64, good, lineGood) & ends64 & ~badEnds;
        if (maybe != 0 && (sawBad || bad != 0)) {
            Utf8Candidates(maybe, bad, badEnds, ends64);
        } else if (bad != 0) {
            BadPairs(bad, ends64);
        }
    }

    void FirstBad(std::uint64_t bad, std::uint64_t ends64) {
        sawBad = true;
        out->utf8From =
            lines + Popcount(ends64 & Below(static_cast<unsigned>(std::countr_zero(bad))));
    }

    void KeepCandidate(std::size_t line) {
        if (out->utf8CandidatesFrom != kNoLine) return;
        std::vector<Utf8Candidate>& list = out->utf8Candidates;
        if (list.size() < kept) {
            list.push_back({line, otherSince});
            otherSince = false;
        } else {
            out->utf8CandidatesFrom = list.empty() ? out->utf8From : list.back().line + 1;
        }
    }

    // The ends of lines that may be UTF-8, in a block where they are kept.
    void Utf8Candidates(std::uint64_t maybe, std::uint64_t bad, std::uint64_t badEnds,
                        std::uint64_t ends64) {
        // Lines that end before the file's first bad pair are the checker's.
        const unsigned firstBad = sawBad ? 0 : static_cast<unsigned>(std::countr_zero(bad));
        if (!sawBad) FirstBad(bad, ends64);
        std::uint64_t passed = 0;  // the ends told of
        for (; maybe != 0; maybe &= maybe - 1) {
            const auto end = static_cast<unsigned>(std::countr_zero(maybe));
            if (end < firstBad) continue;
            otherSince = otherSince || (badEnds & Below(end) & ~passed) != 0;
            KeepCandidate(lines + Popcount(ends64 & Below(end)));
            passed = Below(end) | std::uint64_t{1} << end;
        }
        // Later lines with a bad pair, ended here or not.
        otherSince = otherSince || ((badEnds | bad) & ~passed) != 0;
    }

    // The last line, when no break ends it; its lead byte at the very end continues into
    // nothing.
    void FinishUtf8() {
        const bool bad = lineBad != 0 || leadBefore != 0;
        if (bad && !sawBad) {
            sawBad = true;
            out->utf8From = lines;
        }
        if (bad) {
            otherSince = true;
        } else if (lineGood != 0 && sawBad) {
            KeepCandidate(lines);
        }
    }

    // A line of a list, once; past what the list keeps, where the checker is to go on.
    void Keep(std::vector<std::size_t>& list, std::size_t& from, std::size_t line) const {
        if (from != kNoLine || (!list.empty() && list.back() == line)) return;
        if (list.size() < kept) {
            list.push_back(line);
        } else {
            from = line;
        }
    }

    // A block with question boundaries or with something that may be a finding: every
    // question it touches is read closely.
    void Unusual(std::size_t at, const CheckMasks& m, std::uint64_t ends64, std::uint64_t blankEnds,
                 std::uint64_t marked) {
        // An undefined byte is a finding of its line alone, told from the scan.
        bool touched = (m.rare & ~m.undefined) != 0 || noBreaks >= kLongRun;
        for (std::uint64_t u = m.undefined; u != 0; u &= u - 1) {
            Keep(out->undefinedByteLines, out->undefinedFrom,
                 lines + Popcount(ends64 & Below(static_cast<unsigned>(std::countr_zero(u)))));
        }
        const std::uint64_t loneLf = ends64 & m.lf;
        if ((loneLfBefore & m.cr) != 0) Keep(out->lfCrLines, out->lfCrFrom, lines - 1);
        for (std::uint64_t pairs = loneLf & m.cr >> 1; pairs != 0; pairs &= pairs - 1) {
            Keep(out->lfCrLines, out->lfCrFrom,
                 lines + Popcount(ends64 & Below(static_cast<unsigned>(std::countr_zero(pairs)))));
        }
        for (std::uint64_t b = ends64 & (m.blank << 1 | blankBefore); b != 0; b &= b - 1) {
            if (BlankEndWorthALook({text, at + static_cast<std::size_t>(std::countr_zero(b))})) {
                touched = true;
            }
        }
        look = look || touched;
        std::uint64_t rest = ends64;
        for (std::uint64_t bounds = blankEnds; bounds != 0; bounds &= bounds - 1) {
            const std::uint64_t blank = bounds & (0 - bounds);
            const std::uint64_t upTo = blank | (blank - 1);
            ends += Popcount(rest & upTo);
            marks += Popcount(marked & rest & upTo);
            rest &= ~upTo;
            const std::size_t blankAt = at + static_cast<std::size_t>(std::countr_zero(blank));
            Close(true, blankAt);
            look = touched;
            const std::uint64_t after = ends64 & ~upTo;
            Open(lines + Popcount(ends64 & upTo),
                 blankAt + (text[blankAt] == '\r' && text[blankAt + 1] == '\n' ? 2 : 1),
                 after != 0 ? at + static_cast<std::size_t>(std::countr_zero(after)) : 0);
        }
        ends += Popcount(rest);
        marks += Popcount(marked & rest);
    }

    // After the last block: the last line, when no break ends it.
    void Finish() {
        if (size != 0 && text[size - 1] != '\r' && text[size - 1] != '\n') {
            ++ends;
            if (text[size - 1] == kAnswerMark) ++marks;
            if (IsBlank(text[size - 1]) && BlankEndWorthALook({text, size})) look = true;
            FinishUtf8();
        }
        Close(false, size);
    }
};

using ScanFn = CheckMasks (*)(const char*);

template <ScanFn Scan>
inline void ScanBlocks(Pass& pass) {
    Pass local = pass;
    std::size_t at = 0;
    for (;;) {
        // Until the text is whole a block waits for the next: a blank line at its end
        // looks at the bytes after it.
        const std::size_t stop =
            local.whole ? local.size : local.size - std::min(local.size, kBlock);
        if (at + kBlock <= stop) {
            // A line end looked for may have brought more of the text, or all of it.
            for (; at + kBlock <= stop; at += kBlock) local.Block(at, Scan(local.text + at));
        } else if (local.whole) {
            break;
        } else {
            local.More();
        }
    }
    // The last bytes, short of a block, from a copy with nothing after them.
    if (at != local.size) {
        char last[kBlock] = {};
        std::memcpy(last, local.text + at, local.size - at);
        local.Block(at, Scan(last));
    }
    pass = local;
}

template <bool kCp1251>
void ScanBlocksDefault(Pass& pass) {
    ScanBlocks<ScanCheckBlock<kCp1251>>(pass);
}

#if defined(VORPEX_SCAN_AVX2)
template <bool kCp1251>
__attribute__((target("avx2"), flatten)) void ScanBlocksAvx2(Pass& pass) {
    ScanBlocks<ScanCheckBlockAvx2<kCp1251>>(pass);
}
#endif

using ScanBlocksFn = void (*)(Pass&);

ScanBlocksFn ChooseScanBlocks(bool cp1251) {
#if defined(VORPEX_SCAN_AVX2)
    if (CpuHasAvx2()) return cp1251 ? ScanBlocksAvx2<true> : ScanBlocksAvx2<false>;
#endif
    return cp1251 ? ScanBlocksDefault<true> : ScanBlocksDefault<false>;
}

}  // namespace

namespace {

// afterCut: the bytes after a cut, whose lines are all to be told whether they may be UTF-8.
QuestionScan Scan(Pass pass, bool cp1251, const QuestionLimits& limits, std::size_t kept,
                  bool afterCut = false) {
    QuestionScan scan;
    pass.out = &scan;
    if (afterCut) {
        pass.sawBad = true;
        scan.utf8From = 0;
    }
    pass.kept = kept;
    pass.lookRoom = kept;
    pass.maxAnswers = static_cast<std::size_t>(limits.answers);
    pass.maxBytes = static_cast<std::size_t>(limits.characters);  // no fewer than characters
    if (pass.size == 0 && pass.whole) return scan;
    pass.Open(0, 0, 0);
    ChooseScanBlocks(cp1251)(pass);
    pass.Finish();
    scan.lineEnds = pass.lines;
    scan.otherAfterUtf8 = pass.otherSince;
    return scan;
}

// A list of the scan after a cut added to the one before it, unless that one was full.
void AppendFrom(std::vector<std::size_t>& to, std::size_t& toFrom,
                const std::vector<std::size_t>& from, std::size_t fromFrom, std::size_t offset) {
    if (toFrom != kNoLine) return;
    to.reserve(to.size() + from.size());
    for (const std::size_t line : from) to.push_back(line + offset);
    if (fromFrom != kNoLine) toFrom = fromFrom + offset;
}

// The lines that may be UTF-8 after a cut, whose scan keeps them all, joined to those before.
void AppendUtf8(QuestionScan& before, const QuestionScan& after, std::size_t offset) {
    if (before.utf8CandidatesFrom != kNoLine) return;
    const bool otherBefore = before.utf8From != kNoLine && before.otherAfterUtf8;
    if (before.utf8From == kNoLine) before.utf8From = offset;  // the lines before are no list's
    std::vector<Utf8Candidate>& list = before.utf8Candidates;
    const std::size_t first = list.size();
    for (const Utf8Candidate& c : after.utf8Candidates)
        list.push_back({c.line + offset, c.afterOther});
    if (list.size() != first) list[first].afterOther = list[first].afterOther || otherBefore;
    if (after.utf8CandidatesFrom != kNoLine) {
        // With nothing of it kept, a line not UTF-8 before the cut is told only by going on
        // from the last line kept before it.
        before.utf8CandidatesFrom = list.size() != first ? after.utf8CandidatesFrom + offset
                                    : first != 0         ? list.back().line + 1
                                                         : before.utf8From;
    }
    before.otherAfterUtf8 = after.otherAfterUtf8 || (after.utf8Candidates.empty() && otherBefore);
}

}  // namespace

// A line's end is looked for 64 bytes at a time, and the byte after a break where it may
// be a CR LF: into the padding.
static_assert(TestText::kPadding >= kBlock);

QuestionScan ScanQuestions(const TestText& text, const QuestionLimits& limits, std::size_t kept) {
    const std::string_view bytes = text.Bytes();
    return Scan({bytes.data(), bytes.size(), true, nullptr, nullptr, 0, 0, 0, 0},
                text.Encoding() == TextEncoding::Windows1251, limits, kept);
}

std::size_t CutAfter(std::string_view text, std::size_t from) {
    constexpr std::size_t kNear = std::size_t{1} << 20;
    const std::size_t last =
        from < text.size() - std::min(text.size(), kNear) ? from + kNear : text.size();
    for (std::size_t at = std::max<std::size_t>(from, 2); at + 1 < last; ++at) {
        at = text.find('\n', at);
        if (at == std::string_view::npos || at + 1 >= last) break;
        // The LF of a blank line: after an LF, or after a CR that follows one (a CR LF).
        const bool blank = text[at - 1] == '\n' || (text[at - 1] == '\r' && text[at - 2] == '\n');
        if (blank && text[at + 1] != '\r' && text[at + 1] != '\n') return at + 1;
    }
    return text.size();
}

QuestionScan ScanQuestionsFromCut(std::string_view rest, bool cp1251, const QuestionLimits& limits,
                                  std::size_t kept) {
    return Scan({rest.data(), rest.size(), true, nullptr, nullptr, 0, 0, 0, 0}, cp1251, limits,
                kept, true);
}

void Append(QuestionScan& before, const QuestionScan& after) {
    const std::size_t offset = before.lineEnds;
    if (before.closeLookFrom == kNoLine) before.soundAnswers += after.soundAnswers;
    AppendFrom(before.closeLook, before.closeLookFrom, after.closeLook, after.closeLookFrom,
               offset);
    AppendFrom(before.undefinedByteLines, before.undefinedFrom, after.undefinedByteLines,
               after.undefinedFrom, offset);
    AppendFrom(before.lfCrLines, before.lfCrFrom, after.lfCrLines, after.lfCrFrom, offset);
    AppendUtf8(before, after, offset);
    before.lineEnds += after.lineEnds;
}

QuestionScan ScanQuestionsInTwo(const TestText& text, std::size_t cut, const QuestionLimits& limits,
                                std::size_t kept) {
    const std::string_view all = text.Bytes();
    const bool cp1251 = text.Encoding() == TextEncoding::Windows1251;
    QuestionScan scan =
        Scan({all.data(), cut, true, nullptr, nullptr, 0, 0, 0, 0}, cp1251, limits, kept);
    Append(scan, ScanQuestionsFromCut(all.substr(cut), cp1251, limits, kept));
    return scan;
}

QuestionScan ScanQuestionsAsRead(const MoreOfText& more, const QuestionLimits& limits,
                                 std::size_t kept) {
    const TextSoFar start = more(0);
    return Scan({start.bytes, start.settled, start.whole, &more, nullptr, 0, 0, 0, 0}, true, limits,
                kept);
}

}  // namespace vorpex::authoring
