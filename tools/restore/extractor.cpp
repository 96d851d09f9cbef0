#include "tools/restore/extractor.h"

#include "tools/archive/paths.h"
#include "tools/archive/storelock.h"
#include "tools/archive/toolmessages.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

namespace restore {

using archive::PathIn;
using archive::RawFile;
using archive::Shown;

namespace {

constexpr qint64 kChunk = 8 << 20;
constexpr int kNameAttempts = 8;

QString TemporaryPath(const QString &folder, const QString &name) {
    const quint32 tag = QRandomGenerator::global()->generate();
    return PathIn(folder, QString(".%1.%2.odtw").arg(name).arg(tag, 8, 16, QChar('0')));
}

// A plain file replaced by a rename must be on disk before the rename, or a
// crash could leave an empty file in place of the old one.
bool ReplacesPlainFile(const QString &target) {
    return QFileInfo::exists(target) && !archive::IsSqliteDatabase(target);
}

// A database that comes in by a rename must not meet a journal left by a
// program that crashed on an earlier file of its name: SQLite would play that
// journal back into it.
void RemoveStaleJournals(const QString &database) {
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(database + suffix);
}

bool Rename(const QString &from, const QString &to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

Extractor::Extractor(const QString &dataFolder, std::vector<archive::Entry> entries,
                     archive::JobReport &report)
    : folder_(dataFolder), entries_(std::move(entries)), report_(report),
      total_(archive::TotalSize(entries_)) {}

Extractor::~Extractor() {
    out_.Close();
    for (const Part &part : parts_)
        if (!part.temporary.isEmpty())
            QFile::remove(part.temporary);
}

bool Extractor::Fail(const QString &text, const QString &path) {
    ShowInformation(text + Shown(path));
    return false;
}

bool Extractor::Feed(const RawFile &volume) {
    const qint64 size = volume.Size();
    for (qint64 at = 0; at < size && Remaining() > 0;) {
        if (!Advance())
            return false;
        const qint64 chunk = std::min({kChunk, size - at, entries_[current_].size - written_});
        const qint64 copied = out_.AppendFrom(volume, at, chunk);
        at += copied;
        written_ += copied;
        received_ += copied;
        report_.Progress(received_, total_);
        if (copied < chunk)
            return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), parts_.back().target);
    }
    return Advance();
}

// Closes the current file once it has all its bytes and opens the next, so
// that files of size 0 are made as they come.
bool Extractor::Advance() {
    while (current_ < entries_.size()) {
        if (!out_.IsOpen() && !OpenCurrent())
            return false;
        if (written_ < entries_[current_].size)
            return true;
        if (!CloseCurrent())
            return false;
    }
    return true;
}

bool Extractor::OpenCurrent() {
    Part part{PathIn(folder_, entries_[current_].name), QString()};
    report_.Status(QString::fromUtf8("Tworzenie pliku: ") + Shown(part.target));
    for (int attempt = 0; attempt < kNameAttempts && !out_.IsOpen(); ++attempt) {
        part.temporary = TemporaryPath(folder_, entries_[current_].name);
        out_ = RawFile::CreateNew(part.temporary);
    }
    if (!out_.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), part.target);
    parts_.push_back(part);
    written_ = 0;
    return true;
}

bool Extractor::CloseCurrent() {
    const QString &target = parts_.back().target;
    const bool synced = !ReplacesPlainFile(target) || out_.Sync();
    if (!synced || out_.Size() != entries_[current_].size || !out_.Close())
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), target);
    ++current_;
    written_ = 0;
    return true;
}

bool Extractor::Finish() {
    if (!Advance())
        return false;
    if (current_ < entries_.size()) {
        ShowInformation(QString::fromUtf8("Archiwum jest niekompletne: dane pliku %1 kończą się "
                                          "po %2 z %3 bajtów.")
                            .arg(entries_[current_].name)
                            .arg(written_)
                            .arg(entries_[current_].size));
        return false;
    }
    // Databases first: replacing one waits for its lock and may fail, which
    // must happen before any plain file has been renamed.
    for (bool databases : {true, false})
        for (Part &part : parts_)
            if (!Replace(part, databases))
                return false;
    RawFile folder = RawFile::OpenRead(folder_);
    folder.Sync();
    return true;
}

bool Extractor::Replace(Part &part, bool databases) {
    if (part.temporary.isEmpty())
        return true;
    const bool database = QFileInfo::exists(part.target) && archive::IsSqliteDatabase(part.target);
    if (database != databases)
        return true;
    QString reason;
    if (database && !archive::ReplaceDatabase(part.target, part.temporary, &reason))
        return Fail(QString::fromUtf8("Nie można zastąpić pliku (%1): ").arg(reason), part.target);
    if (database) {
        QFile::remove(part.temporary);
    } else {
        if (QFileInfo::exists(part.target))
            QFile::setPermissions(part.temporary, QFile::permissions(part.target));
        if (archive::IsSqliteDatabase(part.temporary))
            RemoveStaleJournals(part.target);
        if (!Rename(part.temporary, part.target))
            return Fail(QString::fromUtf8("Nie można zastąpić pliku: "), part.target);
    }
    part.temporary.clear();
    return true;
}

} // namespace restore
