#pragma once

#include <QString>

namespace archive {

enum class JobResult {
    Done,
    Failed, // its message has been shown
    GaveUp, // the user answered No to a drive that was not ready
};

// What a backup or a restore shows while it runs: the window's status line
// and progress bar.
class JobReport {
  public:
    virtual ~JobReport() = default;
    virtual void Status(const QString &text) = 0;
    virtual void Progress(qint64 done, qint64 total) = 0;
};

// For runs without a window.
class QuietReport : public JobReport {
  public:
    void Status(const QString &) override {}
    void Progress(qint64, qint64) override {}
};

} // namespace archive
