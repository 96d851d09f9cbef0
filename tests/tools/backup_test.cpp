#include "tests/tools/tool_fixture.h"
#include "tools/archive/archive.h"
#include "tools/backup/backup.h"
#include "tools/backup/workfiles.h"

#include <QStorageInfo>

namespace {

using archive::JobResult;

class BackupToFolder : public ToolTest {
  protected:
    QString data = Folder("data");
    QString target = Folder("target");
};

TEST_F(BackupToFolder, SixtyOneFilesMakeAnIndexOfTheirRecordsAndOneVolumeOfTheirBytes) {
    std::vector<std::pair<QString, QByteArray>> files;
    for (int i = 0; i < 61; ++i) // together 300 000 bytes
        files.push_back({QString("Plik%1.db").arg(i), Pattern(i < 60 ? 4900 : 6000, i)});
    const QStringList names = Fill(data, files);

    ASSERT_EQ(backup::ToFolder(data, names, target, report), JobResult::Done);

    EXPECT_EQ(FilesIn(target), QStringList({"Pit3x_2007#.001", "Pit3x_2007.001"}));
    // the 61 records and their 300 000 bytes, then the checksum entry
    const QByteArray index = ReadFile(target + "/Pit3x_2007#.001");
    EXPECT_EQ(index.size(), 1708 + 28);
    std::vector<archive::Entry> entries;
    QString error;
    ASSERT_TRUE(archive::DecodeIndex(index, &entries, &error));
    ASSERT_EQ(entries.size(), 62u);
    QByteArray stream;
    for (int i = 0; i < 61; ++i) {
        EXPECT_EQ(entries[i].name, files[i].first);
        EXPECT_EQ(entries[i].size, files[i].second.size());
        stream += files[i].second;
    }
    EXPECT_EQ(stream.size(), 300000);
    EXPECT_EQ(entries[61].name, archive::SumsEntryName());
    const QByteArray volume = ReadFile(target + "/Pit3x_2007.001");
    EXPECT_EQ(volume.size(), 300000 + entries[61].size);
    EXPECT_EQ(volume.left(300000), stream);
    EXPECT_EQ(messages.Texts(),
              QStringList({QString::fromUtf8("Archiwizacja danych zakończyła się pomyślnie")}));
}

TEST_F(BackupToFolder, LeavesTheDataFolderAsItWas) {
    const QStringList names = Fill(data, {{"a.db", Pattern(1000, 1)}, {"b.db", {}}});
    ASSERT_EQ(backup::ToFolder(data, names, target, report), JobResult::Done);
    EXPECT_EQ(FilesIn(data), names); // the work files are gone
    EXPECT_EQ(ReadFile(data + "/a.db"), Pattern(1000, 1));
}

TEST_F(BackupToFolder, OverwritesAnOlderArchive) {
    Fill(target, {{"Pit3x_2007#.001", Pattern(280, 1)}, {"Pit3x_2007.001", Pattern(9000, 2)}});
    const QStringList names = Fill(data, {{"a.db", Pattern(10, 3)}});
    ASSERT_EQ(backup::ToFolder(data, names, target, report), JobResult::Done);
    EXPECT_EQ(ReadFile(target + "/Pit3x_2007#.001").size(), 2 * 28); // the file and the checksums
    EXPECT_EQ(ReadFile(target + "/Pit3x_2007.001").left(10), Pattern(10, 3));
}

TEST_F(BackupToFolder, AMissingListedFileWritesNothing) {
    const QStringList names = Fill(data, {{"a.db", Pattern(100, 1)}}) << "brak.db";
    EXPECT_EQ(backup::ToFolder(data, names, target, report), JobResult::Failed);
    EXPECT_TRUE(FilesIn(target).isEmpty());
    EXPECT_EQ(messages.Texts(), QStringList({QString::fromUtf8("Brak pliku: ") +
                                             QDir::toNativeSeparators(data + "/brak.db")}));
}

TEST_F(BackupToFolder, TheFolderMustBeGivenAndExist) {
    const QStringList names = Fill(data, {{"a.db", Pattern(100, 1)}});
    const std::pair<QString, const char *> cases[] = {
        {"", "Folder docelowy musi być podany."},
        {dir.filePath("nie-ma"), "Podana ścieżka nie istnieje."},
        {data + "/a.db", "Podana ścieżka nie istnieje."},
    };
    for (const auto &[folder, message] : cases) {
        messages.entries.clear();
        EXPECT_EQ(backup::ToFolder(data, names, folder, report), JobResult::Failed);
        EXPECT_EQ(messages.Texts(), QStringList(QString::fromUtf8(message)));
    }
    EXPECT_EQ(FilesIn(data), names);
}

TEST_F(BackupToFolder, ATargetThatCannotBeCreatedIsNamed) {
    const QStringList names = Fill(data, {{"a.db", Pattern(100, 1)}});
    QDir().mkpath(target + "/Pit3x_2007.001"); // a folder in the volume's place
    EXPECT_EQ(backup::ToFolder(data, names, target, report), JobResult::Failed);
    EXPECT_EQ(messages.Texts(), QStringList(QString::fromUtf8("Nie można utworzyć pliku: ") +
                                            QDir::toNativeSeparators(target + "/Pit3x_2007.001")));
}

// A report that keeps the progress it is given.
struct ProgressLog : archive::QuietReport {
    void Progress(qint64 done, qint64 total) override { steps.push_back({done, total}); }
    std::vector<std::pair<qint64, qint64>> steps;
};

TEST_F(BackupToFolder, AWorkFileGoesToAnotherFileSystemAsACopy) {
    QTemporaryDir other("/dev/shm/ulvo-XXXXXX"); // memory, not the disk of the temp folder
    if (!other.isValid() || QStorageInfo(other.path()).device() == QStorageInfo(data).device())
        GTEST_SKIP() << "no second file system to copy to";
    archive::WorkFile work =
        archive::WorkFile::Create(data, "Pit3x_2007.000", archive::kBackupMark);
    ASSERT_TRUE(work.File().Write(Pattern(20 << 20, 1)) && work.File().Close());
    const QString workPath = work.Path();
    ProgressLog progress;

    ASSERT_EQ(backup::MoveWorkFile(work, other.filePath("Pit3x_2007.001"), progress),
              JobResult::Done);

    EXPECT_EQ(ReadFile(other.filePath("Pit3x_2007.001")), Pattern(20 << 20, 1));
    EXPECT_EQ(FilesIn(other.path()), QStringList({"Pit3x_2007.001"}));
    work = archive::WorkFile(); // the run ends
    EXPECT_FALSE(QFileInfo::exists(workPath));
    ASSERT_GE(progress.steps.size(), 3u); // from 0, in steps, to the whole size
    EXPECT_EQ(progress.steps.front(), std::make_pair(qint64(0), qint64(20 << 20)));
    EXPECT_EQ(progress.steps.back(), std::make_pair(qint64(20 << 20), qint64(20 << 20)));
}

} // namespace
