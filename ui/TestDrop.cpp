// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TestDrop.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>

#include "platform/files/NativePath.h"

namespace vorpex::ui {

// Narrows a drag down to one path by its data alone, and asks the disk only about a name already
// ending in .tst.
std::optional<std::filesystem::path> DroppedTest(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QString file = urls.front().toLocalFile();
    // isDir() is also false for a path that does not exist, so such a path still passes.
    if (!file.endsWith(QStringLiteral(".tst"), Qt::CaseInsensitive) || QFileInfo(file).isDir())
        return std::nullopt;
    return platform::ToNativePath(QDir::toNativeSeparators(file));
}

}  // namespace vorpex::ui
