// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorpex::authoring {

// What a text is on a line of a test: the question's, where "&" underlines the next letter,
// or an answer's, which the list reads as markup.
enum class TstPiece { QuestionText, PlainAnswer, HtmlAnswer };

struct TstTextFlags {
    bool lost = false;  // a character Windows-1251 lacks, written as "?"
    bool nul = false;   // a NUL byte, which ends what the program reads
};

// Appends a UTF-8 text as a line of a test holds it: line breaks as spaces, a question's
// "&" doubled, a plain answer's "&" and "<" as entities; in Windows-1251 unless `utf8`.
// Cyrillic and ASCII, nearly all of a Russian test, go sixteen bytes at a time where the
// processor can.
void AppendTstText(std::string& out, std::string_view text, TstPiece piece, bool utf8,
                   TstTextFlags& flags);
// The same with vectors of at most this many bytes (32, 16, or 0: a byte at a time), as
// on a processor that has no wider ones.
void AppendTstTextWith(unsigned vectorBytes, std::string& out, std::string_view text,
                       TstPiece piece, bool utf8, TstTextFlags& flags);

}  // namespace vorpex::authoring
