// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/InputText.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/file/FileErrors.h"
#include "engine/file/FileSource.h"
#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"
#include "engine/text/Cp1251Text.h"
#include "engine/text/EncodingDetector.h"
#include "engine/text/Utf8.h"
#include "platform/text/Utf16.h"

namespace vorpex::authoring {

namespace {

// `from` and `line` carry over between calls, so a run of lookups walks the text once; `at` must
// not go backwards. A CR before LF is not counted, its LF is, so CR LF makes one line.
std::size_t LineAt(std::string_view text, std::size_t at, std::size_t& from, std::size_t& line) {
    for (; from < at; ++from) {
        const char c = text[from];
        if (c == '\n' || (c == '\r' && (from + 1 >= text.size() || text[from + 1] != '\n'))) ++line;
    }
    return line;
}

// Big-endian input has each byte pair swapped first, so one converter serves both orders. An odd
// last byte is left in place for the converter to refuse.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string little(bytes);
    if (bigEndian) {
        for (std::size_t i = 0; i + 1 < little.size(); i += 2) std::swap(little[i], little[i + 1]);
    }
    std::optional<std::string> utf8 = platform::Utf16LeBytesToUtf8(little);
    if (!utf8)
        throw TestFileError(
            "файл в UTF-16, но не целый: нечётное число байт или "
            "половина суррогатной пары");
    return std::move(*utf8);
}

std::string Hex(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

}  // namespace

RawBuffer ReadInputBytes(const std::filesystem::path& file) {
    const std::unique_ptr<FileSource> source = OpenFileSource(file);
    // Refuses a file too large before any room is taken for it; the loop below checks again, as
    // the size may change meanwhile.
    if (source->Size() > kTextCapacity) ThrowTextExceedsCapacity();
    // One byte more than its size tells a file that grew while it was read.
    RawBuffer bytes(static_cast<std::size_t>(source->Size()) + 1);
    // A file of 100 bytes gets room for 101: after 100 are read one byte is still free, and the
    // next read returns 0 and ends the loop without growing.
    for (;;) {
        if (bytes.Used() == bytes.Capacity()) {
            // The room never exceeds kTextCapacity + 1, so a full buffer of that size already
            // proves the text too large.
            if (bytes.Capacity() > kTextCapacity) ThrowTextExceedsCapacity();
            bytes.Grow(std::min(2 * bytes.Capacity(), kTextCapacity + 1));
        }
        const std::size_t n =
            source->Read(bytes.Data() + bytes.Used(), bytes.Capacity() - bytes.Used());
        if (n == 0) break;
        bytes.SetUsed(bytes.Used() + n);
    }
    if (bytes.Used() > kTextCapacity) ThrowTextExceedsCapacity();
    return bytes;
}

DecodedText DecodeText(std::string_view bytes, std::vector<Note>& notes) {
    RawBuffer copy(bytes.size());
    // memcpy must not be given a null pointer even for zero bytes, and an empty view may hold one.
    if (!bytes.empty()) std::memcpy(copy.Data(), bytes.data(), bytes.size());
    copy.SetUsed(bytes.size());
    return DecodeText(std::move(copy), notes);
}

// Tries the surest evidence first: a UTF-16 mark, then sound UTF-8, and only then a count of good
// sequences against broken bytes to choose between Windows-1251 and repaired UTF-8.
DecodedText DecodeText(RawBuffer raw, std::vector<Note>& notes) {
    DecodedText out;
    const std::string_view bytes(raw.Data(), raw.Used());
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        const bool big = bytes[0] == '\xFE';
        std::string utf8 = Utf16ToUtf8(bytes.substr(2), big);
        // Frees the source once it is converted; `bytes` points into it and must not be read after
        // this.
        raw = RawBuffer();
        out.decoded_ = std::move(utf8);
        out.byteOrderMark = true;
        out.encoding = big ? "UTF-16BE" : "UTF-16LE";
        return out;
    }
    std::string_view text = bytes;
    if (text.starts_with(kUtf8ByteOrderMark)) {
        text.remove_prefix(kUtf8ByteOrderMark.size());
        out.byteOrderMark = true;
    }
    // The bytes themselves, moved: a large file is never held twice.
    const auto asTheyStand = [&] {
        // The length of the UTF-8 mark, or 0 without one; Text() starts past it, so the bytes need
        // not be shifted.
        out.skip_ = bytes.size() - text.size();
        out.bytes_ = std::move(raw);
        out.ownBytes_ = true;
        return std::move(out);
    };
    // The engine's own check first: most files are sound, and it is fast. It stops at a
    // NUL, so a file holding one is walked below.
    EncodingDetector detector;
    detector.Feed(text.data(), text.size());
    if (detector.Valid() && std::memchr(text.data(), 0, text.size()) == nullptr)
        return asTheyStand();
    std::size_t multiByte = 0, broken = 0, firstBroken = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        const char32_t c = NextUtf8(text, at);
        // A U+FFFD really written in the file takes three bytes; only a step of one byte means a
        // broken one.
        if (c == U'\uFFFD' && at - start == 1) {
            if (broken++ == 0) firstBroken = start;
        } else {
            ++multiByte;
        }
    }
    // Reached by sound text that holds a NUL, which the quick check above could not settle.
    if (broken == 0) return asTheyStand();
    std::size_t from = 0, line = 1;
    // A mark settles it for UTF-8. Otherwise the majority decides: 3 sequences against 40 broken
    // bytes is Windows-1251, 40 against 3 stays UTF-8, and so does a tie.
    if (!out.byteOrderMark && multiByte < broken) {
        // With no UTF-8 sequence at all nothing speaks against Windows-1251, so no note is made.
        if (multiByte != 0) {
            notes.push_back({LineAt(text, firstBroken, from, line),
                             "файл взят как Windows-1251: байт " +
                                 Hex(static_cast<unsigned char>(text[firstBroken])) +
                                 " здесь и ещё " + std::to_string(broken - 1) +
                                 " не по правилам UTF-8, а знаков UTF-8 только " +
                                 std::to_string(multiByte)});
        }
        out.decoded_ = Cp1251ToUtf8(text);
        out.encoding = "Windows-1251";
        return out;
    }
    const std::string why = out.byteOrderMark ? "файл начинается с метки UTF-8"
                                              : "знаков UTF-8 в файле " + std::to_string(multiByte);
    std::string utf8;
    // Each broken byte grows from one byte to the three of U+FFFD, hence two more apiece.
    utf8.reserve(text.size() + 2 * broken);
    std::size_t noted = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            utf8 += text[at++];
            continue;
        }
        const char32_t c = NextUtf8(text, at);
        if (c == U'\uFFFD' && at - start == 1) {
            const std::size_t where = LineAt(text, start, from, line);
            // One note a line, however many bytes are broken there, though each is still replaced.
            // Lines count from 1, so the initial 0 matches none.
            if (noted != where) {
                notes.push_back({where, "файл взят как UTF-8 (" + why + "), но байт " +
                                            Hex(static_cast<unsigned char>(text[start])) +
                                            " не по правилам UTF-8: записан как «\uFFFD»"});
                noted = where;
            }
            AppendUtf8(utf8, c);
        } else {
            utf8.append(text.substr(start, at - start));
        }
    }
    out.decoded_ = std::move(utf8);
    return out;
}

}  // namespace vorpex::authoring
