#include "tests/tools/tool_fixture.h"
#include "tools/archive/folderarchive.h"
#include "tools/archive/toolargs.h"
#include "tools/archive/workfile.h"
#include "tools/backup/backup.h"
#include "tools/backup/command.h"
#include "tools/restore/restore.h"

#include <QtEndian>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using archive::JobResult;

class BackupChecks : public ToolTest {
  protected:
    QString Index(const QString &folder) const { return folder + "/Pit3x_2007#.001"; }
    QString Volume(const QString &folder) const { return folder + "/Pit3x_2007.001"; }
    QByteArray Store(int taxpayers) {
        QTemporaryDir folder;
        {
            RecordingMessageSink quiet;
            ScopedMessageSink guard(&quiet);
            TDM dm(folder.path());
            dm.Connect(true);
            for (int i = 0; i < taxpayers; ++i)
                dm.Exec("INSERT INTO Podatnik (Nazwisko) VALUES (?)", {QString("P%1").arg(i)});
        }
        return ReadFile(datafolder::DatabasePath(folder.path()));
    }
    // Backs up a store of `taxpayers` rows into the folder.
    void Archive(const QString &folder, int taxpayers) {
        const QString source = Folder(QString("source%1").arg(taxpayers));
        WriteFile(datafolder::DatabasePath(source), Store(taxpayers));
        ASSERT_EQ(backup::RunHeadless({source, folder}), archive::kExitDone);
    }
    int RestoredTaxpayers(const QString &from) {
        const QString into = Folder("into");
        QFile::remove(datafolder::DatabasePath(into));
        if (restore::FromFolder(into, from, report) != JobResult::Done)
            return -1;
        TDM dm(into);
        return dm.Connect(false) ? dm.Scalar("SELECT COUNT(*) FROM Podatnik").toInt() : -1;
    }

    QString data = Folder("data");
    QString target = Folder("target");
};

TEST_F(BackupChecks, AStoreThatIsNotOursIsNotBackedUpAndTheOldArchiveStays) {
    Archive(target, 3);
    const QByteArray index = ReadFile(Index(target)), volume = ReadFile(Volume(target));
    QByteArray newer = NewStoreBytes();
    qToBigEndian(quint32(99), newer.data() + 60);
    const std::pair<const char *, QByteArray> cases[] = {
        {"plik jest pusty", {}},
        {"plik nie jest bazą danych programu", "To nie jest baza danych."},
        {"plik nie jest bazą danych programu", ForeignDatabase()},
        {"baza danych jest uszkodzona: rozmiar pliku nie jest wielokrotnością strony",
         NewStoreBytes().left(4096 + 100)},
        {"baza danych pochodzi z nowszej wersji programu (wersja schematu 99)", newer},
    };
    const QString store = datafolder::DatabasePath(data);
    for (const auto &[reason, bytes] : cases) {
        SCOPED_TRACE(reason);
        WriteFile(store, bytes);
        messages.entries.clear();

        EXPECT_EQ(backup::RunHeadless({data, target}), archive::kExitFailed);

        EXPECT_EQ(messages.Texts(), QStringList(QString::fromUtf8("Nie zabezpieczono danych (%1): ")
                                                    .arg(QString::fromUtf8(reason)) +
                                                QDir::toNativeSeparators(store)));
        EXPECT_EQ(FilesIn(data), QStringList({"Ulvo2007.db"}));
        EXPECT_EQ(ReadFile(Index(target)), index);
        EXPECT_EQ(ReadFile(Volume(target)), volume);
    }
}

TEST_F(BackupChecks, TheArchiveCarriesAChecksumOfEveryFile) {
    Archive(target, 2);
    std::vector<archive::Entry> entries;
    QString reason;
    ASSERT_TRUE(archive::DecodeIndex(ReadFile(Index(target)), &entries, &reason));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Ulvo2007.db");
    EXPECT_EQ(entries[1].name, "Pit3x_2007.sum");
    const QByteArray bytes = ReadFile(Volume(target));
    const QByteArray store = bytes.left(entries[0].size);
    std::vector<archive::Sum> sums;
    ASSERT_TRUE(archive::DecodeSums(bytes.mid(entries[0].size), &sums));
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_EQ(sums[0].name, "Ulvo2007.db");
    EXPECT_EQ(sums[0].size, store.size());
    EXPECT_EQ(sums[0].crc, archive::Crc32c(0, store.constData(), store.size()));
    EXPECT_TRUE(archive::CheckFolderArchive(Index(target), Volume(target), &reason))
        << reason.toStdString();
}

TEST_F(BackupChecks, WorkFilesOfEndedRunsAreSweptByEitherTool) {
    WriteFile(datafolder::DatabasePath(data), Store(1));
    Archive(target, 1);
    const QStringList dead = {".Ulvo2007.db.0badf00d.odtw", ".Pit3x_2007.000.12345678.zab",
                              ".Pit3x_2007#.000.9abcdef0.zab"};
    const std::pair<const char *, std::function<bool()>> tools[] = {
        {"backup",
         [&] {
             return backup::ToFolder(data, datafolder::StoreFiles(), Folder("t2"), report) ==
                    JobResult::Done;
         }},
        {"restore", [&] { return restore::FromFolder(data, target, report) == JobResult::Done; }},
    };
    for (const auto &[tool, run] : tools) {
        SCOPED_TRACE(tool);
        for (const QString &name : dead)
            WriteFile(data + "/" + name, Pattern(1000, 1));
        archive::WorkFile live =
            archive::WorkFile::Create(data, "Ulvo2007.db", archive::kRestoreMark);
        ASSERT_TRUE(live.IsValid());

        EXPECT_TRUE(run());

        EXPECT_EQ(FilesIn(data), QStringList({QFileInfo(live.Path()).fileName(), "Ulvo2007.db"}));
    }
}

// The folder as a backup killed during its commit leaves it: the archive of
// one taxpayer in place, the new one of two on the way.
TEST_F(BackupChecks, AKilledCommitLeavesOneWholeArchive) {
    struct Case {
        const char *what;
        bool volumeMoved; // the new volume already in its place
        bool volumePending, indexPending;
        int restored;
    };
    const Case cases[] = {
        {"new volume on its way", false, true, false, 1},
        {"new archive complete", false, true, true, 2},
        {"killed between the renames", true, false, true, 2},
    };
    const QString fresh = Folder("fresh");
    Archive(fresh, 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = Folder(c.what);
        Archive(folder, 1);
        const QString pendingIndex = folder + "/" + archive::PendingName(archive::IndexName());
        const QString pendingVolume = folder + "/" + archive::PendingName(archive::VolumeName(1));
        if (c.volumeMoved)
            WriteFile(Volume(folder), ReadFile(Volume(fresh)));
        if (c.volumePending)
            WriteFile(pendingVolume, ReadFile(Volume(fresh)));
        if (c.indexPending)
            WriteFile(pendingIndex, ReadFile(Index(fresh)));

        EXPECT_EQ(RestoredTaxpayers(folder), c.restored);

        EXPECT_EQ(FilesIn(folder), QStringList({"Pit3x_2007#.001", "Pit3x_2007.001"}));
    }
}

TEST_F(BackupChecks, TwoBackupsAtOnceBothSucceedIntoOneWholeArchive) {
    WriteFile(datafolder::DatabasePath(data), Store(5));
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = fork();
        if (pid == 0) {
            ConsoleToolSink quiet;
            ScopedMessageSink guard(&quiet);
            bool all = true;
            for (int i = 0; i < 10; ++i)
                all = all && backup::RunHeadless({data, target}) == archive::kExitDone;
            _exit(all ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QString reason;
    EXPECT_TRUE(archive::CheckFolderArchive(Index(target), Volume(target), &reason))
        << reason.toStdString();
    EXPECT_EQ(FilesIn(target), QStringList({"Pit3x_2007#.001", "Pit3x_2007.001"}));
    EXPECT_EQ(FilesIn(data), QStringList({"Ulvo2007.db"}));
    EXPECT_EQ(RestoredTaxpayers(target), 5);
}

} // namespace
