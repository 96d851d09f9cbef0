#include "app/guimessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace {
QWidget *Owner() {
    return QApplication::activeWindow();
}

// The messages break their lines with CR, CR LF or LF CR; a message box
// breaks lines at LF only.
QString Lines(QString text) {
    text.replace("\r\n", "\n").replace("\n\r", "\n").replace('\r', '\n');
    return text;
}
} // namespace

void MessageBoxSink::Warning(const QString &text) {
    QMessageBox::warning(Owner(), "Uwaga", Lines(text));
}

void MessageBoxSink::Error(const QString &text) {
    QMessageBox::critical(Owner(), QString::fromUtf8("Błąd"), Lines(text));
}

bool MessageBoxSink::Confirm(const QString &text) {
    QMessageBox box(QMessageBox::Question, "Potwierdzenie", Lines(text),
                    QMessageBox::Yes | QMessageBox::No, Owner());
    box.button(QMessageBox::Yes)->setText("&Tak");
    box.button(QMessageBox::No)->setText("&Nie");
    return box.exec() == QMessageBox::Yes;
}

QDialog *PathInformationBox(const QString &text, const QString &path, QWidget *owner) {
    auto *box = new QDialog(owner);
    box->setWindowTitle("Informacja");
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto *icon = new QLabel;
    const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    icon->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size));
    // the path in a read-only field: whole on its line, and it can be copied
    auto *field = new QLineEdit(path);
    field->setObjectName("Sciezka");
    field->setReadOnly(true);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(path) + 16);
    auto *ok = new QPushButton("OK");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
    auto *grid = new QGridLayout(box);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(text), 0, 1);
    grid->addWidget(field, 1, 1);
    grid->addWidget(ok, 2, 1, Qt::AlignHCenter);
    ok->setFocus();
    return box;
}
