#pragma once

#include <QImage>
#include <QString>

namespace vorpex::ui {

// Whether a picture named in an answer may be read: a local file only. Web addresses,
// any other scheme and network shares ("//host/...", "\\host\...") are refused, so a
// test file never makes the program reach out to the network.
bool IsLocalPictureName(const QString& name);

// The picture, or a null image when the name is refused or the file is not a readable
// regular file (a device or a pipe would block the window).
QImage LoadLocalPicture(const QString& name);

}  // namespace vorpex::ui
