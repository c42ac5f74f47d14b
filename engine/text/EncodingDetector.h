// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "engine/text/TextEncoding.h"

namespace vorpex {

// Decides a test file's encoding while it is read, one piece at a time, so that a large
// file is never walked a second time. A text that starts with the UTF-8 byte-order mark
// is UTF-8; so is one that is wholly valid UTF-8 and holds at least one multi-byte
// character. Everything else is Windows-1251. What follows the first NUL is never read
// and never counts.
class EncodingDetector {
  public:
    // The file's bytes in order, in pieces of any size.
    void Feed(const char* bytes, std::size_t n);

    // Called before the first Feed when the file began with the byte-order mark.
    void MarkFound() { mark_ = true; }
    bool HasMark() const { return mark_; }

    TextEncoding Result() const;
    // Whether the bytes fed are wholly valid UTF-8, whatever the mark says.
    bool Valid() const { return !state_.broken && state_.pending == 0; }

    struct State {
        bool decided = false;  // nothing more can change the result
        bool broken = false;
        bool multiByte = false;
        // The sequence being read: continuation bytes still due, and the range of the next.
        unsigned pending = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
    };

  private:
    bool mark_ = false;
    State state_;
};

}  // namespace vorpex
