// Writes a generated test of about the given size.
//   vorpex_make_test <file> <megabytes>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "TestGenerator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <file> <megabytes>\n", argv[0]);
        return 2;
    }
    try {
        const auto megabytes = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
        vorpex::bench::WriteFile(argv[1], vorpex::bench::RealisticTest(megabytes << 20));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
