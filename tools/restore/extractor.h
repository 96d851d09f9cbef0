#pragma once

#include "tools/archive/archive.h"
#include "tools/archive/jobreport.h"
#include "tools/archive/rawfile.h"

#include <vector>

namespace restore {

// Recreates the archived files in the data folder. Their data goes into new
// temporary files there as the volumes are read; the current files are
// replaced only when every archived file is complete with exactly its
// recorded size. Until then the current data stays untouched, and the
// temporary files are removed when the extractor is left unfinished.
class Extractor {
  public:
    Extractor(const QString &dataFolder, std::vector<archive::Entry> entries,
              archive::JobReport &report);
    ~Extractor();
    Extractor(const Extractor &) = delete;
    Extractor &operator=(const Extractor &) = delete;

    qint64 Remaining() const { return total_ - received_; }
    // Takes the volume's bytes, as many as the files still lack. False when a
    // file cannot be written; its message has been shown.
    bool Feed(const archive::RawFile &volume);
    // After the last volume: false, with a message, when the data ended
    // before the index's sizes, or a current file cannot be replaced.
    bool Finish();

  private:
    struct Part {
        QString target;
        QString temporary;
    };
    bool Advance();
    bool OpenCurrent();
    bool CloseCurrent();
    bool Replace(Part &part, bool databases);
    bool Fail(const QString &text, const QString &path);

    QString folder_;
    std::vector<archive::Entry> entries_;
    archive::JobReport &report_;
    qint64 total_ = 0;
    qint64 received_ = 0;
    size_t current_ = 0;
    qint64 written_ = 0; // bytes of the current file
    archive::RawFile out_;
    std::vector<Part> parts_; // temporary files made so far
};

} // namespace restore
