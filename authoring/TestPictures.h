// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorpex::authoring {

// The answers list's own bound: a larger picture file is never read.
inline constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t{32} << 20;

// An <img> of an answer's markup: where its src value stands, and the value as written.
struct PictureReference {
    std::size_t begin;
    std::size_t end;
    std::string src;
};
std::vector<PictureReference> PictureReferences(std::string_view html);

// "%XX" as the byte it stands for, as addresses write them.
std::string PercentDecoded(std::string_view text);

// The file a picture name stands for, by the answers list's rules: a local name, taken
// from the test's folder when relative, or a file: address on this computer; nothing for a
// web address, any other scheme or a network share.
std::optional<std::filesystem::path> LocalPicturePath(std::string_view src,
                                                      const std::filesystem::path& folder);

// Whether the bytes begin as one of the pictures the list draws (PNG, JPEG, GIF, BMP, ICO,
// WebP, PBM/PGM/PPM, SVG).
bool LooksLikePicture(std::string_view bytes);

// The picture an answer names, read as the list reads it (a regular file, never waited
// on, at most kMaxPictureFileBytes) and only when it is a picture; otherwise why not.
std::optional<std::string> ReadPicture(std::string_view src, const std::filesystem::path& folder,
                                       std::string& why);

// A name that is one file in one folder on every system: no folder separators, no "..",
// no device names, no characters a system or markup reserves, not hidden.
std::string SafeFileName(std::string_view name);

// Pictures a conversion writes beside its test, each under the name it is given here.
class PictureOutput {
  public:
    explicit PictureOutput(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The name the bytes will have in the folder: `wanted` made safe, or a variant of it
    // where another file (or another picture of this test) has that name; a file there with
    // the very same bytes is used as it is.
    std::string Place(std::string_view wanted, std::string bytes);

    // Keeps a name of the folder for another file, the test itself.
    void Reserve(std::string name) { reserved_.push_back(std::move(name)); }

    // Writes each new picture as a new file, never over one; why not, or empty.
    std::string Write();
    std::size_t Count() const { return pending_.size(); }

  private:
    bool Taken(const std::string& name) const;

    std::filesystem::path folder_;
    struct Pending {
        std::string name;
        std::string bytes;
    };
    std::vector<Pending> pending_;
    std::vector<Pending> reused_;
    std::vector<std::string> reserved_;
};

}  // namespace vorpex::authoring
