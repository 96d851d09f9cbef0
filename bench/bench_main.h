#pragma once

#include "app/messages.h"

#include <QApplication>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariantList>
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

// Filling a benchmark's store.
namespace benchstore {
// Zloty as the store keeps them (ten-thousandths).
inline qlonglong Zl(int zloty) {
    return qlonglong(zloty) * 10000;
}
// Runs the prepared statement with these values.
inline void Exec(QSqlQuery &q, const QVariantList &values) {
    for (const QVariant &v : values)
        q.addBindValue(v);
    q.exec();
}
} // namespace benchstore
