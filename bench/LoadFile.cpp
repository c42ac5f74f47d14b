// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one test file and reports the time it took and the process's peak memory.
//   vorpex_load_file [--read-only] <file> [times]
// --read-only only reads the file into fresh memory, as the load does before it splits
// the lines: the part of the load time that is the system's.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/file/TestFileReader.h"
#include "engine/storage/RawBuffer.h"

namespace {

std::size_t ReadOnly(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open");
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    vorpex::RawBuffer buffer(size + 1);
    std::size_t taken = 0;
    for (;;) {
        const ssize_t got =
            ::read(fd, buffer.Data() + taken, std::min<std::size_t>(256 << 10, size + 1 - taken));
        if (got <= 0) break;
        taken += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return taken;
}

// The process's resident memory now, in kB: what it holds before the load.
long ResidentKb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    const bool readOnly = argc > 1 && std::strcmp(argv[1], "--read-only") == 0;
    if (readOnly) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorpex_load_file [--read-only] <file> [times]\n");
        return 2;
    }
    const int times = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    try {
        const long baseKb = ResidentKb();
        std::vector<double> ms;
        std::size_t lines = 0;
        std::int32_t blanks = 0;
        for (int i = 0; i < times; ++i) {
            const auto start = std::chrono::steady_clock::now();
            if (readOnly) {
                lines = ReadOnly(argv[1]);
            } else {
                const vorpex::TestText text = vorpex::ReadTestFile(argv[1]);
                lines = text.LineCount();
                blanks = text.BlankCount();
            }
            const auto stop = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        }
        std::sort(ms.begin(), ms.end());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf(
            "%s=%zu questions=%d load_ms_min=%.2f load_ms_median=%.2f base_rss_kb=%ld "
            "maxrss_kb=%ld\n",
            readOnly ? "bytes" : "lines", lines, blanks + 1, ms.front(), ms[ms.size() / 2], baseKb,
            usage.ru_maxrss);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
