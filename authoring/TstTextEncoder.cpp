// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/TstTextEncoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/text/ByteScan.h"
#include "engine/text/Cp1251.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

// Room past the bytes written that the vector stores may overrun.
constexpr std::size_t kSlack = 32;

// The ASCII bytes a piece cannot take as they stand.
using Stops = std::array<bool, 128>;

constexpr Stops StopsOf(TstPiece piece) {
    Stops stops{};
    stops['\0'] = stops['\r'] = stops['\n'] = true;
    stops['&'] = piece != TstPiece::HtmlAnswer;
    stops['<'] = piece == TstPiece::PlainAnswer;
    return stops;
}

constexpr Stops kStops[] = {StopsOf(TstPiece::QuestionText), StopsOf(TstPiece::PlainAnswer),
                            StopsOf(TstPiece::HtmlAnswer)};

std::string_view Replacement(char c, TstPiece piece) {
    if (c == '&') return piece == TstPiece::QuestionText ? "&&" : "&amp;";
    if (c == '<') return "&lt;";
    if (c == '\r' || c == '\n') return " ";
    return std::string_view("\0", 1);  // a NUL stays, for the writer to see
}

// The byte of a character past the two-byte sequences, by a search in order.
std::optional<unsigned char> OtherCp1251(char32_t c) {
    static const std::vector<std::pair<char32_t, unsigned char>> sorted = [] {
        std::vector<std::pair<char32_t, unsigned char>> v;
        for (unsigned b = 0x80; b < 0xC0; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            v.emplace_back(engine::Cp1251Char(byte), byte);
        }
        std::sort(v.begin(), v.end());
        return v;
    }();
    const auto it =
        std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(c, '\0'),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    if (it == sorted.end() || it->first != c) return std::nullopt;
    return it->second;
}

// The Windows-1251 byte of each character of two UTF-8 bytes, by its code point; 0 where
// the code page has none.
const std::array<unsigned char, 32 * 64>& TwoByteTable() {
    static const std::array<unsigned char, 32 * 64> table = [] {
        std::array<unsigned char, 32 * 64> t{};
        for (unsigned b = 0xFF; b >= 0x80; --b) {  // downwards: the lower byte wins
            const char32_t c = engine::Cp1251Char(static_cast<unsigned char>(b));
            if (c >= 0x80 && c < 0x800) t[c] = static_cast<unsigned char>(b);
        }
        return t;
    }();
    return table;
}

// One character from `at`, not ASCII, as its byte, "?" where the code page lacks it.
char Cp1251Of(std::string_view text, std::size_t& at, bool& lost) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xC2 && lead < 0xE0 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if ((next & 0xC0) == 0x80) {
            if (const unsigned char byte = TwoByteTable()[(lead & 0x1F) << 6 | (next & 0x3F)]) {
                at += 2;
                return static_cast<char>(byte);
            }
        }
    }
    if (const std::optional<unsigned char> byte = OtherCp1251(NextUtf8(text, at)))
        return static_cast<char>(*byte);
    lost = true;
    return '?';
}

// From `at` to the end, or to the first ASCII byte of `stops`, where it returns.
std::size_t EncodeBytewise(std::string_view text, std::size_t at, std::size_t until, char*& to,
                           bool utf8, const Stops& stops, bool& lost) {
    while (at < until) {
        const auto b = static_cast<unsigned char>(text[at]);
        if (b < 0x80) {
            if (stops[b]) return at;
            *to++ = static_cast<char>(b);
            ++at;
        } else if (utf8) {
            *to++ = static_cast<char>(b);
            ++at;
        } else {
            *to++ = Cp1251Of(text, at, lost);
        }
    }
    return at;
}

#if defined(VORPEX_SCAN_AVX2)
// For each byte of keep bits, the places of the kept bytes, to gather them to the front.
struct Gather {
    std::array<std::array<unsigned char, 16>, 256> order{};
    std::array<unsigned char, 256> count{};
};

constexpr Gather kGather = [] {
    Gather g;
    for (unsigned keep = 0; keep < 256; ++keep) {
        unsigned n = 0;
        for (unsigned i = 0; i < 8; ++i) {
            if ((keep >> i & 1) != 0) g.order[keep][n++] = static_cast<unsigned char>(i);
        }
        g.count[keep] = static_cast<unsigned char>(n);
    }
    return g;
}();

// The bytes of the half of `bytes` from `from` (0 or 8) that `keep` marks, gathered at `to`.
__attribute__((target("ssse3"), always_inline)) inline void GatherEight(__m128i bytes,
                                                                        unsigned keep, char from,
                                                                        char*& to) {
    const __m128i order =
        _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kGather.order[keep].data())),
                     _mm_set1_epi8(from));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(bytes, order));
    to += kGather.count[keep];
}

// One block of sixteen bytes, of which the first `count` are the text's, when it holds no
// byte of the stops and only ASCII and the Russian letters (D0 90..BF, D1 80..8F): their
// bytes written, and how many of the text's it took (a letter cut at its end waits for the
// next block). 0 when the block has to go bytewise.
__attribute__((target("ssse3"), always_inline)) inline std::size_t EncodeBlock(__m128i v,
                                                                               unsigned count,
                                                                               char*& to, bool utf8,
                                                                               TstPiece piece) {
    const unsigned inText = count == 16 ? 0xFFFF : (1u << count) - 1;
    const __m128i amp = _mm_set1_epi8(piece == TstPiece::HtmlAnswer ? '\r' : '&');
    const __m128i less = _mm_set1_epi8(piece == TstPiece::PlainAnswer ? '<' : '\r');
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, less)),
                     _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                               _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                                  _mm_cmpeq_epi8(v, _mm_setzero_si128())));
    if ((static_cast<unsigned>(_mm_movemask_epi8(stop)) & inText) != 0) return 0;
    const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v)) & inText;
    if (high == 0 || utf8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), v);
        to += count;
        return count;
    }
    // Continuation bytes are 0x80..0xBF, below -64 as signed bytes.
    const unsigned cont =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(-64)))) & inText;
    const unsigned lead = high & ~cont;
    const unsigned last = 1u << (count - 1);
    const unsigned valid = (lead & last) != 0 ? inText & ~last : inText;
    const __m128i d0 = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xD0)));
    const __m128i d1 = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xD1)));
    const __m128i afterD0 = _mm_slli_si128(d0, 1);
    const __m128i afterD1 = _mm_slli_si128(d1, 1);
    // After D0 only 0x90 and up, after D1 only up to 0x8F: the letters А..я.
    const __m128i outside =
        _mm_or_si128(_mm_and_si128(afterD0, _mm_cmplt_epi8(v, _mm_set1_epi8(-112))),
                     _mm_and_si128(afterD1, _mm_cmpgt_epi8(v, _mm_set1_epi8(-113))));
    const auto leads = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(d0, d1)));
    if (valid == 0 || ((leads ^ lead) & valid) != 0 || ((cont ^ (lead << 1)) & inText) != 0 ||
        (static_cast<unsigned>(_mm_movemask_epi8(outside)) & valid) != 0)
        return 0;
    const __m128i add = _mm_or_si128(_mm_and_si128(afterD0, _mm_set1_epi8(0x30)),
                                     _mm_and_si128(afterD1, _mm_set1_epi8(0x70)));
    const __m128i bytes = _mm_add_epi8(v, add);
    const unsigned keep = ~lead & valid;
    GatherEight(bytes, keep & 0xFF, 0, to);
    GatherEight(bytes, keep >> 8 & 0xFF, 8, to);
    return valid == inText ? count : count - 1;
}

// A block of 32 bytes, all the text's, as EncodeBlock takes sixteen.
__attribute__((target("avx2"), always_inline)) inline std::size_t EncodeBlock32(const char* p,
                                                                                char*& to,
                                                                                bool utf8,
                                                                                TstPiece piece) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i amp = _mm256_set1_epi8(piece == TstPiece::HtmlAnswer ? '\r' : '&');
    const __m256i less = _mm256_set1_epi8(piece == TstPiece::PlainAnswer ? '<' : '\r');
    const __m256i stop = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpeq_epi8(v, amp), _mm256_cmpeq_epi8(v, less)),
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r')),
                                        _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n'))),
                        _mm256_cmpeq_epi8(v, _mm256_setzero_si256())));
    if (_mm256_movemask_epi8(stop) != 0) return 0;
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(v));
    if (high == 0 || utf8) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), v);
        to += 32;
        return 32;
    }
    const auto cont = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpgt_epi8(_mm256_set1_epi8(-64), v)));
    const std::uint32_t lead = high & ~cont;
    const std::uint32_t valid = (lead >> 31) != 0 ? 0x7FFFFFFFu : 0xFFFFFFFFu;
    const __m256i d0 = _mm256_cmpeq_epi8(v, _mm256_set1_epi8(static_cast<char>(0xD0)));
    const __m256i d1 = _mm256_cmpeq_epi8(v, _mm256_set1_epi8(static_cast<char>(0xD1)));
    // Each byte's previous one, across the two halves.
    const __m256i afterD0 = _mm256_alignr_epi8(d0, _mm256_permute2x128_si256(d0, d0, 0x08), 15);
    const __m256i afterD1 = _mm256_alignr_epi8(d1, _mm256_permute2x128_si256(d1, d1, 0x08), 15);
    const __m256i outside =
        _mm256_or_si256(_mm256_and_si256(afterD0, _mm256_cmpgt_epi8(_mm256_set1_epi8(-112), v)),
                        _mm256_and_si256(afterD1, _mm256_cmpgt_epi8(v, _mm256_set1_epi8(-113))));
    const auto leads = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(d0, d1)));
    if (((leads ^ lead) & valid) != 0 || (cont ^ (lead << 1)) != 0 ||
        (static_cast<std::uint32_t>(_mm256_movemask_epi8(outside)) & valid) != 0)
        return 0;
    const __m256i add = _mm256_or_si256(_mm256_and_si256(afterD0, _mm256_set1_epi8(0x30)),
                                        _mm256_and_si256(afterD1, _mm256_set1_epi8(0x70)));
    const __m256i bytes = _mm256_add_epi8(v, add);
    const std::uint32_t keep = ~lead & valid;
    const __m128i low = _mm256_castsi256_si128(bytes);
    const __m128i high16 = _mm256_extracti128_si256(bytes, 1);
    GatherEight(low, keep & 0xFF, 0, to);
    GatherEight(low, keep >> 8 & 0xFF, 8, to);
    GatherEight(high16, keep >> 16 & 0xFF, 0, to);
    GatherEight(high16, keep >> 24, 8, to);
    return valid == 0xFFFFFFFFu ? 32 : 31;
}

// From entry 16 - n on: the shuffle order that moves the last n of sixteen bytes to the
// front, zeros after them.
constexpr std::array<unsigned char, 32> kShiftDown = [] {
    std::array<unsigned char, 32> order{};
    for (unsigned i = 0; i < 32; ++i) order[i] = i < 16 ? static_cast<unsigned char>(i) : 0x80;
    return order;
}();

// The sixteen bytes from `at`, or the text's last few as a block of their own.
__attribute__((target("ssse3"), always_inline)) inline std::size_t EncodeBlockAt(
    std::string_view text, std::size_t at, char*& to, bool utf8, TstPiece piece) {
    const std::size_t left = text.size() - at;
    if (left >= 16) {
        return EncodeBlock(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at)), 16,
                           to, utf8, piece);
    }
    if (left == 0) return 0;
    __m128i v;
    if (text.size() >= 16) {
        // The text's last sixteen bytes, moved down to start at `at`.
        v = _mm_shuffle_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + text.size() - 16)),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(kShiftDown.data() + 16 - left)));
    } else {
        alignas(16) char tail[16] = {};
        std::memcpy(tail, text.data() + at, left);
        v = _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
    }
    return EncodeBlock(v, static_cast<unsigned>(left), to, utf8, piece);
}

// Blocks while they go by the vectors; returns where one that has to go bytewise begins,
// or the end.
__attribute__((target("ssse3"))) std::size_t EncodeBlocks16(std::string_view text, std::size_t at,
                                                            char*& to, bool utf8, TstPiece piece) {
    char* out = to;
    while (const std::size_t took = EncodeBlockAt(text, at, out, utf8, piece)) at += took;
    to = out;
    return at;
}

// The same 32 bytes at a time, sixteen where 32 will not go.
__attribute__((target("avx2"))) std::size_t EncodeBlocks32(std::string_view text, std::size_t at,
                                                           char*& to, bool utf8, TstPiece piece) {
    char* out = to;
    for (;;) {
        std::size_t took = 0;
        if (text.size() - at < 32 ||
            (took = EncodeBlock32(text.data() + at, out, utf8, piece)) == 0)
            took = EncodeBlockAt(text, at, out, utf8, piece);
        if (took == 0) break;
        at += took;
    }
    to = out;
    return at;
}

unsigned BestVectorBytes() {
    static const unsigned best = CpuHasAvx2() ? 32 : __builtin_cpu_supports("ssse3") ? 16 : 0;
    return best;
}
#else
unsigned BestVectorBytes() {
    return 0;
}
#endif

void Append(std::string& out, std::string_view text, TstPiece piece, bool utf8, TstTextFlags& flags,
            unsigned vectorBytes) {
    const Stops& stops = kStops[static_cast<int>(piece)];
    const std::size_t base = out.size();
    std::size_t written = base;
    out.resize(base + text.size() + kSlack);
    for (std::size_t at = 0;;) {
        char* to = out.data() + written;
#if defined(VORPEX_SCAN_AVX2)
        if (vectorBytes == 32) at = EncodeBlocks32(text, at, to, utf8, piece);
        if (vectorBytes == 16) at = EncodeBlocks16(text, at, to, utf8, piece);
#endif
        // What the vectors left: a block's worth bytewise, or all of it without them.
        at = EncodeBytewise(text, at,
                            vectorBytes != 0 ? std::min(at + 16, text.size()) : text.size(), to,
                            utf8, stops, flags.lost);
        written = static_cast<std::size_t>(to - out.data());
        if (at >= text.size()) break;
        const auto b = static_cast<unsigned char>(text[at]);
        if (b >= 0x80 || !stops[b]) continue;
        ++at;
        flags.nul = flags.nul || b == 0;
        const std::string_view with = Replacement(static_cast<char>(b), piece);
        const std::size_t need = written + with.size() + (text.size() - at) + kSlack;
        if (need > out.size()) out.resize(need + (written - base));
        std::memcpy(out.data() + written, with.data(), with.size());
        written += with.size();
    }
    out.resize(written);
}

}  // namespace

void AppendTstText(std::string& out, std::string_view text, TstPiece piece, bool utf8,
                   TstTextFlags& flags) {
    Append(out, text, piece, utf8, flags, BestVectorBytes());
}

void AppendTstTextWith(unsigned vectorBytes, std::string& out, std::string_view text,
                       TstPiece piece, bool utf8, TstTextFlags& flags) {
    Append(out, text, piece, utf8, flags, std::min(vectorBytes, BestVectorBytes()));
}

}  // namespace vorpex::authoring
