// SPDX-License-Identifier: GPL-3.0-or-later
// The picture loader's policy: which names may be read at all (never a network path, on
// any system's spelling), and what decoding any bytes may give (never more pixels or a
// longer side than asked for).
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/htmllist/HtmlListLinks.h"
#include "ui/htmllist/HtmlListResources.h"

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// What a local name may be, said apart from the loader's own code.
void CheckName(const QString& name) {
    if (!vorpex::ui::IsLocalPictureName(name)) return;
    QString slashed = name;
    slashed.replace(u'\\', u'/');
    Check(!slashed.startsWith(u"//"), "a share name counted as local");
    const QString scheme = vorpex::ui::SchemeOf(name);
    Check(scheme.isEmpty() || scheme.size() == 1 || scheme == u"file", "a scheme other than file");
    if (scheme != u"file") return;
    const QUrl url(slashed);
    Check(url.host().isEmpty() || url.host().compare(u"localhost", Qt::CaseInsensitive) == 0,
          "a file address on another host counted as local");
    Check(!url.path().startsWith(u"//"), "a file address naming a share counted as local");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    CheckName(QString::fromLatin1(bytes, length));
    CheckName(QString::fromUtf8(bytes, length));

    // A first byte sets the bounds; the rest is the file.
    if (size < 1) return 0;
    const int side = 1 + data[0] % 64;
    const qint64 pixels = qint64{side} * (1 + data[0] / 64) * 16;
    const vorpex::ui::DecodedPicture picture =
        vorpex::ui::DecodePicture(QByteArray(bytes + 1, length - 1), side, pixels);
    if (picture.image.isNull()) return 0;
    Check(picture.natural.isValid(), "a picture without its own size");
    Check(picture.image.width() <= side && picture.image.height() <= side, "a side too long");
    Check(qint64{picture.image.width()} * picture.image.height() <= pixels, "too many pixels");
    return 0;
}
