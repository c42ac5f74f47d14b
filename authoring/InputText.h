// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "authoring/Question.h"

namespace vorpex::authoring {

// A GIFT, Aiken or XML file's bytes, read by the rules tests are read by: a regular file
// only, opened without waiting, at most as large as a test may be. Throws TestFileError.
std::string ReadInputBytes(const std::filesystem::path& file);

struct DecodedText {
    std::string utf8;  // valid UTF-8, without a byte-order mark
    bool byteOrderMark = false;
    std::string encoding = "UTF-8";  // the one it was read in, as the summary names it
};

// The text of a file written for Moodle, which reads UTF-8. UTF-16 with its byte-order
// mark is read as such; a file that is UTF-8 but for a few broken bytes stays UTF-8, each
// broken byte a U+FFFD noted at its line; a file with no UTF-8 in it is Windows-1251, the
// program's own encoding. What had to be guessed is noted. Throws TestFileError for
// UTF-16 that is not whole.
DecodedText DecodeText(std::string bytes, std::vector<Note>& notes);

}  // namespace vorpex::authoring
