#include "forms/common/amtedit.h"
#include "forms/pit37/pit37frm.h"
#include "tests/forms/forms_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A return typed into the window, field by field as a clerk does it, and the
// same return stored directly must compute alike.
class Pit37Entry : public FormsTest {
  protected:
    // Focuses the control of n (leaving the previous one) and types the text.
    void Type(TPit37Frm &frm, int n, const QString &text) {
        ASSERT_TRUE(frm.JumpTo(n)) << n;
        if (auto *e = qobject_cast<QLineEdit *>(frm.Control(n)))
            e->setText(text);
    }
};

TEST_F(Pit37Entry, TypedReturnComputesAsTheStoredOne) {
    const std::map<QString, const char *> amounts = {
        {"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"},   {"P62", "20000.00"},
        {"P63", "2441.54"},  {"P66", "1500.00"}, {"P89", "3000.00"},   {"P90", "40000.00"},
        {"P104", "900.00"},  {"P105", "700.00"}, {"KwotaOPP", "50.00"}};
    const int stored = Couple(1);
    InsertForm("Pit37", stored, amounts,
               {{"P8_1", 1}, {"P8_2", 0}, {"NazwaOPP", "Fundacja"}, {"NumerOPP", "0000012345"}});

    const int typed = Couple(1);
    TPit37Frm frm(*dm, typed);
    ASSERT_TRUE(frm.Loaded());
    frm.show();
    QApplication::setActiveWindow(&frm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    Type(frm, 35, "50000");
    frm.KosztyBtn->menu()->actions()[0]->trigger(); // Pracownik miejscowy - standardowe
    Type(frm, 39, "6 000,00");
    Type(frm, 62, "20000,00");
    frm.MalKosztyBtn->menu()->actions()[3]->trigger(); // dojeżdżający - podwyższone
    Type(frm, 66, "1500");
    Type(frm, 89, "3000");
    Type(frm, 90, "40000"); // above the spouse's income: the model limits it
    Type(frm, 104, "900");
    Type(frm, 105, "700");
    Type(frm, 124, "Fundacja");
    Type(frm, 125, "0000012345");
    Type(frm, 126, "50");
    frm.PostBtn->click(); // commits 126, which still has the focus
    EXPECT_EQ(frm.result(), QDialog::Accepted);

    const std::string expected = Computed(stored, "PIT-37");
    EXPECT_EQ(Computed(typed, "PIT-37"), expected);
    EXPECT_NE(expected.find("\"value\": \"17558.46\""), std::string::npos); // 90 limited
}

} // namespace
