#include "tools/backup/backupfrm.h"

#include "tools/backup/backup.h"

namespace {

TToolTexts Texts() {
    return {QString::fromUtf8("Archiwizacja danych - ULVO-36,37/2007"),
            QString::fromUtf8("Folder źródłowy"),
            QString::fromUtf8("Archiwizacja"),
            QString::fromUtf8("na &dyskietki"),
            QString::fromUtf8("do &wybranego foldera"),
            QString::fromUtf8("&Folder docelowy"),
            QString::fromUtf8("Zabezpiecz\nArchiwizacja danych programu ULVO-36,37/2007 "
                              "na dyskietki lub do wybranego foldera.")};
}

} // namespace

TBackupFrm::TBackupFrm(const QString &dataFolder, const QStringList &files,
                       std::vector<std::unique_ptr<archive::Drive>> drives, QWidget *parent)
    : TToolForm(Texts(), dataFolder, std::move(drives), parent), files_(files) {}

void TBackupFrm::Run() {
    if (FolderChosen()) {
        backup::ToFolder(DataFolder(), files_, FolderText(), *this);
        return;
    }
    if (const archive::Drive *drive = ChosenDrive())
        backup::ToDisks(DataFolder(), files_, *drive, *this);
}
