#include "ui/Cp1251.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace vorpex::ui {

QString FromCp1251(std::string_view bytes) {
    // Single-byte code page: no state carries over, so a fresh decoder per text is exact.
    QStringDecoder decoder("windows-1251");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace vorpex::ui
