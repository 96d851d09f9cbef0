#include "tests/tools/tool_fixture.h"
#include "tools/archive/drive.h"
#include "tools/backup/backup.h"
#include "tools/restore/restore.h"

namespace {

using archive::JobResult;

constexpr qint64 kCapacity = 1000;

class DiskSeries : public ToolTest {
  protected:
    QString Insert(int k) {
        return QString::fromUtf8("Włóż dyskietkę nr %1 do stacji dyskietek.").arg(k);
    }
    QString BackupPrompt(bool first) const {
        return QString::fromUtf8("Włóż dyskietkę do stacji dysków ") + disk.Name() +
               (first ? ":" : "");
    }
    // Each backup prompt takes a new empty disk.
    void NewDiskOnEachPrompt() {
        messages.onMessage = [this](const QString &text) {
            if (text.startsWith(QString::fromUtf8("Włóż dyskietkę")))
                shelf.Insert(shelf.Current() + 1);
        };
    }
    // Each restore prompt takes the disk of that number.
    void DiskByNumberOnEachPrompt() {
        messages.onMessage = [this](const QString &text) {
            for (int k = 1; k <= 9; ++k)
                if (text == Insert(k))
                    shelf.Insert(k);
        };
    }

    DiskShelf shelf{dir.path()};
    archive::FolderDisk disk{shelf.Drive(), kCapacity};
    QString data = Folder("data");
    QString restored = Folder("restored");
};

TEST_F(DiskSeries, ThreeDisksAreFilledInTurnAndReadBackByNumber) {
    const QByteArray store = NewStoreBytes();
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"Ulvo2007.db", store}, {"pusty.db", {}}, {"b.db", Pattern(900, 2)}};
    const QStringList names = Fill(data, files);
    const QByteArray sums = archive::EncodeSums(
        {{"Ulvo2007.db", store.size(), archive::Crc32c(0, store.constData(), store.size())},
         {"pusty.db", 0, 0},
         {"b.db", 900, archive::Crc32c(0, files[2].second.constData(), 900)}});
    const QByteArray stream = store + files[2].second + sums;
    const qint64 index = 4 * 28;
    const qint64 capacity = (stream.size() + index) / 2 - 100; // 200 bytes go to disk 3
    archive::FolderDisk drive(shelf.Drive(), capacity);
    NewDiskOnEachPrompt();

    ASSERT_EQ(backup::ToDisks(data, names, drive, report), JobResult::Done);
    shelf.Eject();

    const QString done = QString::fromUtf8("Archiwizacja danych zakończyła się pomyślnie");
    EXPECT_EQ(messages.Texts(),
              QStringList({BackupPrompt(true), BackupPrompt(false), BackupPrompt(false), done}));
    EXPECT_EQ(FilesIn(shelf.Disk(1)), QStringList({"Pit3x_2007#.001", "Pit3x_2007.001"}));
    EXPECT_EQ(FilesIn(shelf.Disk(2)), QStringList({"Pit3x_2007.002"}));
    EXPECT_EQ(FilesIn(shelf.Disk(3)), QStringList({"Pit3x_2007.003"}));
    const QByteArray volumes = ReadFile(shelf.Disk(1) + "/Pit3x_2007.001") +
                               ReadFile(shelf.Disk(2) + "/Pit3x_2007.002") +
                               ReadFile(shelf.Disk(3) + "/Pit3x_2007.003");
    EXPECT_TRUE(volumes == stream);
    EXPECT_EQ(QFileInfo(shelf.Disk(1) + "/Pit3x_2007.001").size(), capacity - index);
    EXPECT_EQ(QFileInfo(shelf.Disk(2) + "/Pit3x_2007.002").size(), capacity);
    EXPECT_EQ(FilesIn(data), QStringList({"Ulvo2007.db", "b.db", "pusty.db"}));

    messages.entries.clear();
    DiskByNumberOnEachPrompt();
    ASSERT_EQ(restore::FromDisks(restored, drive, report), JobResult::Done);
    EXPECT_EQ(messages.Texts(),
              QStringList({Insert(1), Insert(2), Insert(3),
                           QString::fromUtf8("Odtworzenie danych zakończyło się pomyślnie.")}));
    EXPECT_EQ(FilesIn(restored), QStringList({"Ulvo2007.db"})); // the store's file alone
    EXPECT_TRUE(ReadFile(restored + "/Ulvo2007.db") == store);
}

TEST_F(DiskSeries, AFullDiskIsRefusedAndAskedForAgain) {
    const QStringList names = Fill(data, {{"a.db", Pattern(1200, 1)}});
    for (int k : {1, 3}) // full disks
        Fill(Folder(QString("shelf/disk%1").arg(k)), {{"stary.bin", Pattern(kCapacity, 9)}});
    NewDiskOnEachPrompt();

    ASSERT_EQ(backup::ToDisks(data, names, disk, report), JobResult::Done);
    shelf.Eject();

    const QString full = QString::fromUtf8("Brak miejsca na dyskietce.");
    EXPECT_EQ(messages.Texts(),
              QStringList({BackupPrompt(true), full, BackupPrompt(true), BackupPrompt(false), full,
                           BackupPrompt(false),
                           QString::fromUtf8("Archiwizacja danych zakończyła się pomyślnie")}));
    EXPECT_EQ(messages.entries[1].kind, "error");
    EXPECT_EQ(FilesIn(shelf.Disk(1)), QStringList({"stary.bin"}));
    EXPECT_EQ(
        (ReadFile(shelf.Disk(2) + "/Pit3x_2007.001") + ReadFile(shelf.Disk(4) + "/Pit3x_2007.002"))
            .left(1200),
        Pattern(1200, 1));
}

TEST_F(DiskSeries, ADriveNotReadyIsAskedAboutAndNoGivesUp) {
    const QStringList names = Fill(data, {{"a.db", Pattern(100, 1)}});
    QDir(shelf.Drive()).removeRecursively(); // no disk in the drive
    messages.answers = {true, false};

    EXPECT_EQ(backup::ToDisks(data, names, disk, report), JobResult::GaveUp);

    const QString question = QString::fromUtf8("Brak gotowości stacji: ") + disk.Name() +
                             QString::fromUtf8(" - powtórzyć?");
    EXPECT_EQ(messages.Texts(), QStringList({BackupPrompt(true), question, question}));
    EXPECT_EQ(messages.entries[1].kind, "confirm");
    EXPECT_EQ(FilesIn(data), QStringList({"a.db"})); // no work files left behind
}

TEST_F(DiskSeries, GivingUpAtTheSecondDiskLeavesTheDataUntouched) {
    const QStringList names = Fill(data, {{"a.db", Pattern(1500, 1)}});
    NewDiskOnEachPrompt();
    ASSERT_EQ(backup::ToDisks(data, names, disk, report), JobResult::Done);
    shelf.Eject();
    Fill(restored, {{"a.db", "stare"}});
    messages.entries.clear();
    messages.onMessage = [this](const QString &text) {
        if (text == Insert(1))
            shelf.Insert(1);
        else
            QDir(shelf.Drive()).removeRecursively(); // disk 1 taken out, no disk 2
    };
    messages.answers = {false};

    EXPECT_EQ(restore::FromDisks(restored, disk, report), JobResult::GaveUp);

    EXPECT_EQ(messages.Texts(), QStringList({Insert(1), Insert(2),
                                             QString::fromUtf8("Brak gotowości stacji: ") +
                                                 disk.Name() + QString::fromUtf8(" powtórzyć?")}));
    EXPECT_EQ(FilesIn(restored), QStringList({"a.db"}));
    EXPECT_EQ(ReadFile(restored + "/a.db"), "stare");
}

} // namespace
