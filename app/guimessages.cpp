#include "app/guimessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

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
