#include "tools/archive/toolmessages.h"

#include "tools/archive/toolargs.h"

#include <QCoreApplication>

void ShowInformation(const QString &text) {
    if (auto *sink = dynamic_cast<ToolMessageSink *>(&Messages()))
        sink->Information(text);
    else
        ShowWarning(text);
}

bool AskWarningQuestion(const QString &text) {
    if (auto *sink = dynamic_cast<ToolMessageSink *>(&Messages()))
        return sink->WarningQuestion(text);
    return AskConfirm(text);
}

bool ConsoleToolSink::Confirm(const QString &text) {
    texts << text;
    return false;
}

bool ConsoleToolSink::WarningQuestion(const QString &text) {
    texts << text;
    return false;
}

void ConsoleToolSink::Print(FILE *stream) const {
    for (const QString &text : texts)
        std::fprintf(stream, "%s\n", text.toUtf8().constData());
}

int RunConsoleCommand(int argc, char **argv, const std::function<int()> &command) {
    QCoreApplication app(argc, argv);
    ConsoleToolSink sink;
    ScopedMessageSink guard(&sink);
    const int code = command();
    sink.Print(code == archive::kExitDone ? stdout : stderr);
    return code;
}
