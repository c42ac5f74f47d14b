#include "ui/Cp1251.h"

#include "engine/Cp1251.h"

namespace vorpex::ui {

QString FromCp1251(std::string_view bytes) {
    const std::u16string text = engine::DecodeCp1251(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vorpex::ui
