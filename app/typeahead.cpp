#include "app/typeahead.h"

#include <QLineEdit>

TypeAhead::TypeAhead(QLineEdit *box, Source source, Qt::CaseSensitivity sensitivity)
    : QObject(box), box_(box), source_(std::move(source)), sensitivity_(sensitivity) {
    Reload();
    connect(box_, &QLineEdit::textEdited, this, &TypeAhead::Changed);
}

void TypeAhead::Reload() {
    entries_ = source_ ? source_() : QStringList();
}

void TypeAhead::Changed(const QString &text) {
    const int caret = box_->cursorPosition();
    const QString search = text.size() == 1 ? text.toUpper() : text;
    if (caret > lastCaret_ && text.size() >= caret && !text.isEmpty()) {
        for (const QString &entry : entries_) {
            if (!entry.startsWith(search, sensitivity_))
                continue;
            if (entry.size() > text.size()) {
                // what was typed stays as typed; the entry gives the rest, in
                // its own letter case (a single letter takes the entry's)
                const QString completed = text.size() == 1 ? entry : text + entry.mid(text.size());
                box_->setText(completed);
                box_->setSelection(int(completed.size()), caret - int(completed.size()));
            }
            break;
        }
    }
    lastCaret_ = caret;
}
