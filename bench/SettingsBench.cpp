// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file at start (open the accessor, read the placement) and at close (store
// it), on files far larger than the program ever writes: 100,000 keys, one key of
// 100,000 values, one value that nearly fills the size bound, and a 200 MB value (past
// the bound: refused at once, and the close fails).
#include <benchmark/benchmark.h>

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/WindowPlacement.h"
#include "bench/SettingsFiles.h"
#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/PlatformError.h"

namespace vorpex::bench {
namespace {

using platform::FileRegistryStore;

using Shape = SettingsShape;

// The files, in a temporary folder that goes at exit.
class Corpus {
  public:
    ~Corpus() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    QString File(Shape shape) {
        if (dir_.empty()) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "vorpex-bench-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
            dir_ = pattern;
        }
        const std::filesystem::path path = dir_ / ("registry-" + std::to_string(shape) + ".reg");
        // Rewritten for each benchmark, as a close before may have changed it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << SettingsFile(shape);
        return QString::fromStdString(path.string());
    }

  private:
    std::filesystem::path dir_;
};

Corpus& Files() {
    static Corpus corpus;
    return corpus;
}

void BM_SettingsStart(benchmark::State& state) {
    const QString path = Files().File(static_cast<Shape>(state.range(0)));
    for (auto _ : state) {
        FileRegistryStore store(path);
        platform::RegIniFile settings = app::OpenPlacementSettings(store);
        SettingsWindow window;
        app::RestorePlacement(settings, window);
        benchmark::DoNotOptimize(window.width);
    }
}

void BM_SettingsClose(benchmark::State& state) {
    const QString path = Files().File(static_cast<Shape>(state.range(0)));
    FileRegistryStore store(path);
    platform::RegIniFile settings = app::OpenPlacementSettings(store);
    int width = 600, failures = 0;
    for (auto _ : state) {
        try {
            app::SavePlacement(settings, false, ++width, 480);  // a change every time
        } catch (const platform::PlatformError&) {
            ++failures;
        }
    }
    if (failures > 0) state.SetLabel("the close failed, as it must");
}

void Shapes(benchmark::internal::Benchmark* b) {
    b->ArgName("file")->Arg(kManyKeys)->Arg(kManyValues)->Arg(kNearTheBound)->Arg(kHugeValue);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_SettingsStart)->Apply(Shapes);
BENCHMARK(BM_SettingsClose)->Apply(Shapes);

}  // namespace
}  // namespace vorpex::bench

BENCHMARK_MAIN();
