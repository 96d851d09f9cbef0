#include "forms/pito/odlrehab.h"
#include "forms/pito/pito.h"
#include "tests/forms/forms_fixture.h"

#include <memory>

namespace {

class PitO : public FormsTest {
  protected:
    std::unique_ptr<TPitO> Attachment(int sposob, int nrZal,
                                      const std::map<QString, const char *> &amounts,
                                      QVariantMap other = {}, const QVariantMap &taxpayer = {}) {
        const int id = Couple(sposob, taxpayer);
        other["NrZal"] = nrZal;
        InsertForm("PitO", id, amounts, other);
        auto m = std::make_unique<TPitO>(dm.get());
        EXPECT_TRUE(m->Load(id, nrZal));
        return m;
    }
};

TEST_F(PitO, InternetAboveTheLimitIsShownNotCut) {
    auto m = Attachment(0, 1, {{"P21", "800.00"}, {"P13", "10.00"}});
    EXPECT_EQ(m->GetPole(28), Zl("810.00"));
    EXPECT_EQ(m->Hint(21).color, kHintRed);
    EXPECT_EQ(m->Hint(21).text, U("Limit odliczeń = 760,00 zł"));
    m->SetField(21, Zl("760.00"));
    EXPECT_FALSE(m->Hint(21).show);
    m->SetField(21, Zl("760.01"));
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm),
              (Findings{{21, U("Kwota przekracza dopuszczalny limit odliczeń [760 zł]")}}));
}

TEST_F(PitO, ChildReliefLimitHints) {
    struct Case {
        const char *name;
        int sposob;
        int children;
        std::map<QString, const char *> amounts;
        QString hint35, hint36;
    };
    const QString joint = U("Suma odliczeń podatnika i małżonka przekracza\rdopuszczalny limit = ");
    const QString alone = U("Kwota odliczenia przekracza dopuszczalny\rlimit = ");
    const Case cases[] = {
        {"jointly above",
         1,
         2,
         {{"P35", "1500.00"}, {"P36", "1000.00"}},
         joint + U("2 290,16 zł"),
         joint + U("2 290,16 zł")},
        {"jointly within", 1, 2, {{"P35", "1290.16"}, {"P36", "1000.00"}}, "", ""},
        {"alone above", 0, 1, {{"P35", "1145.09"}}, alone + U("1 145,08 zł"), ""},
        {"alone without children", 0, 0, {{"P35", "1.00"}}, alone + U("0,00 zł"), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Attachment(c.sposob, 1, c.amounts, {{"P34", c.children}});
        EXPECT_EQ(m->LiczbaDzieci(), c.children);
        EXPECT_EQ(m->Hint(35).text, c.hint35);
        EXPECT_EQ(m->Hint(36).text, c.hint36);
        EXPECT_EQ(m->GetPole(40), m->GetPole(35));
    }
}

TEST_F(PitO, ChecksPartsBCAndTheDonees) {
    struct Case {
        const char *name;
        int sposob;
        int nrZal;
        std::map<QString, const char *> amounts;
        QVariantMap other;
        Findings expected;
    };
    const Case cases[] = {
        {"two children above the joint limit",
         1,
         1,
         {{"P35", "1500.00"}, {"P36", "1000.00"}},
         {{"P34", 2}},
         {{35, U("Suma odliczeń podatnika i małżonka przekracza dopuszczalne odliczenie = "
                 "2 290,16 zł")},
          {36, U("Suma odliczeń podatnika i małżonka przekracza dopuszczalne odliczenie = "
                 "2 290,16 zł")}}},
        {"child relief alone without the number",
         0,
         1,
         {{"P35", "100.00"}},
         {},
         {{34, U("Liczba dzieci nie podana")}}},
        {"children without amounts, jointly",
         1,
         1,
         {},
         {{"P34", 1}},
         {{35, U("Kwota odliczenia nie podana (poz.35 lub 36)")}}},
        {"one child above the limit alone",
         0,
         1,
         {{"P35", "1200.00"}},
         {{"P34", 1}},
         {{35, U("Kwota odliczenia przekracza dopuszczalne odliczenie = 1 145,08 zł")}}},
        {"other reliefs: kind without amount, amount without kind",
         1,
         1,
         {{"P39", "10.00"}},
         {{"P25", "  ulga  "}},
         {{26, U("Kwota odliczenia nie podana (poz.26 i/lub 27)")},
          {37, U("Rodzaj odliczenia nie podany")}}},
        {"other relief kind alone",
         0,
         1,
         {},
         {{"P37", "ulga"}},
         {{38, U("Kwota odliczenia nie podana")}}},
        {"a donee with only a name",
         1,
         1,
         {},
         {{"P42", "Fundacja"}},
         {{43, U("Nazwa kraju nie podana")},
          {45, U("Nazwa miejscowości nie podana")},
          {46, U("Nazwa ulicy nie podana")},
          {49, U("Kod pocztowy nie podany")},
          {51, U("Kwota przekazanej darowizny nie podana (poz.51 lub 52)")}}},
        {"the second donee with an amount only, alone, on attachment 2",
         0,
         2,
         {{"P62", "5.00"}, {"P21", "900.00"}},
         {{"P34", 0}},
         {{53, U("Nazwa pełna nie podana")},
          {54, U("Nazwa kraju nie podana")},
          {56, U("Nazwa miejscowości nie podana")},
          {57, U("Nazwa ulicy nie podana")},
          {60, U("Kod pocztowy nie podany")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Attachment(c.sposob, c.nrZal, c.amounts, c.other);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

TEST_F(PitO, PartsBAndCPrintOnlyOnTheFirstAttachment) {
    for (int nrZal : {1, 2}) {
        auto m =
            Attachment(1, nrZal, {{"P13", "10.00"}, {"P14", "0"}, {"P51", "1.00"}}, {{"P34", 1}});
        EXPECT_EQ(m->GetDruk(13), nrZal == 1);
        EXPECT_EQ(m->GetDruk(14), nrZal == 1); // entered as 0, jointly
        EXPECT_EQ(m->GetDruk(28), nrZal == 1);
        EXPECT_FALSE(m->GetDruk(29));
        EXPECT_FALSE(m->GetDruk(15));
        EXPECT_TRUE(m->GetDruk(34));
        EXPECT_TRUE(m->GetDruk(51));
        EXPECT_FALSE(m->GetDruk(52));
    }
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(PitO, MainReturnPit28HasNoSpousePart) {
    auto m = Attachment(1, 1, {{"P14", "100.00"}, {"P13", "5.00"}}, {}, {{"Glowny", " pit-28 "}});
    EXPECT_FALSE(m->Wspolnie());
    EXPECT_EQ(m->MainReturn(), 28);
    EXPECT_EQ(m->Osoba(kRoleMalzonek).Nazwisko, "");
    EXPECT_EQ(m->GetPole(14), Money());
    EXPECT_EQ(m->GetPole(29), Money());
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), Findings{});
    const int id = m->PodatId();
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("PitO", "P14", id).toLongLong(), 0);
    EXPECT_EQ(Column("Podatnik", "MNazwisko", id).toString(), "Kowalska");
}

TEST_F(PitO, SavedAttachmentLoadsTheSame) {
    auto m = Attachment(1, 2, {{"P62", "5.00"}}, {{"P53", "Fundacja"}});
    m->SetField(63, Zl("7.50"));
    m->SetEmpty(63, false);
    m->SetLiczbaDzieci(3);
    m->SetLiczbaDzieci(100); // ignored
    m->Memo(37) = QStringList{"a", "b"};
    m->Text(54) = "Polska";
    ASSERT_TRUE(m->Save());
    TPitO again(dm.get());
    ASSERT_TRUE(again.Load(m->PodatId(), 2));
    EXPECT_EQ(AmountState(again), AmountState(*m));
    EXPECT_EQ(again.LiczbaDzieci(), 3);
    EXPECT_EQ(again.Memo(37), m->Memo(37));
    EXPECT_EQ(again.Text(53), "Fundacja");
    EXPECT_EQ(again.Text(54), "Polska");
    EXPECT_EQ(again.Caption(), "PIT/O [2] - Jan Kowalski");
    EXPECT_EQ(Count("PitO", "PodatId=?", {m->PodatId()}), 1);
}

TEST_F(PitO, RehabilitationExpensesGiveTheirDeductibleTotal) {
    const int id = Couple(0);
    TOdlRehab rehab;
    ASSERT_TRUE(rehab.Load(*dm, id, "M"));
    EXPECT_EQ(rehab.Total(), Money());
    const std::tuple<int, const char *, const char *> expenses[] = {
        {3, "150.00", "50.00"},                                 // March: above 100.00 a month
        {4, "80.00", "0"},                                      // April: below
        {14, "3000.00", "2280.00"},                             // a guide dog, limited
        {15, "1000.00", "1000.00"}, {17, "4321.09", "4321.09"}, // unlimited
    };
    for (const auto &[i, expense, deductible] : expenses)
        rehab.SetExpense(i, Zl(expense));
    for (const auto &[i, expense, deductible] : expenses) {
        EXPECT_EQ(rehab.Deductible(i), Zl(deductible)) << i;
        EXPECT_TRUE(rehab.ShowsDeductible(i));
    }
    EXPECT_FALSE(rehab.ShowsDeductible(1));
    EXPECT_EQ(rehab.Total(), Zl("7651.09"));
    EXPECT_EQ(rehab.TotalText(), U("7 651,09 zł "));
    rehab.SetKind(2, U("Turnus rehabilitacyjny"));
    ASSERT_TRUE(rehab.Save(*dm));
    TOdlRehab again;
    ASSERT_TRUE(again.Load(*dm, id, "M"));
    EXPECT_EQ(again.Expense(3), Zl("150.00"));
    EXPECT_EQ(again.Total(), Zl("7651.09"));
    EXPECT_EQ(again.Kind(2), U("Turnus rehabilitacyjny"));
    again.SetExpense(3, Zl("100.00"));
    ASSERT_TRUE(again.Save(*dm));
    EXPECT_EQ(Count("OdlRehab"), 1);
    TOdlRehab taxpayers;
    ASSERT_TRUE(taxpayers.Load(*dm, id, "P"));
    EXPECT_EQ(taxpayers.Total(), Money());
}

} // namespace
