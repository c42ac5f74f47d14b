// SPDX-License-Identifier: GPL-3.0-or-later
#include <iconv.h>

#include "tests/engine/text/SystemCp1251.h"

namespace vorpex::testing {

// Opens a fresh iconv descriptor for each byte and closes it before looking at the result.
// UTF-16LE is named outright, so no byte order mark takes up space in the output.
std::optional<char16_t> SystemCp1251Char(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // One UTF-16 unit fills two of the four bytes, so exactly two must remain.
    if (done == static_cast<std::size_t>(-1) || outLeft != 2) return std::nullopt;
    // Low byte first: 0x10, 0x04 gives U+0410.
    return static_cast<char16_t>(out[0] | (out[1] << 8));
}

}  // namespace vorpex::testing
