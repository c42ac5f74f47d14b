// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Cp1251.h"

#include "engine/text/Cp1251.h"

namespace vorpex::ui {

// The length goes along, so a NUL inside the text does not end it.
QString FromCp1251(std::string_view bytes) {
    const std::u16string text = engine::DecodeCp1251(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Whatever is not marked Utf8 is decoded as Windows-1251.
QString FromTestText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return FromCp1251(bytes);
}

}  // namespace vorpex::ui
