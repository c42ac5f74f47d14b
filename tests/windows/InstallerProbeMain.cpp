// SPDX-License-Identifier: GPL-3.0-or-later
// Walks an installer or uninstaller on a Windows desktop as a user does who presses
// the default button on every page: for each page, once that button can be pressed,
// writes "page", the window's caption as "caption TEXT" and every visible text on it
// as "text TEXT" (UTF-8, a line break as \n), then presses the button. Ends when the
// window has closed.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultButton = 1;  // IDOK: "Далее", "Установить", "Готово", "Удалить"...

std::string Utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    std::string escaped;
    for (const char c : out) {
        if (c == '\r') continue;
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return escaped;
}

std::wstring TextOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

HWND FindInstaller() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM out) -> BOOL {
            if (IsWindowVisible(window) && ClassOf(window) == L"#32770" &&
                GetDlgItem(window, kDefaultButton) != nullptr) {
                *reinterpret_cast<HWND*>(out) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND PageOf(HWND installer) {
    return FindWindowExW(installer, nullptr, L"#32770", nullptr);
}

// The texts a user reads: labels, buttons and the header, not a folder typed in a box.
std::vector<std::wstring> TextsOn(HWND installer) {
    std::vector<std::wstring> texts;
    EnumChildWindows(
        installer,
        [](HWND window, LPARAM out) -> BOOL {
            const std::wstring kind = ClassOf(window);
            if (!IsWindowVisible(window) || kind == L"Edit" || kind == L"#32770") return TRUE;
            std::wstring text = TextOf(window);
            // A picture's control holds its resource number, not a text.
            if (!text.empty() && text[0] != 0xFFFF)
                reinterpret_cast<std::vector<std::wstring>*>(out)->push_back(text);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

bool WaitFor(bool (*condition)(HWND), HWND installer, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (condition(installer)) return true;
        Sleep(100);
    }
    return condition(installer);
}

}  // namespace

int main() {
    HWND installer = nullptr;
    for (int i = 0; i < 1200 && installer == nullptr; ++i) {
        installer = FindInstaller();
        if (installer == nullptr) Sleep(100);
    }
    if (installer == nullptr) {
        std::printf("no installer window\n");
        return 1;
    }
    for (int pages = 0; pages < 20 && IsWindow(installer); ++pages) {
        const auto canGoOn = [](HWND window) {
            return !IsWindow(window) || IsWindowEnabled(GetDlgItem(window, kDefaultButton));
        };
        if (!WaitFor(canGoOn, installer, 300)) {
            std::printf("stuck\n");
            return 1;
        }
        if (!IsWindow(installer)) break;
        Sleep(500);  // the page's texts set
        const HWND page = PageOf(installer);
        std::printf("page\ncaption %s\n", Utf8(TextOf(installer)).c_str());
        for (const std::wstring& text : TextsOn(installer))
            std::printf("text %s\n", Utf8(text).c_str());
        std::fflush(stdout);
        const HWND button = GetDlgItem(installer, kDefaultButton);
        PostMessageW(installer, WM_COMMAND, MAKEWPARAM(kDefaultButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        // On the next page, or closed.
        for (int i = 0; i < 600; ++i) {
            Sleep(100);
            if (!IsWindow(installer)) break;
            const HWND now = PageOf(installer);
            if (now != nullptr && now != page) break;
        }
    }
    std::printf("closed\n");
    return 0;
}
