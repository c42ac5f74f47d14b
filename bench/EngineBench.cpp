// SPDX-License-Identifier: GPL-3.0-or-later
// Load, a full pass, and showing a far question against a near one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "bench/NoOpEffects.h"
#include "bench/TestGenerator.h"
#include "engine/file/TestFileReader.h"
#include "engine/run/TestRun.h"

namespace vorpex::bench {
namespace {

// The generated tests, written once into a temporary folder that goes at exit.
class Corpus {
  public:
    ~Corpus() {
        // The overload with an error code is used so that a failed removal does not throw from a
        // destructor.
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    // The reference stays good while other sizes are added, because a std::map does not move its
    // elements. The size is in units of 2^20 bytes: 100 gives 104857600.
    const std::filesystem::path& File(std::size_t megabytes) {
        auto found = files_.find(megabytes);
        if (found != files_.end()) return found->second;
        const auto path = Dir() / ("test-" + std::to_string(megabytes) + "mb.tst");
        WriteFile(path, RealisticTest(megabytes << 20));
        return files_.emplace(megabytes, path).first->second;
    }

    const TestText& ManyQuestions() {
        // Built on first use and kept, so the benchmarks that share it pay for the million
        // questions once, outside their timed loops.
        if (!many_)
            many_ = std::make_unique<TestText>(TestText::FromBytes(ManyQuestionsTest(kMany)));
        return *many_;
    }

    static constexpr std::size_t kMany = 1000000;

  private:
    const std::filesystem::path& Dir() {
        if (dir_.empty()) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "vorpex-bench-XXXXXX").string();
            // mkdtemp() writes the real name over the X's, so it needs a buffer it may change, and
            // `pattern` then holds the folder's path.
            if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
            dir_ = pattern;
        }
        return dir_;
    }

    std::filesystem::path dir_;
    std::map<std::size_t, std::filesystem::path> files_;
    std::unique_ptr<TestText> many_;
};

Corpus& TheCorpus() {
    // Made at the first call and destroyed at normal exit, which is when the folder is removed.
    static Corpus corpus;
    return corpus;
}

void BM_ReadTestFile(benchmark::State& state) {
    const auto& path = TheCorpus().File(static_cast<std::size_t>(state.range(0)));
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    for (auto _ : state) {
        // Held in an optional so that it can be destroyed at a chosen point, while the clock is
        // stopped.
        auto text = std::make_optional(ReadTestFile(path));
        benchmark::DoNotOptimize(text->LineCount());
        state.PauseTiming();  // giving the memory back is not part of the load
        text.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ReadTestFile)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// LoadTest, then every question shown and answered, up to the results.
void BM_FullPass(benchmark::State& state) {
    const auto& path = TheCorpus().File(static_cast<std::size_t>(state.range(0)));
    std::int64_t questions = 0;
    for (auto _ : state) {
        // A fresh run for each pass, since the last one ended at the results page. Building it is
        // part of the measured time.
        NoOpEffects effects;
        TestRun run(effects);
        run.LoadTest(path);
        while (effects.page != Page::Results) run.NextClick();
        questions += run.BlankCount();
    }
    state.SetItemsProcessed(questions);
}
BENCHMARK(BM_FullPass)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// The press of "Next" that shows question k of a million, timed alone.
void BM_NextClickShowsQuestion(benchmark::State& state) {
    const TestText& text = TheCorpus().ManyQuestions();
    const auto k = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        NoOpEffects effects;
        TestRun run(effects);
        run.LoadText(text);
        // Presses "Next" k - 1 times off the clock: none for k = 1, and 999998 for k = 999999. The
        // press after the loop is the one measured.
        for (std::int32_t shown = 1; shown < k; ++shown) run.NextClick();
        const auto start = std::chrono::steady_clock::now();
        run.NextClick();
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
}
// Only the time given to SetIterationTime() counts. The iterations are fixed because the library
// would otherwise choose their number from those short times and repeat the long untimed approach
// far too often.
BENCHMARK(BM_NextClickShowsQuestion)
    ->Arg(1)
    ->Arg(Corpus::kMany - 1)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

// Finding question k's lines and handing them on, as showing it does, without the run.
void BM_LocateQuestion(benchmark::State& state) {
    const TestText& text = TheCorpus().ManyQuestions();
    const auto k = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        const std::size_t j = text.QuestionTextLine(k);
        benchmark::DoNotOptimize(text.Line(j));
        for (std::size_t a = j + 1; a < text.LineCount(); ++a) {
            const std::string_view line = text.Line(a);
            // An empty line ends the question's answers; the last question may end with the text
            // instead.
            if (line.empty()) break;
            benchmark::DoNotOptimize(line);
        }
    }
}
// The same work near the start and near the end, so the gap between the two times shows what a
// question's position costs.
BENCHMARK(BM_LocateQuestion)->Arg(1)->Arg(Corpus::kMany - 1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace vorpex::bench

BENCHMARK_MAIN();
