#include "ui/htmllist/HtmlListResources.h"

#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include "ui/htmllist/HtmlListLinks.h"

namespace vorpex::ui {

namespace {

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

QImage LoadLocalPicture(const QString& name) {
    const QString path = LocalPath(name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    QImageReader reader(path);
    return reader.read();
}

}  // namespace vorpex::ui
