#include "app/messages.h"

#include <cstdio>

namespace {

StderrMessageSink &StderrSink() {
    static StderrMessageSink sink;
    return sink;
}

// Per thread: a worker's messages never reach the windows' message boxes.
MessageSink *&Current() {
    thread_local MessageSink *current = &StderrSink();
    return current;
}

void Print(const char *caption, const QString &text) {
    std::fprintf(stderr, "%s: %s\n", caption, text.toUtf8().constData());
}

} // namespace

void StderrMessageSink::Warning(const QString &text) {
    Print("Uwaga", text);
}
void StderrMessageSink::Error(const QString &text) {
    Print("Błąd", text);
}
bool StderrMessageSink::Confirm(const QString &text) {
    Print("Potwierdzenie", text);
    return false;
}

bool RecordingMessageSink::Confirm(const QString &text) {
    entries.push_back({"confirm", text});
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList RecordingMessageSink::Texts() const {
    QStringList out;
    for (const Entry &e : entries)
        out << e.text;
    return out;
}

MessageSink &Messages() {
    return *Current();
}

void InstallMessageSink(MessageSink *sink) {
    Current() = sink ? sink : &StderrSink();
}

ScopedMessageSink::ScopedMessageSink(MessageSink *sink) : previous_(Current()) {
    InstallMessageSink(sink);
}
ScopedMessageSink::~ScopedMessageSink() {
    Current() = previous_;
}

void ShowWarning(const QString &text) {
    Messages().Warning(text);
}
void ShowError(const QString &text) {
    Messages().Error(text);
}
bool AskConfirm(const QString &text) {
    return Messages().Confirm(text);
}
