#include "app/guimessages.h"

#include <QApplication>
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
    return QMessageBox::question(Owner(), "Potwierdzenie", text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
