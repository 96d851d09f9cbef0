#pragma once

#include "tests/forms/forms_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

// The window of an identification form (NIP-1, NIP-3) of a person of a
// couple, its row stored in `table` with the given columns.
template <class Frm> class IdentityFrmTest : public FormsTest {
  protected:
    IdentityFrmTest(const char *table, const char *countColumn)
        : table_(table), countColumn_(countColumn) {}

    void Open(int role, const QVariantMap &taxpayer, QVariantMap row) {
        frm.reset();
        QVariantMap t = taxpayer;
        t[QString(countColumn_) + "Pod"] = 1;
        t[QString(countColumn_) + "Mal"] = 1;
        id = Couple(0, t);
        row["PodatId"] = id;
        row["Rodz"] = role == 1 ? "M" : "P";
        Insert(table_, row);
        frm = std::make_unique<Frm>(*dm, id, role);
        ASSERT_TRUE(frm->Loaded());
        frm->show();
        QApplication::setActiveWindow(frm.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }
    QLineEdit *Edit(int n) { return qobject_cast<QLineEdit *>(frm->Control(n)); }
    QCheckBox *Box(int n, int box) { return qobject_cast<QCheckBox *>(frm->BoxControl(n, box)); }
    // Types into n's edit and leaves it, as the user does.
    void TypeText(int n, const QString &text) {
        QLineEdit *e = Edit(n);
        ASSERT_NE(e, nullptr) << n;
        e->setText(text);
        frm->TextFieldExit(n);
    }
    QVariant Stored(const QString &column, const char *rodz = "P") {
        return dm->Scalar(
            QString("SELECT %1 FROM %2 WHERE PodatId=? AND Rodz=?").arg(column, table_),
            {id, rodz});
    }

    int id = 0;
    std::unique_ptr<Frm> frm;

  private:
    QString table_;
    const char *countColumn_;
};
