#include "app/guimessages.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

namespace {
QWidget *Owner() {
    return QApplication::activeWindow();
}
} // namespace

void MessageBoxSink::Warning(const QString &text) {
    QMessageBox::warning(Owner(), "Uwaga", text);
}

void MessageBoxSink::Error(const QString &text) {
    QMessageBox::critical(Owner(), QString::fromUtf8("Błąd"), text);
}

bool MessageBoxSink::Confirm(const QString &text) {
    QMessageBox box(QMessageBox::Question, "Potwierdzenie", text,
                    QMessageBox::Yes | QMessageBox::No, Owner());
    box.button(QMessageBox::Yes)->setText("&Tak");
    box.button(QMessageBox::No)->setText("&Nie");
    return box.exec() == QMessageBox::Yes;
}
