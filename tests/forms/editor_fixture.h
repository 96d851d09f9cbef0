#pragma once

#include "tests/forms/forms_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

// A test of one form's editor window, driven as a clerk drives it.
template <class Frm> class EditorTest : public FormsTest {
  protected:
    void Open(int id) {
        frm = std::make_unique<Frm>(*dm, id);
        ASSERT_TRUE(frm->Loaded());
        frm->show();
        Activate();
    }
    // The window active again, as the window system makes it after a dialog.
    void Activate() {
        QApplication::setActiveWindow(frm.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }
    // Focuses the control of n (leaving the previous one) and types the text.
    void Enter(int n, const char *text) {
        ASSERT_TRUE(frm->JumpTo(n)) << n;
        if (auto *e = qobject_cast<QLineEdit *>(frm->Control(n)))
            e->setText(U(text));
    }
    std::unique_ptr<Frm> frm;
};
