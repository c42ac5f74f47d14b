// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps Wine's desktop open while tools/test-windows.sh runs programs in a prefix. Wine
// closes a desktop a second after its last program has gone, and the next program that
// needs one then waits while a new desktop starts: seconds on a loaded machine, inside
// that program's time-out. Says "ready" once the desktop is there, then waits to be
// ended with the prefix's wineserver.
#include <windows.h>

#include <cstdio>

int main() {
    if (GetDesktopWindow() == nullptr) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
