// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "authoring/ToolConsole.h"

namespace vorpex::authoring {

namespace {

// Prints UTF-8 text on Windows, picking the route by what the stream is attached to. When
// GetConsoleMode succeeds, the text is converted by Wide and goes to WriteConsoleW; otherwise the
// bytes go through fwrite. Failed writes on either route are passed to NoteOutputFailure.
std::wstring Wide(std::string_view utf8) {
    // MultiByteToWideChar treats a length of 0 as an error.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

}  // namespace

void detail::BinaryStandardInput() {
    _setmode(_fileno(stdin), _O_BINARY);
}

bool Print(std::FILE* stream, std::string_view utf8) {
    if (stream == stderr) std::fflush(stdout);  // what was said before comes first
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) {
        errno = 0;
        if (std::fwrite(utf8.data(), 1, utf8.size(), stream) != utf8.size()) {
            detail::NoteOutputFailure(stream, errno, false);
            return false;
        }
        return std::ferror(stream) == 0;
    }
    // The console's code page stays as the user has it: the characters go as UTF-16.
    std::fflush(stream);
    // WriteConsoleW bypasses the stream's buffer, hence the flush before it to keep the output in
    // order.
    const std::wstring text = Wide(utf8);
    for (std::size_t done = 0; done < text.size();) {
        // Long text goes out in pieces: 20000 units as 8192, 8192 and 3616.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
        DWORD written = 0;
        // Zero units written counts as failure, since the loop would otherwise never advance.
        if (WriteConsoleW(handle, text.data() + done, chunk, &written, nullptr) == 0 ||
            written == 0) {
            detail::NoteOutputFailure(stream, static_cast<int>(GetLastError()), true);
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace vorpex::authoring
