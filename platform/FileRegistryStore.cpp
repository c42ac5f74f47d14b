/*
 * Keeps registry keys and values in one text file, which is read and parsed afresh on each call
 * that needs it; nothing is cached. A change loads a snapshot, edits its document and writes the
 * whole document back. The file state found by the load must be handed to the save with the
 * document, since it decides whether the old file may be replaced, must first be moved aside, or
 * must be left alone. New text goes to a temporary file, is flushed, and only then takes the place
 * of the old one.
 */
#include "platform/FileRegistryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>
#include <utility>

#include "platform/RegFileFormat.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorpex::platform {
namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

// An empty relative path gives the root alone, without a trailing backslash; "Software" gives
// "HKEY_CURRENT_USER\Software".
std::string FullPath(std::string_view keyPath) {
    const std::string relative = NormaliseKeyPath(keyPath);
    return relative.empty() ? std::string(kRoot) : std::string(kRoot) + '\\' + relative;
}

// Two stages in this order: flush hands Qt's buffer to the system, then fsync forces the system's
// copy to disk. Outside Unix only the first is done.
bool FlushToDisk(QSaveFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void SyncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

}  // namespace

FileRegistryStore::FileRegistryStore() : FileRegistryStore(DefaultRegistryFilePath()) {}

FileRegistryStore::FileRegistryStore(QString filePath) : path_(std::move(filePath)) {}

// Every state but Parsed comes with an empty document, so only the state tells a missing file from
// one whose contents could not be had.
FileRegistryStore::Snapshot FileRegistryStore::Load() const {
    QFile file(path_);
    if (!file.exists()) return {FileState::Missing, {}};
    if (!file.open(QIODevice::ReadOnly)) return {FileState::Unreadable, {}};
    const QByteArray bytes = file.readAll();
    // A failed read may still return some of the bytes; taken as the whole file, they would make
    // the next save drop the rest.
    if (file.error() != QFileDevice::NoError) return {FileState::Unreadable, {}};
    try {
        return {FileState::Parsed,
                ParseRegFile({bytes.constData(), static_cast<std::size_t>(bytes.size())})};
    } catch (const RegFileError&) {
        return {FileState::Unparseable, {}};
    }
}

// Names the copy by UTC time to the millisecond, adding -1 to -99 while the name is taken. A
// rename that fails is not tried again.
bool FileRegistryStore::MoveAside() const {
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString target = path_ + ".bad-" + stamp;
        if (attempt > 0) target += '-' + QString::number(attempt);
        if (QFile::exists(target)) continue;
        return QFile::rename(path_, target);
    }
    return false;
}

bool FileRegistryStore::Save(FileState before, const RegistryDocument& document) const {
    // The document was built on an empty one here, so writing it would wipe out contents nobody
    // has seen.
    if (before == FileState::Unreadable) return false;
    std::string text;
    try {
        // The text is made before the disk is touched, so a document that cannot be written leaves
        // the old file in place.
        text = WriteRegFile(document);
    } catch (const std::invalid_argument&) {
        return false;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) return false;
    if (before == FileState::Unparseable && !MoveAside()) return false;

    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(text.size());
    // A short write counts as failure too; cancelling discards the temporary file and leaves the
    // one at path_ as it was.
    if (file.write(text.data(), size) != size || !FlushToDisk(file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    SyncFolder(folder);
    return true;
}

bool FileRegistryStore::CreateKey(std::string_view keyPath) {
    if (NormaliseKeyPath(keyPath).empty()) return true;  // the root always exists
    Snapshot snapshot = Load();
    const std::string path = FullPath(keyPath);
    // A key already there needs no rewrite of the file.
    if (snapshot.state == FileState::Parsed && snapshot.document.HasKey(path)) return true;
    snapshot.document.AddKey(path);
    return Save(snapshot.state, snapshot.document);
}

// A missing, unreadable or unparseable file reads as an absent value. The value is returned by
// copy because the snapshot ends with the call.
std::optional<RegistryValue> FileRegistryStore::ReadValue(std::string_view keyPath,
                                                          std::string_view name) {
    const Snapshot snapshot = Load();
    const RegistryKey* key = snapshot.document.FindKey(FullPath(keyPath));
    if (key == nullptr) return std::nullopt;
    const RegistryValue* value = key->FindValue(name);
    if (value == nullptr) return std::nullopt;
    return *value;
}

bool FileRegistryStore::WriteString(std::string_view keyPath, std::string_view name,
                                    std::string_view text) {
    Snapshot snapshot = Load();
    RegistryValue value{kRegSz, {text.begin(), text.end()}};
    // String data is stored with its terminating zero: "ab" becomes the bytes 61 62 00, and empty
    // text a single 00.
    value.data.push_back(0);
    snapshot.document.AddKey(FullPath(keyPath)).SetValue(name, std::move(value));
    return Save(snapshot.state, snapshot.document);
}

QString DefaultRegistryFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative base would make the file's place depend on the working directory, so it is
    // ignored just as an unset one is.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.config";
    return QDir::cleanPath(base + "/vorpex/registry.reg");
}

}  // namespace vorpex::platform
