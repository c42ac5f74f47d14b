// SPDX-License-Identifier: GPL-3.0-or-later
// Looks at the real program on a Windows desktop from outside: waits for its main window,
// writes the window's rectangle (left, top, width, height), the desktop's work area
// (left, top, right, bottom) and how much dark ink its question line holds, then closes
// it as its close box does.
#include <windows.h>

#include <cstdio>

namespace {

// Pixels clearly darker than the white header, in the question's part of it.
int QuestionInk(HWND form) {
    POINT origin{0, 0};
    const HDC screen = GetDC(nullptr);
    int ink = 0;
    // The header is the client area's top 100 pixels; the question starts right of the
    // logo, at x 97.
    RECT client{};
    GetClientRect(form, &client);
    ClientToScreen(form, &origin);
    for (int y = origin.y + 5; y < origin.y + 95; ++y) {
        for (int x = origin.x + 100; x < origin.x + client.right - 10; x += 1) {
            const COLORREF c = GetPixel(screen, x, y);
            if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++ink;
        }
    }
    ReleaseDC(nullptr, screen);
    return ink;
}

}  // namespace

int main() {
    HWND form = nullptr;
    for (int i = 0; i < 600 && form == nullptr; ++i) {
        form = FindWindowW(nullptr, L" Универсальный ворпекс!");
        if (form == nullptr || !IsWindowVisible(form)) {
            form = nullptr;
            Sleep(100);
        }
    }
    if (form == nullptr) {
        std::printf("no window\n");
        return 1;
    }
    Sleep(1500);  // painted
    RECT rect{};
    GetWindowRect(form, &rect);
    std::printf("rect %ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    std::printf("work %ld %ld %ld %ld\n", work.left, work.top, work.right, work.bottom);
    std::printf("zoomed %d\n", IsZoomed(form) ? 1 : 0);
    std::printf("ink %d\n", QuestionInk(form));
    std::fflush(stdout);
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}
