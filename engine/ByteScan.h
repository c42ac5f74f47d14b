#pragma once

namespace vorpex {

// The first CR or LF in [p, end), or end when there is none.
const char* FindLineBreak(const char* p, const char* end);

// The same, one byte at a time: the reference for the fast scan.
const char* FindLineBreakBytewise(const char* p, const char* end);

}  // namespace vorpex
