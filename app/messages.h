#pragma once

#include <QString>
#include <QStringList>
#include <deque>

// The three message boxes that the data module and the models raise. The GUI
// installs a message-box implementation, the headless commands one that
// writes to stderr, tests a recorder.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void Warning(const QString &text) = 0; // caption "Uwaga"
    virtual void Error(const QString &text) = 0;   // caption "Błąd"
    virtual bool Confirm(const QString &text) = 0; // caption "Potwierdzenie", Yes/No
};

// Writes every message to stderr; confirmations are answered No.
class StderrMessageSink : public MessageSink {
  public:
    void Warning(const QString &text) override;
    void Error(const QString &text) override;
    bool Confirm(const QString &text) override;
};

// Keeps every text in order and answers confirmations from a script (Yes when
// the script is empty).
class RecordingMessageSink : public MessageSink {
  public:
    struct Entry {
        QString kind; // "warning", "error", "confirm"
        QString text;
    };
    std::vector<Entry> entries;
    std::deque<bool> answers;

    void Warning(const QString &text) override { entries.push_back({"warning", text}); }
    void Error(const QString &text) override { entries.push_back({"error", text}); }
    bool Confirm(const QString &text) override;
    QStringList Texts() const;
    void Clear() { entries.clear(); }
};

// The sink in use; the previous one comes back when the returned guard dies.
MessageSink &Messages();
class ScopedMessageSink {
  public:
    explicit ScopedMessageSink(MessageSink *sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink &) = delete;
    ScopedMessageSink &operator=(const ScopedMessageSink &) = delete;

  private:
    MessageSink *previous_;
};
void InstallMessageSink(MessageSink *sink); // not owned; nullptr restores stderr

void ShowWarning(const QString &text);
void ShowError(const QString &text);
bool AskConfirm(const QString &text);
