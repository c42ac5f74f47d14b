// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/PictureFolder.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace vorpex::authoring {

namespace {

// Checks picture names against folder listings instead of asking the file system whether a file
// exists, so wrong letter case is caught even where the system would open the file. ProblemOf
// splits a name into folder and file, gets the folder's listing from Entries, and looks for an
// exact match first, then for one differing only in case. Listings are kept for the object's life,
// so later changes on disk go unseen.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// ASCII letters only: the names' Cyrillic case is compared by the systems too rarely to
// guess at.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

PictureFolder::PictureFolder(std::filesystem::path testFolder) : folder_(std::move(testFolder)) {}

const std::vector<std::string>& PictureFolder::Entries(const std::filesystem::path& folder) {
    const auto known = entries_.find(folder);
    if (known != entries_.end()) return known->second;
    std::vector<std::string> names;
    std::error_code error;
    // A folder that is missing or can't be read ends the loop through the error code; what was
    // listed so far, perhaps nothing, is kept as its listing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(Utf8(it->path().filename()));
    }
    return entries_.emplace(folder, std::move(names)).first->second;
}

std::string PictureFolder::ProblemOf(std::string_view name) {
    std::string relative(name);
    std::replace(relative.begin(), relative.end(), '\\', '/');  // written on Windows
    // Only plain names: addresses and absolute paths are the link checks' and the author's.
    if (relative.empty() || relative.front() == '/' || relative.find(':') != std::string::npos) {
        return {};
    }
    // For img\Cat.PNG the listing is that of img beside the test, and the file sought is Cat.PNG;
    // an entry cat.png fails the exact search and is found by the second.
    const std::filesystem::path path =
        folder_ / std::filesystem::path(std::u8string(relative.begin(), relative.end()));
    const std::string file = Utf8(path.filename());
    const std::vector<std::string>& entries = Entries(path.parent_path());
    if (std::find(entries.begin(), entries.end(), file) != entries.end()) return {};
    const auto other = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
        return SameIgnoringCase(entry, file);
    });
    if (other != entries.end()) {
        return "картинка «" + std::string(name) + "» названа не так, как файл «" + *other +
               "»: буквы разного регистра, найдётся она только в Windows";
    }
    return "картинки «" + std::string(name) + "» нет рядом с тестом: на её месте будет пусто";
}

}  // namespace vorpex::authoring
