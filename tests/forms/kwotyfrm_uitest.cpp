#include "app/globals.h"
#include "forms/common/amtedit.h"
#include "forms/kwoty/fpola.h"
#include "forms/kwoty/kwotazg.h"
#include "forms/kwoty/kwotydialogs.h"
#include "forms/kwoty/kwotyfrm.h"
#include "forms/kwoty/oppfrm.h"
#include "forms/kwoty/utratafrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Acts on the dialog that the next modal loop shows; a dialog of another kind
// is closed so that the test fails instead of waiting.
template <class D> void WhenShown(std::function<void(D &)> act) {
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<D *>(modal))
            return act(*dialog);
        ADD_FAILURE() << "no modal " << D::staticMetaObject.className();
        if (modal)
            modal->close();
    });
}

template <class W> W *Child(QWidget &parent, const char *name) {
    W *w = parent.findChild<W *>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Click(QWidget &dialog, const char *button) {
    Child<QPushButton>(dialog, button)->click();
}

// Texts compared as std::string so that a failure shows them.
std::string S(const QString &text) {
    return text.toStdString();
}

// The texts of one grid column, joined by "|".
std::string GridColumn(QTableWidget *grid, int col) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << grid->item(row, col)->text();
    return S(texts.join('|'));
}

class KwotyFrm : public FormsTest {
  protected:
    void AddRows(const ItemizedKey &key, const std::vector<const char *> &amounts) {
        TItemizedList list(*dm, key);
        ASSERT_TRUE(list.Open());
        int n = 0;
        for (const char *amount : amounts)
            list.Add(QString("wiersz %1").arg(++n), Zl(amount));
    }
    // The entry dialog that the next "&Dodaj" or "&Popraw" opens is filled and saved.
    static void Enter(const QString &opis, const QString &kwota) {
        WhenShown<TEditKwota>([opis, kwota](TEditKwota &d) {
            Child<QLineEdit>(d, "Opis")->setText(opis);
            Type(Child<TAmtEditCalc>(d, "Kwota"), kwota);
            Click(d, "PostBtn");
        });
    }
    static std::string Status(TKwotyFrm &frm) { return S(Child<QLabel>(frm, "Suma")->text()); }
    static QTableWidget *Grid(TKwotyFrm &frm) { return Child<QTableWidget>(frm, "KwotyGrid"); }
};

TEST_F(KwotyFrm, ShowsTheListAndHandsBackItsAmountOnZapisz) {
    struct Case {
        ItemizedKey key;
        std::vector<const char *> amounts;
        const char *caption, *shown, *status, *deduction;
    };
    const Case cases[] = {
        {{1, kPit36, 1, 0, 41},
         {"1500.00", "2500.50"},
         "PIT-36 - [poz. 41]",
         "1 500,00|2 500,50",
         " Suma: 4 000,50 zł",
         "4000.50"},
        {{1, kPitD, 1, 0, 47},
         {"50000.00"},
         "PIT/D - [poz. 47]",
         "50 000,00",
         " Suma: 50 000,00 zł",
         "11340.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deduction);
        AddRows(c.key, c.amounts);
        const ItemizedKey key = c.key;
        std::string caption, description, shown, status;
        WhenShown<TKwotyFrm>([&](TKwotyFrm &frm) {
            caption = S(frm.windowTitle());
            description = S(Child<QLabel>(frm, "OpisPola")->text());
            shown = GridColumn(Grid(frm), 1);
            status = Status(frm);
            Click(frm, "PostBtn");
        });
        const std::optional<Money> result = ShowItemized(*dm, key, nullptr);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(description, S(FPola(key.formCode, key.pole)));
        EXPECT_FALSE(description.empty());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(status, c.status);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->Raw(), RawZl(c.deduction));
    }
}

TEST_F(KwotyFrm, CancelKeepsTheAddedRowButHandsBackNothing) {
    const ItemizedKey key{2, kPit37, 1, 0, 35};
    std::string status;
    WhenShown<TKwotyFrm>([&](TKwotyFrm &frm) {
        EXPECT_FALSE(Child<QPushButton>(frm, "PoprawBtn")->isEnabled());
        Enter(U("Umowa zlecenie – ośrodek"), U("1 234,56"));
        Click(frm, "DodajBtn");
        status = Status(frm);
        EXPECT_TRUE(Child<QPushButton>(frm, "UsunBtn")->isEnabled());
        Click(frm, "CancelBtn");
    });
    EXPECT_EQ(ShowItemized(*dm, key, nullptr), std::nullopt);
    EXPECT_EQ(status, " Suma: 1 234,56 zł");
    EXPECT_EQ(S(dm->Scalar("SELECT Opis FROM Kwoty WHERE PodatId=2 AND Pole=35").toString()),
              "Umowa zlecenie – ośrodek");
    EXPECT_EQ(dm->Scalar("SELECT Kwota FROM Kwoty WHERE PodatId=2").toLongLong(), RawZl("1234.56"));
}

TEST_F(KwotyFrm, DoubleClickEditsTheRowInPlace) {
    const ItemizedKey key{3, kPitO, 1, 0, 13};
    AddRows(key, {"100.00", "200.00"});
    TKwotyFrm frm;
    ASSERT_TRUE(frm.Open(*dm, key));
    std::string shownOpis, shownKwota;
    WhenShown<TEditKwota>([&](TEditKwota &d) {
        shownOpis = S(Child<QLineEdit>(d, "Opis")->text());
        shownKwota = S(FormatMoney2(Child<TAmtEditCalc>(d, "Kwota")->Value()));
        Type(Child<TAmtEditCalc>(d, "Kwota"), "250");
        Click(d, "PostBtn");
    });
    emit Grid(frm)->cellDoubleClicked(1, 0);
    EXPECT_EQ(shownOpis, "wiersz 2");
    EXPECT_EQ(shownKwota, "200,00");
    EXPECT_EQ(frm.CurrentRow(), 1);
    EXPECT_EQ(GridColumn(Grid(frm), 1), "100,00|250,00");
    EXPECT_EQ(Status(frm), " Suma: 350,00 zł    Kwota odliczenia: 350,00 zł");
    EXPECT_EQ(frm.ItemizedDeduction(), Zl("350.00"));
}

TEST_F(KwotyFrm, DeletingMovesToTheNeighbourAndTheEmptyListCannotBeEdited) {
    const ItemizedKey key{4, kPit37, 1, 0, 36};
    AddRows(key, {"1.00", "2.00", "3.00"});
    TKwotyFrm frm;
    ASSERT_TRUE(frm.Open(*dm, key));
    Grid(frm)->setCurrentCell(2, 0);
    messages.answers = {true, false};
    Click(frm, "UsunBtn");
    EXPECT_EQ(frm.CurrentRow(), 1);
    EXPECT_EQ(GridColumn(Grid(frm), 0), "wiersz 1|wiersz 2");
    Click(frm, "UsunBtn"); // answered No
    EXPECT_EQ(Grid(frm)->rowCount(), 2);
    EXPECT_EQ(messages.Texts(), QStringList(2, U("Usunąć bieżącą pozycję z wykazu?")));
    Click(frm, "UsunBtn");
    EXPECT_TRUE(Child<QPushButton>(frm, "PoprawBtn")->isEnabled());
    Click(frm, "UsunBtn");
    EXPECT_EQ(Grid(frm)->rowCount(), 0);
    EXPECT_FALSE(Child<QPushButton>(frm, "PoprawBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(frm, "UsunBtn")->isEnabled());
    EXPECT_EQ(Status(frm), " Suma: 0,00 zł");
    EXPECT_EQ(Count("Kwoty", "PodatId=4"), 0);
}

TEST_F(KwotyFrm, UnreadableTableAbandonsTheList) {
    ASSERT_TRUE(dm->Exec("DROP TABLE Kwoty"));
    Reopen();
    messages.Clear();
    EXPECT_EQ(ShowItemized(*dm, {1, kPit37, 1, 0, 35}, nullptr), std::nullopt);
    EXPECT_EQ(messages.Texts(), QStringList{U("Nie udało się otworzyć tabeli Kwoty.db!")});
}

TEST(KwotyZG, LeavingTheAmountRecomputesTheSum) {
    std::string before, after;
    WhenShown<TKwotaZG>([&](TKwotaZG &d) {
        auto texts = [&d] {
            return S(FormatMoney2(Child<TAmtEditCalc>(d, "Kwota")->Value()) + " + " +
                     Child<QLabel>(d, "ZG")->text() + " = " + Child<QLabel>(d, "Razem")->text());
        };
        before = texts();
        Type(Child<TAmtEditCalc>(d, "Kwota"), "700");
        after = texts();
        Click(d, "PostBtn");
    });
    const std::optional<Money> entered = ShowForeignPart(Zl("2000.00"), Zl("500.00"), nullptr);
    EXPECT_EQ(before, "500,00 + 2 000,00 = 2 500,00");
    EXPECT_EQ(after, "700,00 + 2 000,00 = 2 700,00");
    ASSERT_TRUE(entered.has_value());
    EXPECT_EQ(entered->Raw(), RawZl("700.00"));

    WhenShown<TKwotaZG>([](TKwotaZG &d) { Click(d, "CancelBtn"); });
    EXPECT_EQ(ShowForeignPart(Zl("1.00"), Zl("2.00"), nullptr), std::nullopt);
}

using UtrataFrm = FormsTest;

TEST_F(UtrataFrm, ZapiszWritesTheRowAnulujLeavesIt) {
    ASSERT_TRUE(WriteUtrata(*dm, 7, 1, {Zl("150.00"), Zl("2.00")}));
    struct Case {
        int role;
        const char *caption, *shownGosp, *typedGosp, *typedRol;
        const char *button;
    };
    const Case cases[] = {
        {1, "Małżonek", "150,00", "300", "0", "PostBtn"},
        {0, "Podatnik", "0,00", "1", "1", "CancelBtn"},
        {0, "Podatnik", "0,00", "10,5", "", "PostBtn"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typedGosp);
        std::string caption, shown;
        WhenShown<TUtrataPrawaFrm>([&](TUtrataPrawaFrm &d) {
            caption = S(d.windowTitle());
            shown = S(FormatMoney2(Child<TAmtEditCalc>(d, "FKwotaGosp")->Value()));
            Type(Child<TAmtEditCalc>(d, "FKwotaGosp"), U(c.typedGosp));
            Type(Child<TAmtEditCalc>(d, "FKwotaRol"), U(c.typedRol));
            Click(d, c.button);
        });
        const std::optional<TUtrata> result = ShowLossOfRelief(*dm, 7, c.role, nullptr);
        EXPECT_EQ(caption, std::string(c.caption) + " - utrata prawa do odliczeń lub zwolnienia");
        EXPECT_EQ(shown, c.shownGosp);
        EXPECT_EQ(result.has_value(), QString(c.button) == "PostBtn");
    }
    const TUtrata spouse = ReadUtrata(*dm, 7, 1);
    EXPECT_EQ(spouse.Gosp, Zl("300.00"));
    EXPECT_EQ(spouse.Rol, Money());
    EXPECT_EQ(ReadUtrata(*dm, 7, 0).Gosp, Zl("10.50"));
    EXPECT_EQ(Count("Utrata"), 2);
}

TEST_F(UtrataFrm, RefusedWriteIsReportedAndTheDialogStaysOpen) {
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER refuse BEFORE INSERT ON Utrata BEGIN "
                         "SELECT RAISE(ABORT, 'database or disk is full'); END"));
    bool stayed = false;
    WhenShown<TUtrataPrawaFrm>([&](TUtrataPrawaFrm &d) {
        Type(Child<TAmtEditCalc>(d, "FKwotaGosp"), "300");
        Click(d, "PostBtn");
        stayed = d.isVisible();
        Click(d, "CancelBtn");
    });
    messages.Clear();
    EXPECT_FALSE(ShowLossOfRelief(*dm, 7, 0, nullptr).has_value());
    EXPECT_TRUE(stayed);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("database or disk is full"));
    EXPECT_EQ(Count("Utrata"), 0);
}

class OppFrm : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        ASSERT_TRUE(dm->Exec("DELETE FROM OPP"));
        AddOpp("0000000004", "Fundacja D", "Warszawa");
        AddOpp("0000000001", "Stowarzyszenie A", U("Łódź"));
        AddOpp("0000000002", U("Fundacja Źródło"), "Warszawa");
        AddOpp("0000000003", "Towarzystwo C", U("Kraków"));
    }
    void TearDown() override {
        Settings().OppCityFilter.clear();
        FormsTest::TearDown();
    }
    void AddOpp(const QString &krs, const QString &nazwa, const QString &miasto) {
        Insert("OPP", {{"KRS", krs}, {"Nazwa", nazwa}, {"Miasto", miasto}});
    }
    static std::string Towns(QComboBox *combo) {
        QStringList towns;
        for (int i = 0; i < combo->count(); ++i)
            towns << combo->itemText(i);
        return S(towns.join('|'));
    }
};

TEST_F(OppFrm, TownsFilterTheRegisterAndWybierzTakesTheCurrentRow) {
    std::string caption, towns, all, krakow, warszawa, current;
    WhenShown<TOppFrm>([&](TOppFrm &d) {
        caption = S(d.windowTitle());
        auto *combo = Child<QComboBox>(d, "Miejscowosc");
        auto *grid = Child<QTableWidget>(d, "OppGrid");
        towns = Towns(combo);
        all = GridColumn(grid, 0);
        QTest::keyClick(combo, Qt::Key_Down);
        krakow = GridColumn(grid, 1);
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        warszawa = GridColumn(grid, 0);
        grid->setCurrentCell(1, 0);
        current = S(Child<QLabel>(d, "KRS")->text() + "|" + Child<QLabel>(d, "Nazwa")->text() +
                    "|" + Child<QLabel>(d, "Miasto")->text());
        Click(d, "WybierzBtn");
    });
    const std::optional<OppChoice> chosen = ShowOppChooser(*dm, nullptr);
    EXPECT_EQ(caption.rfind("ORGANIZACJE POŻYTKU PUBLICZNEGO", 0), 0u) << caption;
    EXPECT_EQ(towns, "Dowolna|Kraków|Łódź|Warszawa");
    EXPECT_EQ(all, "0000000001|0000000002|0000000003|0000000004");
    EXPECT_EQ(krakow, "Towarzystwo C");
    EXPECT_EQ(warszawa, "0000000002|0000000004");
    EXPECT_EQ(current, "0000000004|Fundacja D|Warszawa");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->KRS, "0000000004");
    EXPECT_EQ(chosen->Nazwa, "Fundacja D");

    // shown again: the town stays chosen, the register is read anew
    AddOpp("0000000005", "Fundacja E", "Warszawa");
    std::string again, whole;
    WhenShown<TOppFrm>([&](TOppFrm &d) {
        again = GridColumn(Child<QTableWidget>(d, "OppGrid"), 0);
        QTest::keyClick(Child<QComboBox>(d, "Miejscowosc"), Qt::Key_Home);
        whole = GridColumn(Child<QTableWidget>(d, "OppGrid"), 0);
        Click(d, "CancelBtn");
    });
    EXPECT_EQ(ShowOppChooser(*dm, nullptr), std::nullopt);
    EXPECT_EQ(again, "0000000002|0000000004|0000000005");
    EXPECT_EQ(whole, "0000000001|0000000002|0000000003|0000000004|0000000005");
}

} // namespace
