#include "print/office/officedialog.h"

#include "app/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char *kFolderKey = "Zeznania/FolderPdf";

QSettings Stored() {
    return QSettings("Vostrel", "Ulvo 2007");
}

QWidget *FolderRow(QLineEdit *edit, QWidget *dialog) {
    auto *browse = new QToolButton;
    browse->setText("...");
    QObject::connect(browse, &QToolButton::clicked, dialog, [edit, dialog] {
        const QString f = QFileDialog::getExistingDirectory(
            dialog, QString::fromUtf8("Folder plików PDF"), edit->text());
        if (!f.isEmpty())
            edit->setText(QDir::toNativeSeparators(f));
    });
    auto *label = new QLabel(QString::fromUtf8("&Folder plików PDF"));
    label->setBuddy(edit);
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(browse);
    layout->addLayout(row);
    return box;
}

} // namespace

TOfficeOutputDlg::TOfficeOutputDlg(Target target, int chosen, int all, QWidget *parent)
    : QDialog(parent),
      chosen_(new QRadioButton(QString::fromUtf8("&Wybrani w rejestrze (%1)").arg(chosen))),
      all_(new QRadioButton(QString::fromUtf8("W&szyscy podatnicy (%1)").arg(all))) {
    const bool pdf = target == Target::Pdf;
    setWindowTitle(pdf ? QString::fromUtf8("Zeznania do plików PDF")
                       : QString::fromUtf8("Wydruk zeznań na drukarce"));
    auto *who = new QGroupBox(QString::fromUtf8("Zeznania z załącznikami"));
    chosen_->setObjectName("Wybrani");
    all_->setObjectName("Wszyscy");
    auto *whoLayout = new QVBoxLayout(who);
    whoLayout->addWidget(chosen_);
    whoLayout->addWidget(all_);
    chosen_->setEnabled(chosen > 1);
    (chosen > 1 ? chosen_ : all_)->setChecked(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(who);
    if (pdf) {
        folder_ = new QLineEdit(QDir::toNativeSeparators(RememberedFolder()));
        folder_->setObjectName("FolderPdf");
        layout->addWidget(FolderRow(folder_, this));
    }
    auto *ok = new QPushButton(pdf ? QString::fromUtf8("&Zapisz") : QString::fromUtf8("&Drukuj"));
    ok->setDefault(true);
    auto *cancel = new QPushButton("&Anuluj");
    connect(ok, &QPushButton::clicked, this, &TOfficeOutputDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

bool TOfficeOutputDlg::ChosenOnly() const {
    return chosen_->isChecked();
}

QString TOfficeOutputDlg::Folder() const {
    return folder_ ? QDir::fromNativeSeparators(folder_->text().trimmed()) : QString();
}

QString TOfficeOutputDlg::RememberedFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Stored().value(kFolderKey, documents).toString();
}

void TOfficeOutputDlg::accept() {
    if (folder_) {
        if (Folder().isEmpty()) {
            ShowWarning(QString::fromUtf8("Wybierz folder plików PDF."));
            folder_->setFocus();
            return;
        }
        Stored().setValue(kFolderKey, Folder());
    }
    QDialog::accept();
}
