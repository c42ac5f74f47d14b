// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qt/TestFiles.h"

#include <QDir>

#include "platform/files/NativePath.h"
#include "tests/support/qt/FileBytes.h"

namespace vorpex::testing {

QString TestFiles::Write(const QString& name, std::string_view bytes) const {
    const QString path = PathOf(name);
    WriteBytes(path, bytes);
    return path;
}

QString TestFiles::PathOf(const QString& name) const {
    // With "/" as Qt writes names, also on Windows.
    const QString folder = QDir::fromNativeSeparators(platform::FromNativePath(dir_.Path()));
    return name.isEmpty() ? folder : folder + u'/' + name;
}

}  // namespace vorpex::testing
