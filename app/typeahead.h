#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QLineEdit;

// Completes a text box from a list while the user types: the rest of the
// first entry that begins with the text is put after it (what was typed keeps
// its letter case), the caret stays where it was and the completed tail is
// selected, so typing on replaces it. Deleting never completes. A single
// typed character is searched upper-cased and takes the entry as it is.
class TypeAhead : public QObject {
    Q_OBJECT
  public:
    using Source = std::function<QStringList()>;
    TypeAhead(QLineEdit *box, Source source, Qt::CaseSensitivity sensitivity);
    void Reload(); // reads the source again

  private:
    void Changed(const QString &text);
    QLineEdit *box_;
    Source source_;
    QStringList entries_;
    Qt::CaseSensitivity sensitivity_;
    int lastCaret_ = 0;
};
