// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorpex::platform {

// Why a file could not be put into a folder.
enum class FolderFault { Missing, NotAFolder, Denied, ReadOnly, Full, Other };

// what() is the error box's text, in Russian, naming the folder.
class FolderWriteError : public std::runtime_error {
  public:
    FolderWriteError(FolderFault fault, const std::filesystem::path& folder, long systemCode);
    FolderFault Fault() const { return fault_; }

  private:
    FolderFault fault_;
};

// Puts `bytes` into `folder` as a new file named `stem`, a dash, a random part and
// `extension`, which many programs may do at once into one shared folder: the file is
// created exclusively under a temporary name of its own (a dot first, ".tmp" last),
// written, synced, and only then renamed to its name, never replacing a file that is
// there. A name already taken is drawn again. Returns the file's path. Throws
// FolderWriteError, leaving nothing behind.
std::filesystem::path WriteNewFile(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension, std::string_view bytes);

// The random part of a name: 16 hexadecimal digits.
std::string RandomNamePart();

// folder / (before + stem + "-" + a fresh random part + after), the name taken as UTF-8.
std::filesystem::path RandomNameIn(const std::filesystem::path& folder, std::string_view before,
                                   std::string_view stem, std::string_view after);

// What each system does for the functions above. Each throws FolderWriteError about
// `folder`, having removed what it made.
namespace os {
void CheckFolder(const std::filesystem::path& folder);
// A new file made exclusively under a random temporary name, written and synced.
std::filesystem::path WriteTemporary(const std::filesystem::path& folder, std::string_view stem,
                                     std::string_view bytes);
// Renames without replacing: false, with `from` left, when `to` is taken.
bool RenameToNew(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::filesystem::path& folder);
void SyncFolder(const std::filesystem::path& folder);
void Remove(const std::filesystem::path& file);
}  // namespace os

}  // namespace vorpex::platform
