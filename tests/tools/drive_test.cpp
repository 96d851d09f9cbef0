#include "tests/tools/tool_fixture.h"
#include "tools/archive/drive.h"
#include "tools/archive/removable.h"

#include <QFile>

namespace {

using archive::DriveState;

using FolderDiskTest = ToolTest;

TEST_F(FolderDiskTest, FreeSpaceIsTheCapacityLessItsFiles) {
    const QString root = Folder("dysk");
    archive::FolderDisk disk(root, 1000);
    EXPECT_EQ(disk.FreeSpace(), 1000);
    Fill(root, {{"a", Pattern(300, 1)}});
    Fill(Folder("dysk/sub"), {{"b", Pattern(200, 2)}});
    EXPECT_EQ(disk.FreeSpace(), 500);
    Fill(root, {{"c", Pattern(900, 3)}});
    EXPECT_EQ(disk.FreeSpace(), 0);
}

TEST_F(FolderDiskTest, IsReadyWhileItsFolderExists) {
    const QString root = dir.filePath("dysk");
    archive::FolderDisk disk(root, 1000);
    EXPECT_EQ(disk.State(), DriveState::NotReady);
    WriteFile(root, "plik, nie folder");
    EXPECT_EQ(disk.State(), DriveState::Unusable);
    QFile::remove(root);
    Folder("dysk");
    EXPECT_EQ(disk.State(), DriveState::Ready);
    EXPECT_EQ(disk.Name(), QDir::toNativeSeparators(root));
}

TEST_F(FolderDiskTest, WaitingForADriveAsksUntilItIsReadyOrTheAnswerIsNo) {
    const QString root = dir.filePath("dysk");
    archive::FolderDisk disk(root, 1000);
    const archive::ReadinessQuestions questions{"nie gotowa %1?", "zepsuta %1?"};
    const QString notReady = "nie gotowa " + disk.Name() + "?";

    messages.answers = {true, true, false};
    EXPECT_FALSE(archive::WaitUntilReady(disk, questions));
    EXPECT_EQ(messages.Texts(), QStringList({notReady, notReady, notReady}));

    messages.entries.clear();
    messages.onMessage = [&](const QString &) { Folder("dysk"); }; // the disk goes in
    EXPECT_TRUE(archive::WaitUntilReady(disk, questions));
    EXPECT_EQ(messages.Texts(), QStringList({notReady}));

    messages.entries.clear();
    EXPECT_TRUE(archive::WaitUntilReady(disk, questions));
    EXPECT_TRUE(messages.entries.empty());

    messages.onMessage = nullptr;
    QDir(root).removeRecursively();
    WriteFile(root, "plik, nie folder");
    messages.answers = {false};
    EXPECT_FALSE(archive::WaitUntilReady(disk, questions));
    EXPECT_EQ(messages.Texts(), QStringList({"zepsuta " + disk.Name() + "?"}));
}

// A sysfs tree as the kernel lays it out: /sys/class/block/<name> links into
// the device tree, where a partition sits inside its disk.
class RemovableVolumes : public ToolTest {
  protected:
    void Disk(const QString &disk, bool removable, const QStringList &partitions) {
        const QString path = Folder("devices/" + disk);
        WriteFile(path + "/removable", removable ? "1\n" : "0\n");
        QFile::link(path, Folder("class") + "/" + disk);
        for (const QString &p : partitions) {
            WriteFile(Folder("devices/" + disk + "/" + p) + "/partition", "1\n");
            QFile::link(path + "/" + p, dir.filePath("class/" + p));
        }
    }
};

TEST_F(RemovableVolumes, AreFlaggedByTheirDiskOrMountedAsMedia) {
    Disk("sda", false, {"sda1", "sda2"});
    Disk("sdb", true, {"sdb1"});
    Disk("fd0", true, {});
    const QString sysfs = dir.filePath("class");
    const std::tuple<const char *, const char *, bool> cases[] = {
        {"/dev/sda1", "/", false},
        {"/dev/sda2", "/home", false},
        {"/dev/sdb1", "/mnt/pendrive", true},
        {"/dev/fd0", "/mnt/floppy", true},
        {"/dev/sdc1", "/media/jan/KINGSTON", true},
        {"/dev/sdc1", "/run/media/jan/KINGSTON", true},
        {"/dev/sdc1", "/mnt/x", false},
        {"tmpfs", "/tmp", false},
    };
    for (const auto &[device, root, removable] : cases)
        EXPECT_EQ(archive::IsRemovableVolume(device, root, sysfs), removable) << device << root;
}

} // namespace
