#include "tools/restore/odtwform.h"

#include "tools/archive/toolmessages.h"
#include "tools/restore/restore.h"

namespace {

TToolTexts Texts() {
    return {QString::fromUtf8("Odtwarzanie danych z kopii - ULVO-36,37/2007"),
            QString::fromUtf8("Folder docelowy"),
            QString::fromUtf8("Odtwórz z kopii"),
            QString::fromUtf8("na dyskietce"),
            QString::fromUtf8("innej lokalizacji"),
            QString::fromUtf8("Folder źródłowy"),
            QString::fromUtf8("Odtworz\nOdtwarzanie danych programu ULVO-36,37/2007 z kopii "
                              "na dyskietkach lub w wybranym folderze.")};
}

} // namespace

TOdtwForm::TOdtwForm(const QString &dataFolder, std::vector<std::unique_ptr<archive::Drive>> drives,
                     QWidget *parent)
    : TToolForm(Texts(), dataFolder, std::move(drives), parent) {}

void TOdtwForm::Run() {
    if (!AskWarningQuestion(QString::fromUtf8("Uwaga! Odtworzenie danych spowoduje zastąpienie "
                                              "bieżących danych\rdanymi z archiwum. "
                                              "Kontynuować?")))
        return;
    if (FolderChosen()) {
        restore::FromFolder(DataFolder(), FolderText(), *this);
        return;
    }
    if (const archive::Drive *drive = ChosenDrive())
        restore::FromDisks(DataFolder(), *drive, *this);
}
