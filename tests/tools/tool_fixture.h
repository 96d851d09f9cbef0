#pragma once

#include "app/datafolder.h"
#include "app/dm.h"
#include "tools/archive/archive.h"
#include "tools/archive/crc32c.h"
#include "tools/archive/jobreport.h"
#include "tools/archive/sums.h"
#include "tools/archive/toolmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

// Keeps every message of the tools in order, answers questions from a script
// (Yes when it is empty) and lets a test act on each message before it is
// answered, as a user swapping disks when asked to.
class ToolRecorder : public ToolMessageSink {
  public:
    struct Entry {
        QString kind; // "information", "warning", "error", "confirm", "question"
        QString text;
    };
    std::vector<Entry> entries;
    std::deque<bool> answers;
    std::function<void(const QString &)> onMessage;

    void Warning(const QString &text) override { Record("warning", text); }
    void Error(const QString &text) override { Record("error", text); }
    bool Confirm(const QString &text) override { return Answer("confirm", text); }
    bool WarningQuestion(const QString &text) override { return Answer("question", text); }
    void Information(const QString &text) override { Record("information", text); }
    QStringList Texts() const {
        QStringList texts;
        for (const Entry &e : entries)
            texts << e.text;
        return texts;
    }

  private:
    void Record(const QString &kind, const QString &text) {
        entries.push_back({kind, text});
        if (onMessage)
            onMessage(text);
    }
    bool Answer(const QString &kind, const QString &text) {
        Record(kind, text);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

inline void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList FilesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Bytes that differ from one file to the next, so a misplaced byte shows.
inline QByteArray Pattern(qint64 size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 7 + i / 251) & 0xff);
    return bytes;
}

// The file of a new store of the program, made once.
inline const QByteArray &NewStoreBytes() {
    static const QByteArray bytes = [] {
        QTemporaryDir folder;
        {
            RecordingMessageSink quiet;
            ScopedMessageSink guard(&quiet);
            TDM dm(folder.path());
            dm.Connect(true);
        }
        return ReadFile(datafolder::DatabasePath(folder.path()));
    }();
    return bytes;
}

// A database of another program.
inline QByteArray ForeignDatabase() {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("obca.db"));
    sqlite3 *db = nullptr;
    sqlite3_open(path.constData(), &db);
    sqlite3_exec(db, "CREATE TABLE Klient (Nazwa TEXT); INSERT INTO Klient VALUES ('x');", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    return ReadFile(QFile::decodeName(path));
}

// Writes an archive into a folder as the backup tool lays it out: the index
// of the entries and volume 001 of their bytes, with the checksum entry last
// when `withSums` (an archive of an earlier version has none).
inline void WriteArchive(const QString &folder,
                         const std::vector<std::pair<QString, QByteArray>> &files, bool withSums) {
    QByteArray index, volume;
    std::vector<archive::Sum> sums;
    for (const auto &[name, bytes] : files) {
        index += archive::EncodeRecord({name, bytes.size()});
        volume += bytes;
        sums.push_back({name, bytes.size(), archive::Crc32c(0, bytes.constData(), bytes.size())});
    }
    if (withSums) {
        const QByteArray text = archive::EncodeSums(sums);
        index += archive::EncodeRecord({archive::SumsEntryName(), text.size()});
        volume += text;
    }
    WriteFile(QDir(folder).filePath(archive::IndexName()), index);
    WriteFile(QDir(folder).filePath(archive::VolumeName(1)), volume);
}

// The bytes of the first file of the archive in a folder.
inline QByteArray FirstArchivedFile(const QString &folder) {
    std::vector<archive::Entry> entries;
    QString error;
    if (!archive::DecodeIndex(ReadFile(QDir(folder).filePath(archive::IndexName())), &entries,
                              &error) ||
        entries.empty())
        return QByteArray();
    return ReadFile(QDir(folder).filePath(archive::VolumeName(1))).left(entries[0].size);
}

// A temporary folder with the recorder installed; folders are made on demand.
class ToolTest : public ::testing::Test {
  protected:
    QString Folder(const QString &name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // Writes the files into the folder and returns their names in order.
    QStringList Fill(const QString &folder,
                     const std::vector<std::pair<QString, QByteArray>> &files) {
        QStringList names;
        for (const auto &[name, bytes] : files) {
            WriteFile(QDir(folder).filePath(name), bytes);
            names << name;
        }
        return names;
    }

    QTemporaryDir dir;
    ToolRecorder messages;
    ScopedMessageSink sinkGuard{&messages};
    archive::QuietReport report;
};

// Disks on a shelf and a drive folder that holds the disk now inserted.
// Insert(k) puts the disk in the drive back on the shelf and disk k in.
class DiskShelf {
  public:
    explicit DiskShelf(const QString &root) : drive_(root + "/drive"), shelf_(root + "/shelf") {
        QDir().mkpath(drive_);
        QDir().mkpath(shelf_);
    }
    QString Drive() const { return drive_; }
    QString Disk(int k) const { return shelf_ + QString("/disk%1").arg(k); }
    int Current() const { return current_; }
    void Insert(int k) {
        Move(drive_, Disk(current_));
        Move(Disk(k), drive_);
        current_ = k;
    }
    void Eject() { Insert(0); }

  private:
    static void Move(const QString &from, const QString &to) {
        QDir().mkpath(to);
        for (const QString &name : FilesIn(from))
            QFile::rename(from + "/" + name, to + "/" + name);
    }
    QString drive_;
    QString shelf_;
    int current_ = 0; // disk 0 is the empty drive
};
