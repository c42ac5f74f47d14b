// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/files/RegularFile.h"
#include "platform/settings/RegistryDocument.h"
#include "platform/settings/RegistryStore.h"

namespace vorpex::platform {

// The user's registry kept as one file in the registry's export format, so that any
// value type can be written into it by hand.
//
// Only a regular file of at most kMaxFileBytes is read; anything else there (a FIFO, a
// device, a folder, a larger file, one without read permission) counts as a file that
// cannot be read: it reads as empty and is never replaced, so every change fails. A
// file that is read is parsed once and kept until it changes on disk. A change that
// would make the file larger than the bound fails, so that the next start can read it.
//
// Every change is one read-change-write under an exclusive lock on "<file>.lock", so
// that copies of the program changing the file at once keep each other's values; a
// change that cannot have the lock within the wait fails. It replaces the whole file
// atomically (a complete temporary file, flushed to disk, renamed over the old one), so
// the file is always the old or the new one. A file that cannot be parsed reads as
// empty, and the first change moves it aside to "<file>.bad-<UTC time>" before writing
// a fresh one, so that nothing in it is lost.
class FileRegistryStore : public RegistryStore {
  public:
    // Far beyond any settings file the program writes, and small enough to read at once.
    static constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;
    // Another copy's change takes milliseconds; a lock held longer is held by a copy
    // that is stuck, and the close fails rather than freeze.
    static constexpr std::chrono::milliseconds kLockWait{3000};

    FileRegistryStore();  // the current user's file, DefaultRegistryFilePath()
    explicit FileRegistryStore(QString filePath, std::chrono::milliseconds lockWait = kLockWait);

    bool CreateKey(std::string_view keyPath) override;
    std::optional<RegistryValue> ReadValue(std::string_view keyPath,
                                           std::string_view name) override;
    bool WriteString(std::string_view keyPath, std::string_view name,
                     std::string_view text) override;
    std::size_t WriteStrings(std::string_view keyPath, std::span<const NamedText> values) override;

    const QString& FilePath() const { return path_; }
    QString LockFilePath() const { return path_ + ".lock"; }

  private:
    enum class FileState { Missing, Parsed, Unreadable, Unparseable };
    struct Snapshot {
        FileState state = FileState::Missing;
        RegistryDocument document;
    };

    // The file as it is now, read again only when it has changed since the last read.
    const Snapshot& Current();
    // The file as it is now, read again whatever its stamp says; the kept copy is given up.
    Snapshot TakeFresh();
    bool Save(FileState before, const RegistryDocument& document) const;
    bool MoveAside() const;

    QString path_;
    std::chrono::milliseconds lockWait_;
    Snapshot kept_;
    std::optional<FileStamp> keptStamp_;  // of the file kept_ was read from
};

// $XDG_CONFIG_HOME/vorpex/registry.reg, with ~/.config when the variable is unset,
// empty or not an absolute path.
QString DefaultRegistryFilePath();

}  // namespace vorpex::platform
