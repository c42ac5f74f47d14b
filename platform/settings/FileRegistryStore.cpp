// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/FileRegistryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/files/NativePath.h"
#include "platform/settings/DiskSync.h"
#include "platform/settings/FileLock.h"
#include "platform/settings/RegFileFormat.h"

namespace vorpex::platform {
namespace {

// Keeps registry keys and values in one text file, read through a cached parsed copy and changed
// by rewriting the whole file. Reads go through Current, which parses again when the file's stamp
// differs. Changes go through WriteStrings, which takes the lock, gets the document from
// TakeFresh, edits it and hands it to Save. Both paths share kept_ and keptStamp_, which must
// change together. A reference from Current holds until the next call that reads or writes the
// file.
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

// Callers name keys relative to the user's root, while the file holds full paths: "A\B" becomes
// "HKEY_CURRENT_USER\A\B", and an empty path becomes the root itself.
std::string FullPath(std::string_view keyPath) {
    const std::string relative = NormaliseKeyPath(keyPath);
    return relative.empty() ? std::string(kRoot) : std::string(kRoot) + '\\' + relative;
}

std::filesystem::path NativePath(const QString& path) {
    return ToNativePath(QDir::toNativeSeparators(path));
}

// The format cannot carry a line break in a name.
bool StorableName(std::string_view name) {
    return name.find_first_of("\r\n") == std::string_view::npos;
}

// The closing NUL is part of the data, so "on" is stored as three bytes. WriteRegFile needs it
// there to write the value in quotes.
RegistryValue StringValue(std::string_view text) {
    RegistryValue value{kRegSz, {text.begin(), text.end()}};
    value.data.push_back(0);
    return value;
}

}  // namespace

FileRegistryStore::FileRegistryStore() : FileRegistryStore(DefaultRegistryFilePath()) {}

FileRegistryStore::FileRegistryStore(QString filePath, std::chrono::milliseconds lockWait)
    : path_(std::move(filePath)), lockWait_(lockWait) {}

const FileRegistryStore::Snapshot& FileRegistryStore::Current() {
    RegularFileRead read = ReadRegularFile(NativePath(path_), kMaxFileBytes, keptStamp_);
    using Status = RegularFileRead::Status;
    if (read.status == Status::Unchanged) return kept_;
    // Dropped before the switch, so a missing or refused file leaves no stamp and the next call
    // looks at the file again.
    keptStamp_.reset();
    kept_ = {};  // one parsed copy at a time
    switch (read.status) {
        case Status::Missing:
            kept_ = {FileState::Missing, {}};
            break;
        case Status::Refused:
            kept_ = {FileState::Unreadable, {}};
            break;
        case Status::Unchanged:
        case Status::Read:
            try {
                kept_.document = ParseRegFile(read.bytes);
                kept_.state = FileState::Parsed;
            } catch (const RegFileError&) {
                kept_ = {FileState::Unparseable, {}};
            }
            // Kept for an unparseable file too, so that the same bad text is not parsed again on
            // each read.
            keptStamp_ = read.stamp;
            break;
    }
    return kept_;
}

FileRegistryStore::Snapshot FileRegistryStore::TakeFresh() {
    keptStamp_.reset();
    Current();
    // The move below empties kept_. A stamp left behind would let the next Current answer
    // Unchanged with an empty document.
    keptStamp_.reset();
    // Moving the document out also means that a failed Save leaves no edited copy for later reads
    // to find.
    return std::exchange(kept_, {});
}

bool FileRegistryStore::MoveAside() const {
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString target = path_ + ".bad-" + stamp;
        if (attempt > 0) target += '-' + QString::number(attempt);
        // The first free name decides the result: the bare stamp, then "-1" up to "-99".
        // QFile::rename does not overwrite, so a name taken in between makes the move fail.
        if (QFile::exists(target)) continue;
        return QFile::rename(path_, target);
    }
    return false;
}

bool FileRegistryStore::Save(FileState before, const RegistryDocument& document) const {
    if (before == FileState::Unreadable) return false;
    std::string text;
    try {
        text = WriteRegFile(document);
    } catch (const std::invalid_argument&) {
        return false;
    }
    if (text.size() > kMaxFileBytes) return false;  // the next start could not read it
    // Comes after the checks on the text, so the old file is not moved aside for a document that
    // could not be written.
    if (before == FileState::Unparseable && !MoveAside()) return false;

    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(text.size());
    // The data must reach the disk before commit renames the temporary file, or a power cut could
    // leave the final name on incomplete contents.
    if (file.write(text.data(), size) != size || !file.flush() || !SyncFileToDisk(file.handle())) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    // The rename is recorded in the folder, so that is synced as well. The file is already
    // replaced by now, so the change counts as made.
    SyncFolderToDisk(ToNativePath(QFileInfo(path_).absolutePath()));
    return true;
}

bool FileRegistryStore::CreateKey(std::string_view keyPath) {
    if (NormaliseKeyPath(keyPath).empty()) return true;  // the root always exists
    const Snapshot& current = Current();
    if (current.state == FileState::Parsed && current.document.HasKey(FullPath(keyPath))) {
        return true;
    }
    // With no values the key is the single step, so 1 is full success.
    return WriteStrings(keyPath, {}) == 1;
}

std::optional<RegistryValue> FileRegistryStore::ReadValue(std::string_view keyPath,
                                                          std::string_view name) {
    // Each state but Parsed comes with an empty document, so a missing or unreadable file ends in
    // nullopt without a look at the state.
    const RegistryKey* key = Current().document.FindKey(FullPath(keyPath));
    if (key == nullptr) return std::nullopt;
    const RegistryValue* value = key->FindValue(name);
    if (value == nullptr) return std::nullopt;
    return *value;
}

bool FileRegistryStore::WriteString(std::string_view keyPath, std::string_view name,
                                    std::string_view text) {
    const NamedText value{name, text};
    return WriteStrings(keyPath, {&value, 1}) == 2;
}

// Returns the steps that held: one for the key, then one for each value. If the third of three
// names holds a line break, the first two values are saved and the result is 3.
std::size_t FileRegistryStore::WriteStrings(std::string_view keyPath,
                                            std::span<const NamedText> values) {
    const std::string path = FullPath(keyPath);
    // A change that cannot be made at all fails at its first step: the key, unless it is
    // there already.
    const auto failedStep = [&path](const Snapshot& file) -> std::size_t {
        return file.state == FileState::Parsed && file.document.HasKey(path) ? 1 : 0;
    };
    // The lock file lies in the same folder, so the folder has to exist before the lock can be
    // taken.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return failedStep(Current());
    const auto lock = FileLock::Acquire(NativePath(LockFilePath()), lockWait_);
    if (!lock) return failedStep(Current());

    // Read again under the lock: another copy may have changed it since.
    Snapshot file = TakeFresh();
    if (file.state == FileState::Unreadable) return 0;
    const std::size_t keyStep = failedStep(file);
    RegistryKey& key = file.document.AddKey(path);
    std::size_t stored = 0;
    while (stored < values.size() && StorableName(values[stored].name)) {
        key.SetValue(values[stored].name, StringValue(values[stored].text));
        ++stored;
    }
    // The file is replaced as a whole or not at all, so after a failed Save no value counts, just
    // the key if it was there before.
    if (!Save(file.state, file.document)) return keyStep;
    // What was written is what the next read would find.
    keptStamp_ = StampOfFile(NativePath(path_));
    if (keptStamp_) kept_ = {FileState::Parsed, std::move(file.document)};
    return stored + 1;
}

QString DefaultRegistryFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.config";
    return QDir::cleanPath(base + "/vorpex/registry.reg");
}

}  // namespace vorpex::platform
