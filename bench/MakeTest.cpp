// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a generated test.
//   vorpex_make_test <file> <megabytes>            a realistic test of about that size
//   vorpex_make_test <file> <layout> <size>        one of the layouts compare.sh measures:
//     lf, crlf, blank, short <megabytes>   nothing but LF, nothing but CR LF, mostly blank
//                                          lines, very short questions
//     many <questions>                     questions of four short answers
//     answers <answers>                    one question of that many answers
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "bench/TestGenerator.h"

namespace {

std::string Generate(const char* layout, std::size_t n) {
    using namespace vorpex::bench;
    const std::size_t mb = n << 20;
    if (std::strcmp(layout, "lf") == 0) return RepeatedTest("\n", mb);
    if (std::strcmp(layout, "crlf") == 0) return RepeatedTest("\r\n", mb);
    // One line of text in ten.
    if (std::strcmp(layout, "blank") == 0)
        return RepeatedTest("q\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", mb);
    if (std::strcmp(layout, "short") == 0) return RepeatedTest("q\r\na+\r\nb\r\n\r\n", mb);
    if (std::strcmp(layout, "many") == 0) return ManyQuestionsTest(n);
    if (std::strcmp(layout, "answers") == 0) return OneQuestionTest(n);
    throw std::invalid_argument(std::string("unknown layout ") + layout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <file> <megabytes> | <file> <layout> <size>\n", argv[0]);
        return 2;
    }
    try {
        const auto n = static_cast<std::size_t>(std::strtoull(argv[argc - 1], nullptr, 10));
        vorpex::bench::WriteFile(
            argv[1], argc == 3 ? vorpex::bench::RealisticTest(n << 20) : Generate(argv[2], n));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
