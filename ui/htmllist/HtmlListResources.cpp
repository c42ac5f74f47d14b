// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListResources.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/file/FileSource.h"
#include "platform/files/NativePath.h"
#include "ui/htmllist/HtmlListLinks.h"

namespace vorpex::ui {

namespace {

// Turns a picture name from an answer into bytes, and bytes into an image of bounded size.
// LocalPath decides first, from the name alone: it gives a path or an empty string, and both
// IsLocalPictureName and ReadLocalPictureFile go by that answer. The caller passes the bytes on to
// DecodePicture, which looks at the picture's reported size before it decodes. A failure is
// reported as a PictureTrouble, which TroubleText puts into words.
bool IsNetworkPath(QString path) {
    path.replace(u'\\', u'/');
    return path.startsWith(u"//");
}

// The file a picture name stands for, or empty when it is not a local one.
QString LocalPath(const QString& name) {
    if (name.isEmpty() || IsNetworkPath(name)) return {};
    const QString scheme = SchemeOf(name);
    // No scheme, or a drive letter as in "C:\pics\a.png".
    if (scheme.isEmpty() || scheme.size() == 1) return name;
    if (scheme != u"file") return {};
    // Slashes are made uniform before parsing, so that "file:\\host\a.png" is seen to name a host
    // and is refused below.
    QUrl url(QString(name).replace(u'\\', u'/'));
    if (!url.isValid()) return {};
    const QString host = url.host();
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) {
        url.setHost(QString());  // toLocalFile would make a share name of it
    } else if (!host.isEmpty()) {
        return {};
    }
    const QString path = url.toLocalFile();
    if (path.isEmpty() || IsNetworkPath(path)) return {};
    return path;
}

}  // namespace

bool IsLocalPictureName(const QString& name) {
    return !LocalPath(name).isEmpty();
}

QString TroubleText(PictureTrouble trouble) {
    switch (trouble) {
        case PictureTrouble::None:
            break;
        case PictureTrouble::Unreadable:
            return QStringLiteral("рисунок не найден или не читается");
        case PictureTrouble::NotAPicture:
            return QStringLiteral("файл не является рисунком");
        case PictureTrouble::FileTooLarge:
            return QStringLiteral("файл рисунка больше 32 МБ");
        case PictureTrouble::QuestionFull:
            return QStringLiteral("у вопроса уже больше 32 мегапикселей рисунков");
    }
    return {};
}

std::optional<PictureBytes> ReadLocalPictureFile(const QString& name) {
    PictureTrouble ignored = PictureTrouble::None;
    return ReadLocalPictureFile(name, ignored);
}

std::optional<PictureBytes> ReadLocalPictureFile(const QString& name, PictureTrouble& trouble) {
    trouble = PictureTrouble::None;
    const QString path = LocalPath(name);
    if (path.isEmpty()) return std::nullopt;
    // Set ahead of the work, so that an exception from opening or reading leaves this reason
    // behind.
    trouble = PictureTrouble::Unreadable;
    try {
        // The test reader's own file source: regular files only, opened without waiting.
        const auto file = OpenFileSource(platform::ToNativePath(path));
        if (file->Size() > static_cast<std::uint64_t>(kMaxPictureFileBytes)) {
            trouble = PictureTrouble::FileTooLarge;
            return std::nullopt;
        }
        QByteArray bytes(static_cast<qsizetype>(file->Size()), Qt::Uninitialized);
        qsizetype got = 0;
        // One Read may give less than was asked. If the file has shrunk since Size(), a 0 ends the
        // loop and truncate() drops the part never filled.
        while (got < bytes.size()) {
            const std::size_t n = file->Read(bytes.data() + got, bytes.size() - got);
            if (n == 0) break;
            got += static_cast<qsizetype>(n);
        }
        bytes.truncate(got);
        trouble = PictureTrouble::None;
        const QFileInfo info(path);
        // The canonical path makes different names of one file equal; the size and modification
        // time make a file changed in between count as another, so its old picture is not reused.
        return PictureBytes{info.canonicalFilePath() + u'\n' + QString::number(info.size()) +
                                u'\n' + QString::number(info.lastModified().toMSecsSinceEpoch()),
                            std::move(bytes)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

DecodedPicture DecodePicture(const QByteArray& bytes, int maxSide, qint64 maxPixels) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize natural = reader.size();
    const DecodedPicture none{{}, {}, PictureTrouble::NotAPicture};
    if (!natural.isValid() || natural.isEmpty()) return none;
    // Each side is cut on its own: 4000 x 1000 with maxSide 2048 becomes 2048 x 1000. The
    // proportions are not kept here, so the natural size is returned beside the image.
    const QSize decoded(std::min(natural.width(), maxSide), std::min(natural.height(), maxSide));
    // Multiplied in 64 bits and tested before read(), so a picture over the bound costs no
    // decoding.
    if (qint64{decoded.width()} * decoded.height() > maxPixels) {
        return {{}, {}, PictureTrouble::QuestionFull};
    }
    if (decoded != natural) reader.setScaledSize(decoded);
    QImage image = reader.read();
    if (image.isNull()) return none;
    // Some formats cannot decode scaled and give the picture at its own size.
    if (image.size() != decoded) {
        image = image.scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return {natural, std::move(image), PictureTrouble::None};
}

}  // namespace vorpex::ui
