// NIP-1 and NIP-3 take the person's PESEL from the register, as they take the
// NIP and the names, and give it back to the register when saved.
#include "forms/nip1/nip1frm.h"
#include "forms/nip3/nip3frm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class RegisterPesel : public FormsTest {
  public:
    // The window of the form of the person (0 the taxpayer, 1 the spouse)
    // whose register PESEL is `registered` and whose form row holds `own`
    // (no row when null).
    template <class Frm>
    std::unique_ptr<Frm> Open(const char *table, const char *count, int role,
                              const QVariant &registered, const QVariant &own) {
        id = Couple(0, {{"Glowny", "PIT-36"},
                        {QString(count) + "Pod", 1},
                        {QString(count) + "Mal", 1},
                        {PeselColumn(role), registered}});
        if (!own.isNull())
            Insert(table, {{"PodatId", id}, {"Rodz", role ? "M" : "P"}, {"F8", own}});
        auto frm = std::make_unique<Frm>(*dm, id, role);
        EXPECT_TRUE(frm->Loaded());
        ShowActiveWindow(frm.get());
        return frm;
    }
    static QString PeselColumn(int role) { return role ? "MPesel" : "Pesel"; }
    // The PESEL typed into position 8 by keyboard, then "&Zapisz".
    void TypeAndSave(TFormEditor &frm, const QString &pesel) {
        ASSERT_TRUE(frm.JumpTo(8));
        auto *e = qobject_cast<QLineEdit *>(frm.Control(8));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, pesel);
        QTest::keyClick(e, Qt::Key_Tab);
        frm.PostBtn->click();
    }
    QString Registered(int role) { return Column("Podatnik", PeselColumn(role), id).toString(); }
    QString Own(const char *table, int role) {
        return dm
            ->Scalar(QString("SELECT F8 FROM %1 WHERE PodatId=? AND Rodz=?").arg(table),
                     {id, role ? "M" : "P"})
            .toString();
    }
    int id = 0;
};

struct Case {
    const char *name;
    QVariant registered, own;
    const char *shown;
};

// The register's PESEL stands in 8 of a new form and of one saved with
// another; a form saved while the register had none keeps its own.
const Case kCases[] = {
    {"a new form", "44051401359", QVariant(), "44051401359"},
    {"a form of another PESEL", "44051401359", "82031505824", "44051401359"},
    {"no PESEL in the register", "", "82031505824", "82031505824"},
};

template <class Frm>
void ExpectRegisterPesel(RegisterPesel &t, const char *table, const char *count) {
    for (int role : {0, 1})
        for (const Case &c : kCases) {
            SCOPED_TRACE(testing::Message() << table << " role " << role << ": " << c.name);
            auto frm = t.Open<Frm>(table, count, role, c.registered, c.own);
            auto *pesel = qobject_cast<QLineEdit *>(frm->Control(8));
            EXPECT_EQ(pesel->text(), c.shown);
            // what is typed goes to the form and to the register alike
            const QString typed = role ? "82031505824" : "44051401359";
            t.TypeAndSave(*frm, typed);
            EXPECT_FALSE(frm->isVisible());
            EXPECT_EQ(t.Registered(role), typed);
            EXPECT_EQ(t.Own(table, role), typed);
        }
}

TEST_F(RegisterPesel, Nip1TakesAndGivesBackThePersonsPesel) {
    ExpectRegisterPesel<TNip1Frm>(*this, "NIP1", "Nip1");
}

TEST_F(RegisterPesel, Nip3TakesAndGivesBackThePersonsPesel) {
    ExpectRegisterPesel<TNip3Frm>(*this, "Nip3", "Nip3");
}

} // namespace
