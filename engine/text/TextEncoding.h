// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorpex {

// How a test file's bytes stand for characters; decided once per file as it is read.
enum class TextEncoding { Windows1251, Utf8 };

}  // namespace vorpex
