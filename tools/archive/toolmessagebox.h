#pragma once

#include "tools/archive/toolmessages.h"

// The tools' message boxes on screen. Information boxes carry the tool's
// title; a carriage return in a text breaks the line.
class ToolMessageBoxSink : public ToolMessageSink {
  public:
    explicit ToolMessageBoxSink(const QString &title) : title_(title) {}
    void Warning(const QString &text) override;
    void Error(const QString &text) override;
    bool Confirm(const QString &text) override;
    void Information(const QString &text) override;
    bool WarningQuestion(const QString &text) override;

  private:
    QString title_;
};
