#pragma once

#include "app/messages.h"

#include <QStringList>
#include <cstdio>
#include <functional>

// The tools' message boxes: the data module's three, and two more of their
// own, a plain information box (most of the tools' messages) and the restore
// tool's warning-styled question.
class ToolMessageSink : public MessageSink {
  public:
    virtual void Information(const QString &text) = 0;
    virtual bool WarningQuestion(const QString &text) = 0; // caption "Uwaga", Yes/No
};

// Through the sink in use; a sink that is not a tool sink shows an
// information as a warning and asks the warning question as a confirmation.
void ShowInformation(const QString &text);
bool AskWarningQuestion(const QString &text);

// The tools run from the command line: every text is kept, in order, for the
// caller to print; questions are answered No.
class ConsoleToolSink : public ToolMessageSink {
  public:
    void Warning(const QString &text) override { texts << text; }
    void Error(const QString &text) override { texts << text; }
    bool Confirm(const QString &text) override;
    void Information(const QString &text) override { texts << text; }
    bool WarningQuestion(const QString &text) override;
    void Print(FILE *stream) const;

    QStringList texts;
};

// Runs a tool's command without windows: its messages are printed when it
// ends, to standard output when it succeeded and to standard error otherwise.
int RunConsoleCommand(int argc, char **argv, const std::function<int()> &command);
