// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace vorpex::testing {

std::string ReadBytes(const std::filesystem::path& path) {
    // A folder opens for reading on Linux and then reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return "<unreadable>";
    // Binary mode keeps line ends as they are on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<unreadable>";
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching the end is no error, so only bad() is asked; an empty file gives an empty string,
    // distinct from the marker.
    if (in.bad()) return "<unreadable>";
    return bytes;
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only then is seen by the check
    // below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vorpex::testing
