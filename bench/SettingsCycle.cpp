// SPDX-License-Identifier: GPL-3.0-or-later
// One start and one close of the program's settings, in a process of its own, on the
// settings file given: what the program does to it before its window shows and when it
// closes. Reports both times and the process's peak memory.
//   vorpex_settings_cycle FILE
//   vorpex_settings_cycle --make keys|values|bound|huge FILE    writes such a file
#include <sys/resource.h>

#include <QString>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/WindowPlacement.h"
#include "bench/SettingsFiles.h"
#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/PlatformError.h"

namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--make") == 0) {
        const auto shape = vorpex::bench::SettingsShapeNamed(argv[2]);
        if (!shape) return 2;
        std::ofstream(argv[3], std::ios::binary | std::ios::trunc)
            << vorpex::bench::SettingsFile(*shape);
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: vorpex_settings_cycle FILE\n"
                     "       vorpex_settings_cycle --make keys|values|bound|huge FILE\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    vorpex::platform::FileRegistryStore store(QString::fromLocal8Bit(argv[1]));
    vorpex::platform::RegIniFile settings = vorpex::app::OpenPlacementSettings(store);
    vorpex::bench::SettingsWindow window;
    vorpex::app::RestorePlacement(settings, window);
    const double startMs = MsSince(start);

    const auto close = std::chrono::steady_clock::now();
    bool stored = true;
    try {
        vorpex::app::SavePlacement(settings, false, window.width + 1, 480);
    } catch (const vorpex::platform::PlatformError&) {
        stored = false;
    }
    const double closeMs = MsSince(close);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start_ms=%.2f close_ms=%.2f stored=%d maxrss_kb=%ld\n", startMs, closeMs,
                stored ? 1 : 0, usage.ru_maxrss);
    return 0;
}
