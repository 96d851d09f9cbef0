#pragma once

#include "forms/common/amtedit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Helpers that drive windows the way a user does, for the window tests.

// Runs `act` on the next modal dialog as soon as it is shown.
inline void OnNextDialog(std::function<void(QDialog *)> act) {
    QTimer::singleShot(0, [act] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(d);
    });
}

// The dialog's push button with this text; nullptr when it has none.
inline QPushButton *ButtonOf(QDialog *d, const QString &text) {
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Types into an amount control and leaves it.
inline void Type(TAmtEditCalc *e, const QString &text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    e->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
}

// Shows the window and makes it the active one, so that the focus moves
// between its controls as the keyboard moves it.
inline void ShowActiveWindow(QWidget *w) {
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Enters the field, types the keys and leaves it with Tab, as a user does.
inline void TypeAndTab(QWidget *field, const QString &keys) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Opens the pages that hold the control, as clicking their tabs does.
inline void BringForward(QWidget *control) {
    for (QWidget *w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
            if (const int page = tabs->indexOf(w); page >= 0)
                tabs->setCurrentIndex(page);
}

// The fields a user types into or ticks, in the order Tab takes them.
inline std::vector<QWidget *> FieldsInTabOrder(QWidget *window) {
    std::vector<QWidget *> out;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) ||
            qobject_cast<QComboBox *>(w->parentWidget()))
            continue; // the text part of a spin box or a list
        auto *e = qobject_cast<QLineEdit *>(w);
        auto *memo = qobject_cast<QPlainTextEdit *>(w);
        if ((e && !e->isReadOnly()) || (memo && !memo->isReadOnly()) ||
            qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w) ||
            qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            out.push_back(w);
    }
    return out;
}

// Goes into the field with Tab, as a user does: its page is opened first.
inline void TabInto(QWidget *field) {
    BringForward(field);
    field->setFocus(Qt::TabFocusReason);
}
