#include "tools/restore/extractor.h"

#include "app/datafolder.h"
#include "app/storecheck.h"
#include "tools/archive/paths.h"
#include "tools/archive/storelock.h"
#include "tools/archive/toolmessages.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace restore {

using archive::PathIn;
using archive::RawFile;
using archive::Shown;

namespace {

constexpr qint64 kChunk = 8 << 20;

// A file that comes in by a rename must be on disk before the rename, or a
// crash could leave an empty file in place of the old one; a database is
// written through SQLite instead, which flushes it itself.
bool ComesInByRename(const QString &target) {
    return !QFileInfo::exists(target) || !archive::IsSqliteDatabase(target);
}

// A database that comes in by a rename must not meet a journal left beside
// the file it replaces: SQLite would play that journal back into it.
void RemoveStaleJournals(const QString &database) {
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(database + suffix);
}

bool Rename(const QString &from, const QString &to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

Extractor::Extractor(const QString &dataFolder, std::vector<archive::Entry> entries,
                     const QStringList &storeFiles, Unverified unverified,
                     archive::JobReport &report)
    : folder_(dataFolder), entries_(std::move(entries)), unverified_(unverified), report_(report),
      total_(archive::TotalSize(entries_)) {
    for (const archive::Entry &e : entries_) {
        const bool sums = e.name == archive::SumsEntryName();
        sumsEntries_ += sums;
        // names compare exactly: a letter case or a space apart is another file
        uses_.push_back(storeFiles.contains(e.name, Qt::CaseSensitive) ? Use::Restore
                        : sums && e.size <= archive::kMaxSumsSize      ? Use::Sums
                                                                       : Use::Skip);
    }
}

bool Extractor::Fail(const QString &text, const QString &path) {
    ShowInformation(text + Shown(path));
    return false;
}

bool Extractor::Feed(const RawFile &volume) {
    const qint64 size = volume.Size();
    qint64 at = 0;
    while (at < size && Remaining() > 0) {
        if (!Advance())
            return false;
        const qint64 chunk = std::min({kChunk, size - at, entries_[current_].size - written_});
        if (!Take(volume, at, chunk))
            return false;
        at += chunk;
        received_ += chunk;
        report_.Progress(received_, total_);
    }
    surplus_ = surplus_ || at < size;
    return Advance();
}

bool Extractor::Take(const RawFile &volume, qint64 at, qint64 length) {
    qint64 copied;
    if (uses_[current_] == Use::Sums) {
        const QByteArray piece(length, Qt::Uninitialized);
        copied = volume.ReadAt(at, const_cast<char *>(piece.constData()), length);
        sums_ += piece.left(std::max<qint64>(copied, 0));
    } else {
        RawFile *out = uses_[current_] == Use::Restore ? &parts_.back().temp.File() : nullptr;
        copied = archive::CopyWithCrc(volume, at, length, out, &crc_);
        if (out && parts_.back().writeback)
            out->StartWriteback();
    }
    written_ += std::max<qint64>(copied, 0);
    if (copied == length)
        return true;
    const QString target = PathIn(folder_, entries_[current_].name);
    return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), target);
}

// Closes the current entry once it has all its bytes and opens the next, so
// that entries of size 0 are taken as they come.
bool Extractor::Advance() {
    while (current_ < entries_.size()) {
        if (!opened_ && !OpenCurrent())
            return false;
        if (written_ < entries_[current_].size)
            return true;
        if (!CloseCurrent())
            return false;
    }
    return true;
}

bool Extractor::OpenCurrent() {
    opened_ = true;
    written_ = 0;
    crc_ = 0;
    if (uses_[current_] != Use::Restore)
        return true;
    const QString target = PathIn(folder_, entries_[current_].name);
    report_.Status(QString::fromUtf8("Tworzenie pliku: ") + Shown(target));
    archive::WorkFile temp =
        archive::WorkFile::Create(folder_, entries_[current_].name, archive::kRestoreMark);
    if (!temp.IsValid())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), target);
    parts_.push_back({target, std::move(temp), ComesInByRename(target)});
    return true;
}

bool Extractor::CloseCurrent() {
    const archive::Entry &entry = entries_[current_];
    if (uses_[current_] == Use::Restore) {
        RawFile &out = parts_.back().temp.File();
        const QString &target = parts_.back().target;
        const bool synced = !ComesInByRename(target) || out.Sync();
        if (!synced || out.Size() != entry.size || !out.Close())
            return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), target);
    }
    if (uses_[current_] != Use::Sums)
        read_.push_back({entry.name, entry.size, crc_});
    ++current_;
    opened_ = false;
    return true;
}

QString Extractor::CheckSums() const {
    if (sumsEntries_ == 0)
        return QString(); // the user decides, after the other checks
    std::vector<archive::Sum> recorded;
    if (sumsEntries_ > 1 || !archive::DecodeSums(sums_, &recorded))
        return QString::fromUtf8("wadliwy wpis sum kontrolnych");
    return archive::CompareSums(read_, recorded);
}

// Why the archive must not replace the current data, or an empty text.
QString Extractor::Check() {
    if (surplus_)
        return QString::fromUtf8("dane archiwum są dłuższe, niż podaje jego indeks");
    const QString sums = CheckSums();
    if (!sums.isEmpty())
        return sums;
    const QString database = PathIn(folder_, datafolder::kDatabaseFile);
    const auto store = std::find_if(parts_.begin(), parts_.end(),
                                    [&](const Part &p) { return p.target == database; });
    if (store == parts_.end())
        return QString::fromUtf8("brak pliku %1").arg(datafolder::kDatabaseFile);
    for (Part &part : parts_) {
        report_.Status(QString::fromUtf8("Sprawdzanie pliku: ") + Shown(part.target));
        const storecheck::Result result =
            storecheck::Examine(part.temp.Path(), storecheck::Depth::Full);
        if (!result.ok())
            return QString::fromUtf8("plik %1: %2")
                .arg(QFileInfo(part.target).fileName(), storecheck::Describe(result));
    }
    return QString();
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
    const QString reason = Check();
    if (!reason.isEmpty()) {
        ShowInformation(QString::fromUtf8("Archiwum jest uszkodzone lub nie zawiera danych "
                                          "programu (%1). Bieżące dane nie zostały zmienione.")
                            .arg(reason));
        return false;
    }
    if (sumsEntries_ == 0 && !AcceptUnverified())
        return false;
    // Databases first: replacing one waits for its lock and may fail, which
    // must happen before any plain file has been renamed.
    for (bool databases : {true, false})
        for (Part &part : parts_)
            if (!Replace(part, databases))
                return false;
    archive::SyncFolder(folder_);
    return true;
}

bool Extractor::AcceptUnverified() {
    const QString why = QString::fromUtf8(
        "Archiwum nie ma sum kontrolnych (zapisała je wcześniejsza wersja programu albo jego "
        "indeks jest uszkodzony): nie można sprawdzić, czy jego zawartość nie została zmieniona.");
    switch (unverified_) {
    case Unverified::Restore:
        return true;
    case Unverified::Ask:
        // No: the user's own choice, nothing more to say
        return AskWarningQuestion(why + QString::fromUtf8("\rOdtworzyć mimo to dane z tego "
                                                          "archiwum?"));
    case Unverified::Refuse:
        break;
    }
    ShowInformation(why + QString::fromUtf8(" Bieżące dane nie zostały zmienione (--unverified "
                                            "odtwarza je mimo to)."));
    return false;
}

bool Extractor::Replace(Part &part, bool databases) {
    if (!part.temp.IsValid())
        return true;
    const bool database = QFileInfo::exists(part.target) && archive::IsSqliteDatabase(part.target);
    if (database != databases)
        return true;
    QString reason;
    if (database && !archive::ReplaceDatabase(part.target, part.temp.Path(), &reason))
        return Fail(QString::fromUtf8("Nie można zastąpić pliku (%1): ").arg(reason), part.target);
    if (database) {
        part.temp = archive::WorkFile(); // removed
        return true;
    }
    if (QFileInfo::exists(part.target))
        QFile::setPermissions(part.temp.Path(), QFile::permissions(part.target));
    RemoveStaleJournals(part.target);
    if (!Rename(part.temp.Path(), part.target))
        return Fail(QString::fromUtf8("Nie można zastąpić pliku: "), part.target);
    part.temp.Keep();
    part.temp = archive::WorkFile();
    return true;
}

} // namespace restore
