// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/Question.h"
#include "engine/storage/RawBuffer.h"

namespace vorpex::authoring {

// A GIFT, Aiken or XML file's bytes, read by the rules tests are read by: a regular file
// only, opened without waiting, at most as large as a test may be. Throws TestFileError.
RawBuffer ReadInputBytes(const std::filesystem::path& file);

class DecodedText {
  public:
    // Valid UTF-8, without a byte-order mark.
    std::string_view Text() const {
        return ownBytes_ ? std::string_view(bytes_.Data() + skip_, bytes_.Used() - skip_)
                         : std::string_view(decoded_);
    }

    bool byteOrderMark = false;
    std::string encoding = "UTF-8";  // the one it was read in, as the summary names it

  private:
    friend DecodedText DecodeText(RawBuffer bytes, std::vector<Note>& notes);

    RawBuffer bytes_;       // the file's bytes, when they are the text as they stand
    std::size_t skip_ = 0;  // the mark before it
    bool ownBytes_ = false;
    std::string decoded_;  // else what they decode to
};

// The text of a file written for Moodle, which reads UTF-8. UTF-16 with its byte-order
// mark is read as such; a file that is UTF-8 but for a few broken bytes stays UTF-8, each
// broken byte a U+FFFD noted at its line; a file with no UTF-8 in it is Windows-1251, the
// program's own encoding. What had to be guessed is noted. Throws TestFileError for
// UTF-16 that is not whole.
DecodedText DecodeText(RawBuffer bytes, std::vector<Note>& notes);
DecodedText DecodeText(std::string_view bytes, std::vector<Note>& notes);

}  // namespace vorpex::authoring
