#include "exchange/ipsfrm.h"

#include "app/messages.h"
#include "exchange/frozenview.h"
#include "exchange/ips.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TIPSFrm::TIPSFrm(TDM &dm, const QString &winIni, QWidget *parent, QWidget *registerView)
    : QDialog(parent), EdFolder(new QLineEdit), FolderBtn(new QToolButton),
      UtworzBtn(new QPushButton(QString::fromUtf8("&Utwórz listę podatników"))),
      ImportujBtn(new QPushButton("&Importuj zaznaczonych podatników")),
      ZaznaczBtn(new QPushButton("Zaznacz wszystkich podatników")),
      OdznaczBtn(new QPushButton(QString::fromUtf8("Usuń zaznaczenie wszystkich podatników"))),
      ZamknijBtn(new QPushButton("&Zamknij")), Lista(new QListWidget), Status(new QLabel), dm_(dm),
      registerView_(registerView) {
    setWindowTitle(QString::fromUtf8("Wczytanie danych podatników z programu Biuro IPS"));
    EdFolder->setText(ips::FolderFromWinIni(winIni));
    FolderBtn->setText("...");
    auto *label = new QLabel("&Folder programu Biuro IPS");
    label->setBuddy(EdFolder);
    Status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (QPushButton *b : {ImportujBtn, ZaznaczBtn, OdznaczBtn})
        b->setEnabled(false);
    connect(FolderBtn, &QToolButton::clicked, this, &TIPSFrm::ChooseFolder);
    connect(UtworzBtn, &QPushButton::clicked, this, &TIPSFrm::UtworzBtnClick);
    connect(ImportujBtn, &QPushButton::clicked, this, &TIPSFrm::ImportujBtnClick);
    connect(ZaznaczBtn, &QPushButton::clicked, this, &TIPSFrm::ZaznaczBtnClick);
    connect(OdznaczBtn, &QPushButton::clicked, this, &TIPSFrm::OdznaczBtnClick);
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Lista, &QListWidget::itemChanged, this, &TIPSFrm::RefreshStatus);

    auto *folder = new QHBoxLayout;
    folder->addWidget(EdFolder);
    folder->addWidget(FolderBtn);
    auto *buttons = new QGridLayout;
    buttons->addWidget(ImportujBtn, 0, 0);
    buttons->addWidget(ZaznaczBtn, 0, 1);
    buttons->addWidget(OdznaczBtn, 1, 1);
    buttons->addWidget(ZamknijBtn, 2, 1, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(folder);
    layout->addWidget(UtworzBtn, 0, Qt::AlignLeft);
    layout->addWidget(Lista);
    layout->addLayout(buttons);
    layout->addWidget(Status);
    RefreshStatus();
    resize(560, 520);
}

void TIPSFrm::ChooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, QString::fromUtf8("Folder programu Biuro IPS"), EdFolder->text());
    if (!folder.isEmpty())
        EdFolder->setText(QDir::toNativeSeparators(folder));
}

void TIPSFrm::UtworzBtnClick() {
    const QString folder = EdFolder->text().trimmed();
    if (folder.isEmpty()) {
        ShowWarning(QString::fromUtf8("Folder programu Biuro IPS nie podany."));
        return;
    }
    Lista->clear();
    const ips::TScan scan = ips::ScanFolder(folder);
    {
        const QSignalBlocker quiet(Lista);
        for (const ips::TEntry &e : scan.entries) {
            auto *item = new QListWidgetItem(e.text, Lista);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            item->setData(Qt::UserRole, e.path);
        }
    }
    if (!scan.unreadable.isEmpty())
        ShowWarning(QString::fromUtf8("Pominięto pliki, które nie zawierają danych podatnika "
                                      "(pliku INI w kodzie Windows-1250 z sekcją "
                                      "[wariant-1]):\n") +
                    scan.unreadable.join("\n"));
    if (scan.entries.empty())
        ShowWarning(QString::fromUtf8(
            "Podany folder nie istnieje lub nie zawiera informacji o podatnikach."));
    for (QPushButton *b : {ImportujBtn, ZaznaczBtn, OdznaczBtn})
        b->setEnabled(Lista->count() > 0);
    RefreshStatus();
}

QStringList TIPSFrm::CheckedFiles() const {
    QStringList files;
    for (int i = 0; i < Lista->count(); ++i)
        if (Lista->item(i)->checkState() == Qt::Checked)
            files << Lista->item(i)->data(Qt::UserRole).toString();
    return files;
}

void TIPSFrm::ImportujBtnClick() {
    const QStringList files = CheckedFiles();
    if (files.isEmpty()) {
        ShowWarning(QString::fromUtf8("Nie zaznaczono żadnego podatnika."));
        return;
    }
    ips::TImportIps import(dm_);
    bool ok = true;
    {
        const TFrozenView frozen(registerView_);
        ok = import.Begin();
        for (qsizetype i = 0; ok && i < files.size(); ++i)
            ok = import.Import(files[i]) != ips::TImportIps::Result::Failed;
        ok = import.Finish() && ok; // what was imported before a failure stays
    }
    imported_ += import.Count();
    if (!ok)
        ShowError(import.Error());
}

void TIPSFrm::CheckAll(Qt::CheckState state) {
    {
        const QSignalBlocker quiet(Lista);
        for (int i = 0; i < Lista->count(); ++i)
            Lista->item(i)->setCheckState(state);
    }
    RefreshStatus();
}

void TIPSFrm::ZaznaczBtnClick() {
    CheckAll(Qt::Checked);
}

void TIPSFrm::OdznaczBtnClick() {
    CheckAll(Qt::Unchecked);
}

void TIPSFrm::RefreshStatus() {
    Status->setText(" Zaznaczono: " + QString::number(CheckedFiles().size()));
}
