// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <io.h>

#include <algorithm>
#include <string>

#include "authoring/ToolConsole.h"

namespace vorpex::authoring {

namespace {

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

}  // namespace

void Print(std::FILE* stream, std::string_view utf8) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) {
        std::fwrite(utf8.data(), 1, utf8.size(), stream);
        return;
    }
    // The console's code page stays as the user has it: the characters go as UTF-16.
    std::fflush(stream);
    const std::wstring text = Wide(utf8);
    for (std::size_t done = 0; done < text.size();) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
        DWORD written = 0;
        if (WriteConsoleW(handle, text.data() + done, chunk, &written, nullptr) == 0 ||
            written == 0) {
            return;
        }
        done += written;
    }
}

}  // namespace vorpex::authoring
