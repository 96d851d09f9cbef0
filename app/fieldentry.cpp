#include "app/fieldentry.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>

namespace {

const char *const kOpened = "ulvoOpened";

bool IsInput(const QWidget *w) {
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return !t->isReadOnly();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
           qobject_cast<const QRadioButton *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

bool InToolBar(const QWidget *w) {
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<const QToolBar *>(p))
            return true;
    return false;
}

// The first input that Tab reaches from the window's beginning.
QWidget *FirstInput(QWidget *window) {
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (IsInput(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !InToolBar(w))
            return w;
    return nullptr;
}

// Qt's own dialogs (messages, files, printing) place their focus themselves.
bool IsOwnWindow(const QWidget *w) {
    const QMetaObject *m = w->metaObject();
    return m == &QDialog::staticMetaObject || !QByteArray(m->className()).startsWith('Q');
}

void FocusFirstInput(QWidget *window) {
    if (window->property(kOpened).toBool())
        return;
    window->setProperty(kOpened, true);
    if (!IsOwnWindow(window))
        return;
    if (window->focusWidget())
        return; // the window has chosen its focus itself
    if (QWidget *first = FirstInput(window))
        first->setFocus(Qt::OtherFocusReason);
}

QLineEdit *MaskedBox(QObject *o) {
    auto *box = qobject_cast<QLineEdit *>(o);
    return box && !box->inputMask().isEmpty() && !box->isReadOnly() ? box : nullptr;
}

void ToFirstEmptyPlace(QLineEdit *box, bool onlyWhenPast) {
    const int first = FirstEmptyPlace(*box);
    if (first < 0 || (onlyWhenPast && box->cursorPosition() <= first))
        return;
    box->setCursorPosition(first);
}

class TFieldEntry : public QObject {
  public:
    explicit TFieldEntry(QApplication &app) : QObject(&app) {
        connect(&app, &QApplication::focusChanged, this, &TFieldEntry::FocusChanged);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (auto *w = qobject_cast<QDialog *>(watched); w && w->isWindow())
                FocusFirstInput(w);
            break;
        case QEvent::FocusIn:
            if (QLineEdit *box = MaskedBox(watched)) {
                entered_ = box;
                reason_ = static_cast<QFocusEvent *>(event)->reason();
            }
            break;
        case QEvent::MouseButtonRelease:
            // the press has put the cursor where the click was: past the
            // typed digits it goes back to the first empty place
            if (QLineEdit *box = MaskedBox(watched);
                box && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
                !box->hasSelectedText())
                ToFirstEmptyPlace(box, true);
            break;
        default:
            break;
        }
        return false;
    }

  private:
    // Runs once the box has taken the focus in its own way.
    void FocusChanged(QWidget *, QWidget *now) {
        if (!now || now != entered_)
            return;
        switch (reason_) {
        case Qt::MouseFocusReason: // the click's release places the cursor
        case Qt::PopupFocusReason:
            break;
        case Qt::ActiveWindowFocusReason: // back in the window: where it was, unless past
            ToFirstEmptyPlace(entered_, true);
            break;
        default:
            ToFirstEmptyPlace(entered_, false);
        }
    }

    QPointer<QLineEdit> entered_;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

class TEnterStays : public QObject {
  public:
    TEnterStays(QDialog *dialog, std::function<void()> onEnter)
        : QObject(dialog), onEnter_(std::move(onEnter)) {}
    // Enter reaches the window only when the focused control has not used it.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        event->accept();
        if (onEnter_)
            onEnter_();
        return true;
    }

  private:
    std::function<void()> onEnter_;
};

// Input characters of a mask (QLineEdit::inputMask); the others are literals.
bool IsMaskInput(QChar c) {
    return QStringLiteral("AaNnXx90Dd#HhBb").contains(c);
}

} // namespace

void InstallFieldEntry(QApplication &app) {
    app.installEventFilter(new TFieldEntry(app));
}

void KeepEnterInFields(QDialog *dialog, std::function<void()> onEnter) {
    dialog->installEventFilter(new TEnterStays(dialog, std::move(onEnter)));
}

int FirstEmptyPlace(const QLineEdit &box) {
    QString mask = box.inputMask();
    QChar blank = u' ';
    if (const int semicolon = mask.indexOf(u';'); semicolon >= 0) {
        if (semicolon + 1 < mask.size())
            blank = mask[semicolon + 1];
        mask.truncate(semicolon);
    }
    const QString shown = box.displayText();
    int place = 0;
    for (int i = 0; i < mask.size() && place < shown.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'<' || c == u'>' || c == u'!')
            continue; // letter case, no place of its own
        if (c == u'\\')
            ++i; // the next character is a literal
        else if (IsMaskInput(c) && shown[place] == blank)
            return place;
        ++place;
    }
    return -1;
}
