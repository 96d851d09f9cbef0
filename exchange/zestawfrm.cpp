#include "exchange/zestawfrm.h"

#include "app/commands.h"
#include "app/dm.h"
#include "app/mainform.h"
#include "app/messages.h"
#include "exchange/zestawexport.h"
#include "exchange/zestawimport.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The buttons are off while the work runs and back on however it ends.
class Disabled {
  public:
    Disabled(std::initializer_list<QWidget *> widgets, bool &busy)
        : widgets_(widgets), busy_(busy) {
        busy_ = true;
        for (QWidget *w : widgets_)
            w->setEnabled(false);
    }
    ~Disabled() {
        for (QWidget *w : widgets_)
            w->setEnabled(true);
        busy_ = false;
    }

  private:
    std::vector<QWidget *> widgets_;
    bool &busy_;
};

QHBoxLayout *FileRow(QLineEdit *edit, QToolButton *browse) {
    browse->setText("...");
    auto *row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(browse);
    return row;
}

void RefreshRegister(QWidget *parent) {
    if (auto *main = qobject_cast<TMainForm *>(parent)) {
        main->ReloadRegister(main->CurrentId());
        main->RefreshRegisterButtons();
        main->RefreshFormActions();
    }
}

} // namespace

TZapiszDoIni::TZapiszDoIni(TDM &dm, int checkedId, QWidget *parent)
    : QDialog(parent), Lista(new QListWidget), EdPlik(new QLineEdit), PlikBtn(new QToolButton),
      EksportujBtn(new QPushButton("&Eksportuj zaznaczone zestawy")),
      ZaznaczBtn(new QPushButton("Zaznacz wszystkie")),
      OdznaczBtn(new QPushButton(QString::fromUtf8("Usuń zaznaczenie wszystkich"))),
      ZamknijBtn(new QPushButton("&Zamknij")), Status(new QLabel), dm_(dm) {
    setWindowTitle(QString::fromUtf8("Eksport wybranych zestawów"));
    auto *listLabel = new QLabel("Zestawy do eksportu");
    auto *fileLabel = new QLabel(QString::fromUtf8(
        "&Nazwa pliku, w którym zostaną zapisane zestawy zaznaczonych formularzy"));
    fileLabel->setBuddy(EdPlik);
    Status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    connect(PlikBtn, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getSaveFileName(this, QString::fromUtf8("Zapisz jako"),
                                                       EdPlik->text(), "Zestawy (*.ini);;*.*",
                                                       nullptr, QFileDialog::DontConfirmOverwrite);
        if (!f.isEmpty())
            EdPlik->setText(QDir::toNativeSeparators(f));
    });
    connect(EksportujBtn, &QPushButton::clicked, this, &TZapiszDoIni::EksportujBtnClick);
    connect(ZaznaczBtn, &QPushButton::clicked, this, &TZapiszDoIni::ZaznaczBtnClick);
    connect(OdznaczBtn, &QPushButton::clicked, this, &TZapiszDoIni::OdznaczBtnClick);
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Lista, &QListWidget::itemChanged, this, &TZapiszDoIni::RefreshStatus);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {EksportujBtn, ZaznaczBtn, OdznaczBtn})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(Lista);
    layout->addWidget(fileLabel);
    layout->addLayout(FileRow(EdPlik, PlikBtn));
    layout->addLayout(buttons);
    layout->addWidget(Status);
    Fill(checkedId);
    RefreshStatus();
    resize(620, 480);
}

void TZapiszDoIni::Fill(int checkedId) {
    const QSignalBlocker quiet(Lista);
    QSqlQuery q(dm_.Db());
    q.setForwardOnly(true);
    if (!dm_.Exec(q, "SELECT PodatId, Nazwisko, Imie, Glowny FROM Podatnik "
                     "ORDER BY Nazwisko, Imie, PodatId"))
        return;
    while (q.next()) {
        auto *item = new QListWidgetItem(q.value(1).toString() + " " + q.value(2).toString() + " " +
                                             q.value(3).toString(),
                                         Lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, q.value(0).toInt());
        item->setCheckState(q.value(0).toInt() == checkedId ? Qt::Checked : Qt::Unchecked);
    }
}

QList<int> TZapiszDoIni::CheckedIds() const {
    QList<int> ids;
    for (int i = 0; i < Lista->count(); ++i)
        if (Lista->item(i)->checkState() == Qt::Checked)
            ids << Lista->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

void TZapiszDoIni::RefreshStatus() {
    Status->setText(" Zaznaczono: " + QString::number(CheckedIds().size()));
}

void TZapiszDoIni::CheckAll(bool checked) {
    {
        const QSignalBlocker quiet(Lista);
        for (int i = 0; i < Lista->count(); ++i)
            Lista->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    RefreshStatus();
}

void TZapiszDoIni::ZaznaczBtnClick() {
    CheckAll(true);
}

void TZapiszDoIni::OdznaczBtnClick() {
    CheckAll(false);
}

void TZapiszDoIni::EksportujBtnClick() {
    const QList<int> ids = CheckedIds();
    if (ids.isEmpty()) {
        ShowWarning(QString::fromUtf8("Nie zaznaczono żadnego zestawu."));
        return;
    }
    QString path = QDir::fromNativeSeparators(EdPlik->text().trimmed());
    if (path.isEmpty()) {
        ShowWarning(QString::fromUtf8("Nie podano nazwy pliku."));
        EdPlik->setFocus();
        return;
    }
    // a name typed without an extension is a data-set file
    if (const QString name = QFileInfo(path).fileName(); !name.isEmpty() && !name.contains('.')) {
        path += ".ini";
        EdPlik->setText(QDir::toNativeSeparators(path));
    }
    if (QFileInfo::exists(path) &&
        !AskConfirm("Plik " + path +
                    QString::fromUtf8(" już istnieje.\nZastąpić istniejący plik?")))
        return;
    bool busy = false;
    const Disabled off({EksportujBtn, ZaznaczBtn, OdznaczBtn, ZamknijBtn}, busy);
    TZestawExport e(dm_);
    for (int id : ids)
        e.Add(id);
    if (!e.Save(path)) {
        Status->setText(QString::fromUtf8(" Wystąpił błąd podczas zapisu."));
        ShowError(e.Error());
        return;
    }
    Status->setText(QString::fromUtf8("Dane zostały zapisane (zestawów: %1)").arg(e.Count()));
    if (const QString warning = ExportWarning(e); !warning.isEmpty())
        ShowWarning(warning);
}

TWczytajZIniFrm::TWczytajZIniFrm(TDM &dm, QWidget *parent)
    : QDialog(parent), EdPlik(new QLineEdit), PlikBtn(new QToolButton),
      WczytajBtn(new QPushButton("&Wczytaj")), ZamknijBtn(new QPushButton("&Zamknij")), dm_(dm) {
    setWindowTitle(QString::fromUtf8("Import zestawu formularzy"));
    auto *label = new QLabel("&Nazwa pliku do wczytania");
    label->setBuddy(EdPlik);
    connect(PlikBtn, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, QString::fromUtf8("Przeglądanie"),
                                                       EdPlik->text(), "Zestawy (*.ini);;*.*");
        if (!f.isEmpty())
            EdPlik->setText(QDir::toNativeSeparators(f));
    });
    connect(WczytajBtn, &QPushButton::clicked, this, &TWczytajZIniFrm::WczytajBtnClick);
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(WczytajBtn);
    buttons->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(FileRow(EdPlik, PlikBtn));
    layout->addStretch();
    layout->addLayout(buttons);
    resize(520, 130);
}

void TWczytajZIniFrm::WczytajBtnClick() {
    TZestawImport import(dm_);
    TZestawImport::Status status;
    {
        const Disabled off({WczytajBtn, ZamknijBtn, PlikBtn}, busy_);
        status = import.Run(QDir::fromNativeSeparators(EdPlik->text().trimmed()));
    }
    imported_ += import.Imported();
    if (status == TZestawImport::Status::Missing || status == TZestawImport::Status::Unreadable) {
        ShowWarning(import.Error());
        return;
    }
    QString text = import.Report();
    if (!import.Warnings().isEmpty()) {
        constexpr int kShown = 20;
        text +=
            QString::fromUtf8("\n\nOstrzeżenia:\n") + import.Warnings().mid(0, kShown).join("\n");
        if (import.Warnings().size() > kShown)
            text += QString::fromUtf8("\n… i jeszcze %1").arg(import.Warnings().size() - kShown);
    }
    if (status == TZestawImport::Status::Failed)
        ShowError(import.Error() + "\n\n" + text);
    else
        ShowWarning(text);
}

void TWczytajZIniFrm::closeEvent(QCloseEvent *event) {
    if (busy_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TWczytajZIniFrm::reject() {
    if (!busy_)
        QDialog::reject();
}

void RegisterZestawWindows(TDM &dm) {
    TDM *d = &dm;
    commands::Register("ExportSets", [d](const CommandContext &c) {
        TZapiszDoIni(*d, c.podatId, c.parent).exec();
    });
    commands::Register("ImportSet", [d](const CommandContext &c) {
        TWczytajZIniFrm(*d, c.parent).exec();
        RefreshRegister(c.parent);
    });
}
