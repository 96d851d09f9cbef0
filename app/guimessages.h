#pragma once

#include "app/messages.h"

// The message boxes of the program's windows.
class MessageBoxSink : public MessageSink {
  public:
    void Warning(const QString &text) override;
    void Error(const QString &text) override;
    bool Confirm(const QString &text) override;
};

class QDialog;
class QWidget;

// An information box ("Informacja") whose text is followed by a path, shown
// whole on a line of its own however long it is. It deletes itself on closing.
QDialog *PathInformationBox(const QString &text, const QString &path, QWidget *owner);
