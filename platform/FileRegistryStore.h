#pragma once

#include <QString>

#include "platform/RegistryDocument.h"
#include "platform/RegistryStore.h"

namespace vorpex::platform {

// The user's registry kept as one file in the registry's export format, so that any
// value type can be written into it by hand. Every call reads the file again; every
// change replaces the whole file atomically (a complete temporary file, flushed to
// disk, renamed over the old one), so the file is always the old or the new one.
// A file that cannot be parsed reads as empty, and the first change moves it aside to
// "<file>.bad-<UTC time>" before writing a fresh one, so that nothing in it is lost.
// A file that exists but cannot be read is never replaced: changes fail.
class FileRegistryStore : public RegistryStore {
  public:
    FileRegistryStore();  // the current user's file, DefaultRegistryFilePath()
    explicit FileRegistryStore(QString filePath);

    bool CreateKey(std::string_view keyPath) override;
    std::optional<RegistryValue> ReadValue(std::string_view keyPath,
                                           std::string_view name) override;
    bool WriteString(std::string_view keyPath, std::string_view name,
                     std::string_view text) override;

    const QString& FilePath() const { return path_; }

  private:
    enum class FileState { Missing, Parsed, Unreadable, Unparseable };
    struct Snapshot {
        FileState state;
        RegistryDocument document;
    };

    Snapshot Load() const;
    bool Save(FileState before, const RegistryDocument& document) const;
    bool MoveAside() const;

    QString path_;
};

// $XDG_CONFIG_HOME/vorpex/registry.reg, with ~/.config when the variable is unset,
// empty or not an absolute path.
QString DefaultRegistryFilePath();

}  // namespace vorpex::platform
