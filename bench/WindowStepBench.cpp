// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a test in the real main window: "Следующий >>" pressed, the next question
// shown and drawn, on a test of 1,000,000 questions (offscreen unless told otherwise).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "bench/TestGenerator.h"
#include "bench/WindowBench.h"
#include "ui/Unit1.h"

namespace vorpex::bench {
namespace {

void BM_WindowStep(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorpex-step-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const std::filesystem::path dir = pattern;
    const std::filesystem::path file = dir / "many.tst";
    WriteFile(file, ManyQuestionsTest(1000000));

    NoLinks links;
    // "/not": a wrong answer shows no dialog to wait for.
    ui::TForm1 window(links, "/not", nullptr);
    window.show();
    window.LoadTest(file);
    Settle();
    for (auto _ : state) {
        window.NextClick();
        Settle();
    }
    if (window.Run().QuestionIndex() != static_cast<int>(state.iterations()) + 1) {
        state.SkipWithError("a step did not show the next question");
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_WindowStep)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorpex::bench

int main(int argc, char** argv) {
    return vorpex::bench::RunWindowBenchmarks(argc, argv);
}
