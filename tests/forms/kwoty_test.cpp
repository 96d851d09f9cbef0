#include "app/globals.h"
#include "forms/kwoty/fpola.h"
#include "forms/kwoty/itemized.h"
#include "forms/kwoty/opp.h"
#include "forms/kwoty/utrata.h"
#include "tests/forms/forms_fixture.h"

namespace {

using Itemized = FormsTest;

TEST_F(Itemized, ListHandsBackItsTotalOrItsCappedPercentage) {
    struct Case {
        ItemizedKey key;
        std::vector<const char *> amounts;
        const char *deduction;
        QString caption, status;
    };
    const Case cases[] = {
        {{1, kPit36, 1, 0, 41},
         {"1500.00", "2500.50"},
         "4000.50",
         "PIT-36 - [poz. 41]",
         U(" Suma: 4 000,50 zł")},
        {{2, kPitD, 1, 0, 47},
         {"50000.00"},
         "11340.00",
         "PIT/D - [poz. 47]",
         U(" Suma: 50 000,00 zł")},
        {{3, kPitD, 1, 0, 47},
         {"9999.99"},
         "3000.00",
         "PIT/D - [poz. 47]",
         U(" Suma: 9 999,99 zł")},
        {{4, kPitO, 2, 1, 14},
         {"10.00", "0.0050"},
         "10.0050",
         "PIT/O - [poz. 14]",
         U(" Suma: 10,00 zł    Kwota odliczenia: 10,00 zł")},
        {{5, kPitD, 1, 0, 45},
         {},
         "0",
         "PIT/D - [poz. 45]",
         U(" Suma: 0,00 zł    Kwota odliczenia: 0,00 zł")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        TItemizedList list(*dm, c.key);
        ASSERT_TRUE(list.Open());
        for (const char *amount : c.amounts)
            list.Add(U("pozycja"), Zl(amount));
        EXPECT_EQ(list.ItemizedDeduction(), Zl(c.deduction));
        EXPECT_EQ(list.Caption(), c.caption);
        EXPECT_EQ(list.StatusText(), c.status);
    }
    // the key keeps lists apart: the spouse's list of the same position is another
    TItemizedList spouse(*dm, {4, kPitO, 2, 0, 14});
    ASSERT_TRUE(spouse.Open());
    EXPECT_TRUE(spouse.Rows().empty());
    EXPECT_EQ(Count("Kwoty", "Rodz='M' AND Pit='PIT/O' AND NrZal=2 AND Pole=14"), 2);
}

TEST_F(Itemized, RowsAreEditedInPlaceAndRemovalMovesToTheNext) {
    TItemizedList list(*dm, {3, kPit37, 1, 0, 35});
    ASSERT_TRUE(list.Open());
    EXPECT_FALSE(list.CanEdit());
    EXPECT_EQ(list.Add("A", Zl("1.00")), 0);
    EXPECT_EQ(list.Add("B", Zl("2.00")), 1);
    EXPECT_EQ(list.Add(QString(60, 'C'), Zl("3.00")), 2);
    EXPECT_EQ(list.Rows()[2].Opis.size(), 50);
    const int second = list.Rows()[1].Porz;
    EXPECT_EQ(list.Update(second, "B2", Zl("20.00")), 1);
    EXPECT_EQ(list.Total(), Zl("24.00"));
    EXPECT_EQ(list.Remove(list.Rows()[2].Porz), 1); // the last: the previous becomes current
    EXPECT_EQ(list.Remove(list.Rows()[0].Porz), 0); // the first: the next one
    EXPECT_EQ(list.Rows()[0].Opis, "B2");
    EXPECT_EQ(list.Remove(second), -1);
    EXPECT_FALSE(list.CanEdit());
    EXPECT_EQ(list.Total(), Money());
}

// The row added is found by the key the store gave it, also when another
// program adds a row after it.
TEST_F(Itemized, TheAddedRowIsFoundWhoeverAddsAfterIt) {
    TItemizedList list(*dm, {3, kPit37, 1, 0, 35});
    ASSERT_TRUE(list.Open());
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER otherDesk AFTER INSERT ON Kwoty WHEN NEW.PodatId = 3 "
                         "BEGIN INSERT INTO Kwoty (PodatId, Rodz, Pit, NrZal, Pole, Opis, Kwota) "
                         "VALUES (4, 'P', 'PIT-37', 1, 35, 'X', 10000); END"));
    EXPECT_EQ(list.Add("A", Zl("1.00")), 0);
    EXPECT_EQ(list.Add("B", Zl("2.00")), 1);
    EXPECT_EQ(Count("Kwoty", "PodatId=4"), 2);
}

TEST_F(Itemized, RefusedChangeIsReportedAndLeavesTheList) {
    TItemizedList list(*dm, {3, kPit37, 1, 0, 35});
    ASSERT_TRUE(list.Open());
    ASSERT_EQ(list.Add("A", Zl("1.00")), 0);
    for (const char *event : {"INSERT", "UPDATE", "DELETE"})
        ASSERT_TRUE(dm->Exec(QString("CREATE TRIGGER refuse%1 BEFORE %1 ON Kwoty BEGIN "
                                     "SELECT RAISE(ABORT, 'database or disk is full'); END")
                                 .arg(event)));
    messages.Clear();
    const int porz = list.Rows()[0].Porz;
    EXPECT_EQ(list.Add("B", Zl("2.00")), -1);
    EXPECT_EQ(list.Update(porz, "A2", Zl("5.00")), -1);
    EXPECT_EQ(list.Remove(porz), -1);
    EXPECT_EQ(messages.Texts().size(), 3);
    EXPECT_TRUE(messages.Texts()[0].contains("database or disk is full"));
    ASSERT_EQ(list.Rows().size(), 1u);
    EXPECT_EQ(list.Total(), Zl("1.00"));
}

TEST_F(Itemized, UnreadableTableWarns) {
    ASSERT_TRUE(dm->Exec("DROP TABLE Kwoty"));
    Reopen();
    messages.Clear();
    TItemizedList list(*dm, {1, kPit37, 1, 0, 35});
    EXPECT_FALSE(list.Open());
    EXPECT_EQ(messages.Texts(), QStringList{U("Nie udało się otworzyć tabeli Kwoty.db!")});
}

TEST(FPola, EveryFormHasItsDescriptions) {
    const std::tuple<int, std::size_t, int, const char *> cases[] = {
        {kPit36, 48, 113,
         "Prawa majątkowe ( w tym prawa autorskie i inne prawa, o których mowa w art.18 "
         "ustawy) - przychód małżonka"},
        {kPit36, 48, 53, "Pozarolnicza działalność gospodarcza - zaliczka podatnika"},
        {kPit36, 48, 171, "Składka na ubezpieczenie zdrowotne - małżonek"},
        {kPit37, 33, 36,
         "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a "
         "także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - "
         "koszty podatnika"},
        {kPit37, 33, 69,
         "Emerytury - renty krajowe oraz inne świadczenia, o których mowa w art.34 ust.7 ustawy "
         "- zaliczka małżonka"},
        {kPit37, 33, 76,
         "Prawa autorskie i inne prawa, o których mowa w art.18 ustawy - koszty małżonka"},
        {kPit37, 33, 102, "Doliczenia do podatku"},
        {kPit36L, 6, 55, "Suma zaliczek wpłaconych przez podatnika"},
        {kPitD, 5, 39,
         "Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) za lata ubiegłe"},
        {kPitM, 11, 19, "Prawa majątkowe - zaliczka"},
        {kPitO, 26, 36, "Ulga z tytułu wychowania dzieci - małżonek"},
        {kPitO, 26, 62, "Kwota przekazanej darowizny - podatnik"},
        {kPit38, 0, 20, ""},
    };
    for (const auto &[code, count, pole, text] : cases) {
        EXPECT_EQ(FPolaTable(code).size(), count) << code;
        EXPECT_EQ(FPola(code, pole), U(text)) << code << " " << pole;
    }
    EXPECT_EQ(FPola(kPit37, 37), "");
}

using LossOfRelief = FormsTest;

TEST_F(LossOfRelief, RowOfEachPersonIsReadAndWritten) {
    EXPECT_EQ(ReadUtrata(*dm, 5, 0).Gosp, Money());
    ASSERT_TRUE(WriteUtrata(*dm, 5, 1, {Zl("100.00"), Zl("0.0001")}));
    ASSERT_TRUE(WriteUtrata(*dm, 5, 1, {Zl("150.00"), Zl("2.00")}));
    ASSERT_TRUE(WriteUtrata(*dm, 5, 0, {Zl("1.00"), Money()}));
    const TUtrata spouse = ReadUtrata(*dm, 5, 1);
    EXPECT_EQ(spouse.Gosp, Zl("150.00"));
    EXPECT_EQ(spouse.Rol, Zl("2.00"));
    EXPECT_EQ(ReadUtrata(*dm, 5, 0).Gosp, Zl("1.00"));
    EXPECT_EQ(Count("Utrata"), 2);
    EXPECT_EQ(UtrataCaption(1), U("Małżonek - utrata prawa do odliczeń lub zwolnienia"));
    EXPECT_EQ(UtrataCaption(0), U("Podatnik - utrata prawa do odliczeń lub zwolnienia"));
}

using Opp = FormsTest;

TEST_F(Opp, TownFilterShowsOnlyThatTownExactly) {
    ASSERT_TRUE(dm->Exec("DELETE FROM OPP"));
    Insert("OPP", {{"KRS", "3"}, {"Nazwa", "C"}, {"Miasto", U("Łódź")}});
    Insert("OPP", {{"KRS", "1"}, {"Nazwa", "A"}, {"Miasto", "Warszawa"}});
    Insert("OPP", {{"KRS", "2"}, {"Nazwa", "B"}, {"Miasto", "warszawa"}});
    Insert("OPP", {{"KRS", "4"}, {"Nazwa", "D"}, {"Miasto", "Zabrze"}});
    TOppList opp(*dm);
    EXPECT_EQ(opp.Towns(), (QStringList{"Dowolna", U("Łódź"), "Warszawa", "warszawa", "Zabrze"}));
    EXPECT_EQ(opp.Rows().size(), 4u);
    opp.ChooseTown("Warszawa");
    EXPECT_TRUE(opp.FilterOn());
    EXPECT_EQ(Settings().OppCityFilter, "Warszawa");
    ASSERT_EQ(opp.Rows().size(), 1u);
    EXPECT_EQ(opp.Rows()[0].KRS, "1");
    opp.ChooseTown("Dowolna");
    EXPECT_FALSE(opp.FilterOn());
    EXPECT_EQ(opp.Rows().size(), 4u);
    EXPECT_EQ(opp.Rows()[0].KRS, "1");
    Settings().OppCityFilter.clear();
}

} // namespace
