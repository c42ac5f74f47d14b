/*
 * Turns UTF-8 text into Windows-1251 bytes with a single iconv call, and throws when the converter
 * is missing or the text cannot be converted whole.
 */
#include "Cp1251.h"

#include <iconv.h>

#include <stdexcept>
#include <vector>

namespace vorpex::testing {

std::string Cp1251(std::string_view utf8) {
    iconv_t cd = iconv_open("CP1251", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP1251");
    std::string in(utf8);
    // A character takes one byte here and at least one in UTF-8, so the input's size is enough.
    std::vector<char> out(in.size() + 1);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) {
        throw std::runtime_error("iconv: not representable in CP1251");
    }
    return std::string(out.data(), outPtr);
}

}  // namespace vorpex::testing
