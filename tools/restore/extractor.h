#pragma once

#include "tools/archive/archive.h"
#include "tools/archive/jobreport.h"
#include "tools/archive/rawfile.h"
#include "tools/archive/sums.h"
#include "tools/archive/workfile.h"
#include "tools/restore/restore.h"

#include <QStringList>
#include <vector>

namespace restore {

// Recreates the store's files from an archive in the data folder. Only the
// entries named exactly as one of the store's files are recreated; the
// others (the checksum entry, anything else) are read and left out. The data
// goes into work files there as the volumes are read; the current files are
// replaced only when the whole archive has been read and checked: every
// entry complete, the checksums right, the store's database there, not empty,
// and a sound store of this program. An archive without checksums passes the
// other checks and then goes by `unverified`.
// Until then the current data stays untouched, and the work files are
// removed when the extractor is left unfinished.
class Extractor {
  public:
    Extractor(const QString &dataFolder, std::vector<archive::Entry> entries,
              const QStringList &storeFiles, Unverified unverified, archive::JobReport &report);
    Extractor(const Extractor &) = delete;
    Extractor &operator=(const Extractor &) = delete;

    qint64 Remaining() const { return total_ - received_; }
    // Takes the volume's bytes, as many as the files still lack. False when a
    // file cannot be written; its message has been shown.
    bool Feed(const archive::RawFile &volume);
    // After the last volume: false, with a message, when the data ended
    // before the index's sizes, the archive fails a check, or a current file
    // cannot be replaced.
    bool Finish();

  private:
    enum class Use { Restore, Sums, Skip };
    struct Part {
        QString target;
        archive::WorkFile temp;
        bool writeback = false; // sent on to the disk as it comes: it will be synced
    };
    bool Advance();
    bool OpenCurrent();
    bool CloseCurrent();
    bool Take(const archive::RawFile &volume, qint64 at, qint64 length);
    QString Check();
    QString CheckSums() const;
    bool AcceptUnverified();
    bool Replace(Part &part, bool databases);
    bool Fail(const QString &text, const QString &path);

    QString folder_;
    std::vector<archive::Entry> entries_;
    std::vector<Use> uses_;
    Unverified unverified_;
    archive::JobReport &report_;
    qint64 total_ = 0;
    qint64 received_ = 0;
    size_t current_ = 0;
    qint64 written_ = 0; // bytes of the current entry
    quint32 crc_ = 0;    // of the current entry
    bool opened_ = false;
    bool surplus_ = false; // the volumes hold more than the index announces
    std::vector<archive::Sum> read_;
    QByteArray sums_;
    int sumsEntries_ = 0;
    std::vector<Part> parts_;
};

} // namespace restore
