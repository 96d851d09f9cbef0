#pragma once

#include "app/messages.h"

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

// Runs the registered benchmarks inside a windowless application (offscreen),
// with the settings in a test folder and messages recorded, not shown.
inline int RunBenchmarks(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    RecordingMessageSink quiet;
    ScopedMessageSink guard(&quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
