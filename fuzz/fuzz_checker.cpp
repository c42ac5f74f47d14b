// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a test file for vorpex-check: its block scan, the same scan cut in two
// where the reading thread would take over, and its plain walk must tell the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "authoring/QuestionScan.h"
#include "authoring/TestChecker.h"
#include "engine/run/QuestionLimits.h"

namespace {

using namespace vorpex;
using namespace vorpex::authoring;

[[noreturn]] void Fail(const char* what) {
    __builtin_printf("the checks disagree: %s\n", what);
    std::abort();
}

void ExpectSame(const CheckReport& plain, const CheckReport& fast, const char* which) {
    if (fast.questions != plain.questions || fast.answers != plain.answers ||
        fast.encoding != plain.encoding || fast.findings.size() != plain.findings.size()) {
        Fail(which);
    }
    for (std::size_t i = 0; i < fast.findings.size(); ++i) {
        if (fast.findings[i].line != plain.findings[i].line ||
            fast.findings[i].message != plain.findings[i].message) {
            Fail(which);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Small limits now and then, so that questions pass them.
    QuestionLimits limits = kAnswersListLimits;
    if (input.ConsumeBool()) {
        limits = {input.ConsumeIntegralInRange<std::int64_t>(0, 20),
                  input.ConsumeIntegralInRange<std::int64_t>(0, 400)};
    }
    // Lists kept short now and then, so that the checker goes on past them alone.
    const std::size_t kept =
        input.ConsumeBool() ? input.ConsumeIntegralInRange<std::size_t>(0, 3) : kKeptLines;
    const auto from = input.ConsumeIntegral<std::uint16_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const TestText text = TestText::FromBytes(bytes);
    // Answers left uncompared, so that the fast walk reads only the questions the scan gave.
    const CheckReport plain = CheckTestLineByLine(text, bytes.size(), limits, 0);
    ExpectSame(plain, CheckTest(text, bytes.size(), ScanQuestions(text, limits, kept), limits, 0),
               "the block scan");

    const std::string_view all = text.Bytes();
    const std::size_t cut = CutAfter(all, from % (all.size() + 1));
    if (cut == all.size()) return 0;
    ExpectSame(
        plain,
        CheckTest(text, bytes.size(), ScanQuestionsInTwo(text, cut, limits, kept), limits, 0),
        "the scan cut in two");
    return 0;
}
