// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace vorpex::ui {

// Whether a picture named in an answer may be read: a local file only. Web addresses,
// any other scheme and network shares ("//host/...", "\\host\...", "file://host/...") are
// refused, so a test file never makes the program reach out to the network.
bool IsLocalPictureName(const QString& name);

// A picture file far beyond any real one; a larger file is not read at all.
inline constexpr qint64 kMaxPictureFileBytes = 32 << 20;

// Why a local picture is not drawn; a stand-in with its name shows in its place.
enum class PictureTrouble {
    None,
    Unreadable,    // missing, not a regular file, or not to be opened
    NotAPicture,   // read, but no format Qt knows, or empty
    FileTooLarge,  // over kMaxPictureFileBytes
    QuestionFull,  // the question's pictures already hold their pixels' bound
};

// What a reader is told of a picture not drawn, in the program's language.
QString TroubleText(PictureTrouble trouble);

// The bytes of a picture file as read once, with what tells one file from another.
struct PictureBytes {
    QString identity;  // the same for every name of the same file, as it is now
    QByteArray bytes;
};

// The named file when the name is a local one and the file a regular one of at most
// kMaxPictureFileBytes; nullopt otherwise. Never blocks: a pipe or a device is refused
// without being waited on.
// trouble says why when there is no file (None: not a local name).
std::optional<PictureBytes> ReadLocalPictureFile(const QString& name);
std::optional<PictureBytes> ReadLocalPictureFile(const QString& name, PictureTrouble& trouble);

// A decoded picture: its own size, and its pixels at most maxSide a side (a larger one is
// decoded scaled down to that). Null, with an invalid size, when the bytes are no picture
// or its pixels would be more than maxPixels; the size is read before anything is decoded.
struct DecodedPicture {
    QSize natural;
    QImage image;
    PictureTrouble trouble = PictureTrouble::None;  // why the image is null
};
DecodedPicture DecodePicture(const QByteArray& bytes, int maxSide, qint64 maxPixels);

}  // namespace vorpex::ui
