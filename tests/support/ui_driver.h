#pragma once

#include "forms/common/amtedit.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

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
