#pragma once

#include "app/messages.h"

// The message boxes of the program's windows.
class MessageBoxSink : public MessageSink {
  public:
    void Warning(const QString &text) override;
    void Error(const QString &text) override;
    bool Confirm(const QString &text) override;
};
