#pragma once

#include <QString>
#include <string_view>

namespace vorpex::ui {

// The engine's texts and the test files are Windows-1251 bytes.
QString FromCp1251(std::string_view bytes);

}  // namespace vorpex::ui
