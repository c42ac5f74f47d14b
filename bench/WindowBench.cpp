// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/WindowBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace vorpex::bench {

// Runs window benchmarks under one QApplication and lets a benchmark drain Qt's event queue
// between steps, in several passes because handling an event can post others.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

int RunWindowBenchmarks(int argc, char** argv) {
    // Must come before the QApplication, which chooses its platform when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vorpex::bench
