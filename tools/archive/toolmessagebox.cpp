#include "tools/archive/toolmessagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget *Owner() {
    return QApplication::activeWindow();
}

QString Shown(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

bool Ask(QMessageBox::Icon icon, const QString &caption, const QString &text,
         QMessageBox::StandardButton byDefault) {
    QMessageBox box(icon, caption, Shown(text), QMessageBox::Yes | QMessageBox::No, Owner());
    box.button(QMessageBox::Yes)->setText("&Tak");
    box.button(QMessageBox::No)->setText("&Nie");
    box.setDefaultButton(byDefault);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void ToolMessageBoxSink::Warning(const QString &text) {
    QMessageBox::warning(Owner(), "Uwaga", Shown(text));
}

void ToolMessageBoxSink::Error(const QString &text) {
    QMessageBox::critical(Owner(), QString::fromUtf8("Błąd"), Shown(text));
}

bool ToolMessageBoxSink::Confirm(const QString &text) {
    return Ask(QMessageBox::Question, "Potwierdzenie", text, QMessageBox::Yes);
}

void ToolMessageBoxSink::Information(const QString &text) {
    QMessageBox::information(Owner(), title_, Shown(text));
}

bool ToolMessageBoxSink::WarningQuestion(const QString &text) {
    // replacing the data is never the default
    return Ask(QMessageBox::Critical, "Uwaga", text, QMessageBox::No);
}
