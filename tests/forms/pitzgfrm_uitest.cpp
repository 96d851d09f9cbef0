#include "forms/common/amtedit.h"
#include "forms/common/krata.h"
#include "forms/pitzg/pitzgfrm.h"
#include "forms/pitzg/zagranicafrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class PitZGFrm : public FormsTest {
  protected:
    void Open(const char *glowny, int role = 1, int nrZal = 2) {
        if (id == 0)
            id = Couple(1, {{"Glowny", glowny}, {"PitZGPod", 1}, {"PitZGMal", 2}});
        frm = std::make_unique<TPitZGFrm>(*dm, id, role, nrZal);
        ASSERT_TRUE(frm->Loaded());
    }
    // Answers the revenue/cost dialog with these amounts.
    void Answer(const char *revenue, const char *costs) {
        OnNextDialog([revenue, costs](QDialog *d) {
            auto *dialog = qobject_cast<TZagranicaFrm *>(d);
            ASSERT_NE(dialog, nullptr);
            Type(dialog->Przychod, revenue);
            Type(dialog->Koszty, costs);
            EXPECT_EQ(dialog->Dochod->text(), FormatMoney2(Zl(revenue) - Zl(costs)));
            ButtonOf(dialog, "&Zapisz")->click();
        });
    }
    QVariant Stored(const char *column, int pole) {
        return dm->Scalar(QString("SELECT %1 FROM Zagranica WHERE PodatId=? AND Rodz='M' AND "
                                  "NrZal=2 AND Pole=?")
                              .arg(column),
                          {id, pole});
    }
    int id = 0;
    std::unique_ptr<TPitZGFrm> frm;
};

TEST_F(PitZGFrm, RevenueAndCostsOfAForeignPositionGoThroughTheirDialog) {
    Open("PIT-36");
    EXPECT_EQ(frm->windowTitle(), "PIT/ZG [2] - Anna Kowalska");
    Answer("10000,00", "12000,00");
    frm->Kropek(13)->click();
    EXPECT_EQ(Stored("Przychod", 13), RawZl("10000.00"));
    EXPECT_EQ(Stored("Koszty", 13), RawZl("12000.00"));
    EXPECT_EQ(frm->DerivedLabel(13)->text(), FormatMoney2(Zl("-2000.00")));
    EXPECT_EQ(frm->DerivedLabel(28)->text(), FormatMoney2(Zl("-2000.00")));

    // a click on the box opens the same dialog, with the stored pair
    OnNextDialog([](QDialog *d) {
        auto *dialog = qobject_cast<TZagranicaFrm *>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "PIT/ZG poz.13");
        EXPECT_EQ(dialog->Przychod->Value(), Zl("10000.00"));
        Type(dialog->Koszty, "4000,00");
        ButtonOf(dialog, "&Zapisz")->click();
    });
    QTest::mouseClick(frm->Frame(13), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(frm->PitZG().GetPole(13), Zl("6000.00"));
    EXPECT_EQ(Stored("Koszty", 13), RawZl("4000.00"));
}

// The country code takes two letters, in upper case, by keyboard; saved, the
// window opens with it again.
TEST_F(PitZGFrm, CountryCodeIsTypedAndSaved) {
    Open("PIT-36");
    ShowActiveWindow(frm.get());
    ASSERT_TRUE(frm->JumpTo(8));
    auto *code = qobject_cast<QLineEdit *>(frm->Control(8));
    QTest::keyClicks(code, "d-e1x");
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(code->text(), "DE");
    EXPECT_EQ(frm->PitZG().CountryCode(), "DE");
    frm->PostBtn->click();
    EXPECT_EQ(dm->Scalar("SELECT P8 FROM PitZG WHERE PodatId=? AND Rodz='M' AND NrZal=2", {id}),
              "DE");
    Open("PIT-36");
    EXPECT_EQ(qobject_cast<QLineEdit *>(frm->Control(8))->text(), "DE");
}

// The dialog writes at once; leaving the attachment with "&Anuluj" puts the
// foreign rows back as they were, so the returns do not count them.
TEST_F(PitZGFrm, CancelledWindowPutsTheForeignRowsBack) {
    Open("PIT-36");
    Answer("500,00", "0,00");
    frm->Kropek(16)->click();
    ASSERT_EQ(Stored("Przychod", 16), RawZl("500.00"));
    messages.answers = {true}; // "Tak": leave without saving
    frm->CancelBtn->click();
    EXPECT_EQ(Stored("Przychod", 16), QVariant());

    Open("PIT-36");
    Answer("700,00", "100,00");
    frm->Kropek(16)->click();
    frm->PostBtnClick();
    EXPECT_EQ(Stored("Przychod", 16), RawZl("700.00"));
    EXPECT_EQ(
        dm->Scalar("SELECT COUNT(*) FROM PitZG WHERE PodatId=? AND Rodz='M' AND NrZal=2", {id}), 1);
}

TEST_F(PitZGFrm, OnlyThePartOfTheMainReturnTakesInput) {
    const struct Case {
        const char *glowny;
        std::vector<int> open, closed;
        const char *named;
    } cases[] = {
        {"PIT-36", {9, 11, 12, 26, 27}, {30, 31, 32, 33}, "PIT-36L."},
        {"PIT-36L", {30, 31}, {11, 13, 29, 33}, "PIT-36."},
        {"PIT-38", {32, 33}, {9, 26, 30}, "PIT-36."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.glowny);
        id = 0;
        Open(c.glowny, 0, 1);
        for (int n : c.open)
            EXPECT_FALSE(frm->Control(n)->isHidden()) << n;
        for (int n : c.closed)
            EXPECT_TRUE(frm->Control(n)->isHidden()) << n;
        messages.Clear();
        QTest::mouseClick(frm->Frame(c.closed.front()), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(messages.Texts(),
                  QStringList{U("Pozycja jest dostępna tylko wtedy, gdy załącznik PIT/ZG\rjest "
                                "dołączany do zeznania ") +
                              c.named});
    }
}

} // namespace
