// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/TestPictures.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

#include "authoring/AnswerMarkup.h"
#include "authoring/OutputFile.h"
#include "engine/file/FileSource.h"

namespace vorpex::authoring {

namespace {

// Finds the pictures an answer's markup names, reads them from disk, and gives names to pictures
// that go beside a test. ReadPicture chains LocalPicturePath, ReadBounded and LooksLikePicture,
// and the first of them to refuse decides the reason returned. PictureOutput works in two steps:
// Place settles a name and holds the bytes in memory, and Write later creates the files. A name
// must be passed to Reserve before the Place calls that are to avoid it.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(s[i]) != prefix[i]) return false;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> ReadBounded(const std::filesystem::path& path, std::string& why) {
    try {
        const std::unique_ptr<FileSource> file = OpenFileSource(path);
        // Checked before the buffer is allocated, so an oversized file costs no memory.
        if (file->Size() > kMaxPictureFileBytes) {
            why = "файл больше 32 МиБ";
            return std::nullopt;
        }
        std::string bytes(static_cast<std::size_t>(file->Size()), '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const std::size_t n = file->Read(bytes.data() + got, bytes.size() - got);
            // A file that ends before its stated size stops the loop here, and the resize below
            // drops the unfilled tail.
            if (n == 0) break;
            got += n;
        }
        bytes.resize(got);
        return bytes;
    } catch (const std::exception&) {
        why = "нет такого файла или это не обычный файл";
        return std::nullopt;
    }
}

}  // namespace

std::string PercentDecoded(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both digits must be present, or the "%" stays as written: "%41" becomes "A" (4 * 16 + 1
        // = 65), while "100%" and "%4" pass unchanged. Decoding is done once, so "%2541" gives
        // "%41".
        if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::vector<PictureReference> PictureReferences(std::string_view html) {
    std::vector<PictureReference> found;
    for (std::size_t at = html.find('<'); at != std::string_view::npos;
         at = html.find('<', at + 1)) {
        // The character after "img" must exist and not be a letter or digit, so a longer tag name
        // such as "<imgs" is passed over.
        if (!StartsWithNoCase(html.substr(at + 1), "img") || at + 4 >= html.size() ||
            std::isalnum(static_cast<unsigned char>(html[at + 4])))
            continue;
        const std::size_t close = html.find('>', at);
        if (close == std::string_view::npos) break;
        std::size_t i = at + 4;
        while (i < close) {
            while (i < close && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
            const std::size_t nameStart = i;
            while (i < close && html[i] != '=' &&
                   !std::isspace(static_cast<unsigned char>(html[i])))
                ++i;
            const std::string name = LowerAscii(html.substr(nameStart, i - nameStart));
            while (i < close && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
            // An attribute without a value, as `hidden` in `<img hidden src=a.png>`: i already
            // stands at the next name, so scanning goes on from there.
            if (i >= close || html[i] != '=') {
                if (i == nameStart) ++i;
                continue;
            }
            ++i;
            while (i < close && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
            std::size_t begin = i, end = i;
            if (i < close && (html[i] == '"' || html[i] == '\'')) {
                const std::size_t quote = html.find(html[i], i + 1);
                begin = i + 1;
                // A closing quote that is missing or lies past the '>' leaves the value ending at
                // '>'. Then i becomes close + 1, which ends the loop.
                end = quote == std::string_view::npos || quote > close ? close : quote;
                i = end + 1;
            } else {
                while (i < close && !std::isspace(static_cast<unsigned char>(html[i]))) ++i;
                end = i;
            }
            // The first src of a tag wins. The offsets count from the start of html and leave out
            // the quotes: `<img src="a.png">` gives begin 10 and end 15.
            if (name == "src") {
                found.push_back({begin, end, std::string(html.substr(begin, end - begin))});
                break;
            }
        }
        at = close;
    }
    return found;
}

std::optional<std::filesystem::path> LocalPicturePath(std::string_view src,
                                                      const std::filesystem::path& folder) {
    if (!IsLocalPictureName(src)) return std::nullopt;
    std::string name(src);
    if (StartsWithNoCase(name, "file:")) {
        std::string_view rest = std::string_view(name).substr(5);
        if (rest.starts_with("//")) {
            rest.remove_prefix(2);
            // Drops the host part up to the path's slash: "//localhost/home/a.png" becomes
            // "/home/a.png". With no slash, find returns npos, and min keeps the count within the
            // string.
            rest.remove_prefix(std::min(rest.find('/'), rest.size()));  // "", "localhost"
        }
        // Only file: addresses are decoded; in a plain name "%20" remains three literal
        // characters.
        name = PercentDecoded(rest);
        // "file:///C:/pics/a.png" names a drive, not a folder "C:" under the root.
        if (name.size() >= 3 && name[0] == '/' && name[2] == ':') name.erase(0, 1);
    }
    // Built from char8_t so the name is taken as UTF-8 on Windows too, where a narrow string would
    // be read in the system's code page.
    const std::filesystem::path path(std::u8string(name.begin(), name.end()));
    // On Windows "C:a.png" has a root name without being absolute; it is kept as it is, not joined
    // to the folder.
    return path.is_absolute() || path.has_root_name() ? path : folder / path;
}

bool LooksLikePicture(std::string_view b) {
    const auto starts = [&](std::string_view magic) { return b.starts_with(magic); };
    // The last signature contains NUL bytes, so its length is given explicitly; a plain literal
    // would end at the first one.
    if (starts("\x89PNG\r\n\x1A\n") || starts("\xFF\xD8\xFF") || starts("GIF87a") ||
        starts("GIF89a") || starts("BM") || starts(std::string_view("\0\0\1\0", 4)))
        return true;
    // Bytes 4 to 7 of a RIFF file hold its length, so the format name is looked for at offset 8.
    if (b.size() >= 12 && starts("RIFF") && b.substr(8, 4) == "WEBP") return true;
    if (b.size() >= 3 && b[0] == 'P' && b[1] >= '1' && b[1] <= '6' &&
        std::isspace(static_cast<unsigned char>(b[2])))
        return true;
    // SVG has no fixed signature, so the "<svg" tag is searched for, but only in the first 1024
    // bytes; one that starts after a longer prologue is not recognised.
    std::string_view text = b.substr(0, 1024);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return (text.starts_with("<?xml") || text.starts_with("<svg") || text.starts_with("<!--")) &&
           text.find("<svg") != std::string_view::npos;
}

std::optional<std::string> ReadPicture(std::string_view src, const std::filesystem::path& folder,
                                       std::string& why) {
    const std::optional<std::filesystem::path> path = LocalPicturePath(src, folder);
    if (!path) {
        why = "не файл этого компьютера";
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadBounded(*path, why);
    if (bytes && !LooksLikePicture(*bytes)) {
        why = "это не картинка";
        return std::nullopt;
    }
    return bytes;
}

std::string SafeFileName(std::string_view name) {
    // Only the last part of a path: the picture goes into the test's own folder.
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are not reserved, so UTF-8 letters come through unchanged.
        const bool reserved = u < 0x20 || u == 0x7F ||
                              std::string_view("<>:\"|?*&#%'").find(c) != std::string_view::npos;
        out += reserved ? '_' : c;
    }
    while (!out.empty() && (out.front() == '.' || out.front() == ' ')) out.erase(0, 1);
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
    if (out.size() > 120) out.erase(0, out.size() - 120);  // keeps the extension
    // Cut at the first dot, because Windows takes "con.tar.gz" for the device too. "Con.png"
    // becomes "_Con.png".
    const std::string stem = LowerAscii(out.substr(0, out.find('.')));
    static constexpr std::string_view kDevices[] = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    for (const std::string_view device : kDevices) {
        if (stem == device) out.insert(0, "_");
    }
    // A name made only of dots and spaces, such as "..", has been trimmed to nothing by now.
    return out.empty() ? std::string("picture") : out;
}

// Pending names have to be looked up here because their files are not on disk until Write runs, so
// the folder cannot show them as occupied.
bool PictureOutput::Taken(const std::string& name) const {
    // Letter case apart, as a Windows folder tells names apart.
    const std::string lower = LowerAscii(name);
    for (const std::string& reserved : reserved_) {
        if (LowerAscii(reserved) == lower) return true;
    }
    for (const std::vector<Pending>* list : {&pending_, &reused_}) {
        for (const Pending& p : *list) {
            if (LowerAscii(p.name) == lower) return true;
        }
    }
    return false;
}

// Tries the safe name first, then numbered variants, until one is free or already holds the same
// bytes: "a.png", "a-2.png", "a-3.png". A name without a dot gets the number at its end.
std::string PictureOutput::Place(std::string_view wanted, std::string bytes) {
    const std::string safe = SafeFileName(wanted);
    const std::size_t dot = safe.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? safe : safe.substr(0, dot);
    const std::string extension = stem.size() == safe.size() ? "" : safe.substr(stem.size());
    for (int n = 1;; ++n) {
        std::string name = safe;
        if (n != 1) {
            name = stem + "-";
            name += std::to_string(n);
            name += extension;
        }
        // This must come before Taken, which would reject the name: a picture placed twice under
        // the same name shares one file.
        for (const std::vector<Pending>* list : {&pending_, &reused_}) {
            for (const Pending& p : *list) {
                if (p.name == name && p.bytes == bytes) return name;
            }
        }
        if (Taken(name)) continue;
        const std::filesystem::path path = folder_ / std::u8string(name.begin(), name.end());
        std::error_code error;
        // symlink_status does not follow links, so a dangling link counts as an occupied name.
        if (std::filesystem::symlink_status(path, error).type() !=
            std::filesystem::file_type::not_found) {
            std::string why;
            const std::optional<std::string> there = ReadBounded(path, why);
            if (there && *there == bytes) {
                // Kept apart from pending_, so Write and Count pass it over while Taken still
                // holds the name.
                reused_.push_back({name, std::move(bytes)});
                return name;
            }
            continue;
        }
        // The bytes are moved only just before a return; earlier rounds still need them for
        // comparing.
        pending_.push_back({name, std::move(bytes)});
        return name;
    }
}

// Stops at the first failure and leaves the pictures already created in place. The pending list is
// not emptied, so Count still answers afterwards, and a second call would try to create the same
// files again.
std::string PictureOutput::Write() {
    for (const Pending& p : pending_) {
        const std::filesystem::path path = folder_ / std::u8string(p.name.begin(), p.name.end());
        const std::string failure = CreateNewFile(path, p.bytes);
        if (!failure.empty()) return p.name + ": " + failure;
    }
    return {};
}

}  // namespace vorpex::authoring
