#include "app/globals.h"
#include "forms/common/amtedit.h"
#include "forms/kwoty/itemized.h"
#include "forms/pit37/pit37frm.h"
#include "tests/forms/forms_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Saving and cancelling a form's window as a clerk does it.
class FormClose : public FormsTest {
  protected:
    void Open(const std::map<QString, const char *> &amounts) {
        id = Couple(1);
        InsertForm("Pit37", id, amounts);
        frm = std::make_unique<TPit37Frm>(*dm, id);
        ASSERT_TRUE(frm->Loaded());
    }
    void Show() {
        frm->show();
        QApplication::setActiveWindow(frm.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }
    ItemizedKey Key(int n) const { return {id, kPit37, frm->Pit37().NrZal(), 0, n}; }
    // The itemized rows of the form, (Porz, Opis, Kwota) in order.
    std::vector<std::tuple<int, QString, qlonglong>> Rows() {
        std::vector<std::tuple<int, QString, qlonglong>> rows;
        for (int pole : {40, 89})
            for (const KwotaRow &r : dm->Kwoty(id, "P", "PIT-37", pole, frm->Pit37().NrZal()))
                rows.emplace_back(r.Porz, r.Opis, r.Kwota.Raw());
        return rows;
    }
    int id = 0;
    std::unique_ptr<TPit37Frm> frm;
};

// Letters typed into an amount and "&Zapisz" clicked: the message, the focus
// back in the field and nothing saved (it was saved as 0,00).
TEST_F(FormClose, UnreadableAmountIsNeverSaved) {
    Open({{"P35", "50000.00"}});
    Show();
    TAmtEditCalc *e = frm->Amount(35);
    frm->JumpTo(35);
    e->selectAll();
    QTest::keyClicks(e, "abc");
    QTest::mouseClick(frm->PostBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Texts(), QStringList{TAmtEditCalc::kInvalidText});
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(Column("Pit37", "P35", id).toLongLong(), RawZl("50000.00"));
    // corrected, the same click saves
    e->setText("1234.50");
    QTest::mouseClick(frm->PostBtn, Qt::LeftButton);
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_EQ(Column("Pit37", "P35", id).toLongLong(), RawZl("1234.50"));
}

// Lists changed while the window was open go back with the form on
// "&Anuluj": the form and its lists always agree.
TEST_F(FormClose, CancelAsksAndPutsTheListsBack) {
    Open({{"P35", "50000.00"}});
    TItemizedList kept(*dm, Key(89));
    ASSERT_TRUE(kept.Open());
    kept.Add("ZUS styczeń", Zl("100.00"));
    kept.Add("ZUS luty", Zl("200.00"));
    frm = std::make_unique<TPit37Frm>(*dm, id); // opened with two rows behind 89
    const auto before = Rows();

    TItemizedList pensions(*dm, Key(40));
    ASSERT_TRUE(pensions.Open());
    pensions.Add("ZUS emerytura", Zl("10000.00"));
    frm->ApplyAmount(40, pensions.Total());
    TItemizedList contributions(*dm, Key(89));
    ASSERT_TRUE(contributions.Open());
    contributions.Remove(std::get<0>(before[0]));
    contributions.Update(std::get<0>(before[1]), "ZUS luty", Zl("250.00"));

    QSignalSpy finished(frm.get(), &QDialog::finished);
    messages.answers = {false}; // "Nie": the window stays, nothing is undone
    frm->CancelBtn->click();
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "confirm");
    EXPECT_EQ(messages.entries[0].text,
              U("Formularz został zmieniony.\nZamknąć go bez zapisania zmian?"));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(Rows().size(), 2u);

    messages.answers = {true};
    frm->CancelBtn->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(frm->result(), QDialog::Rejected);
    EXPECT_EQ(Rows(), before); // the same rows, with their order numbers
    EXPECT_TRUE(Column("Pit37", "P40", id).isNull());
}

TEST_F(FormClose, CancelWithoutChangesClosesAtOnce) {
    Open({{"P35", "50000.00"}});
    frm->JumpTo(35);
    QSignalSpy finished(frm.get(), &QDialog::finished);
    frm->CancelBtn->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(messages.entries.empty());
}

} // namespace
