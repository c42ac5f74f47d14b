#pragma once

#include <string>
#include <string_view>

namespace vorpex::testing {

// UTF-8 text as the Windows-1251 bytes the engine speaks, converted by the C library.
std::string Cp1251(std::string_view utf8);

}  // namespace vorpex::testing
