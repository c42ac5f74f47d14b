#include "ui/Cp1251.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace vorpex::ui {

QString FromCp1251(std::string_view bytes) {
    // Opening the converter costs more than decoding a line. A single-byte code page
    // carries no state from one text to the next, so one decoder serves every text; the
    // windows all live on one thread.
    static QStringDecoder decoder("windows-1251");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace vorpex::ui
