#include "forms/pitd/pitd.h"
#include "tests/forms/forms_fixture.h"

#include <memory>

namespace {

class PitD : public FormsTest {
  protected:
    std::unique_ptr<TPitD> Loaded(int id, int mainReturn = 37) {
        auto m = std::make_unique<TPitD>(dm.get());
        EXPECT_TRUE(m->Load(id, mainReturn));
        return m;
    }
    std::unique_ptr<TPitD> Form(const std::map<QString, const char *> &amounts,
                                const QVariantMap &taxpayer = {}, int mainReturn = 37) {
        const int id = Couple(1, taxpayer);
        InsertForm("PitD", id, amounts);
        return Loaded(id, mainReturn);
    }
};

TEST_F(PitD, SavingsReliefIsCappedAndAddsUp) {
    auto m = Form({});
    m->SetField(47, Zl("12000.00"));
    EXPECT_EQ(m->GetField(47), Zl("11340.00"));
    m->SetField(48, Zl("500.00"));
    EXPECT_EQ(m->GetField(49), Zl("11840.00"));
    EXPECT_EQ(m->GetField(51), Zl("11840.00"));
    EXPECT_EQ(m->GetField(56), Money());
    EXPECT_EQ(messages.Texts(), QStringList{U("Procedura: GetField - pole: 56 nieokreślone.")});
}

TEST_F(PitD, ShareFillsItsPartnerWithTheRestOfTheTotal) {
    const QString hint =
        U("Suma kwot odliczeń dla podatnika i małżonka\rjest różna od kwoty z poz. 31");
    auto m = Form({{"P30", "1000.00"}});
    m->SetField(31, Zl("1000.00"));
    m->SetEmpty(31, false);
    m->SetField(33, Zl("600.00"));
    EXPECT_EQ(m->GetField(34), Zl("400.00"));
    EXPECT_FALSE(m->IsEmpty(34)); // a filled partner holds a value
    EXPECT_FALSE(m->Hint(33).show);
    m->SetField(33, Zl("1200.00"));
    EXPECT_EQ(m->GetField(34), Zl("400.00"));
    EXPECT_EQ(m->Hint(33).text, hint);
    EXPECT_EQ(m->Hint(34).text, hint);
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm),
              (Findings{{33, U("Suma kwot z poz.33 i 34 jest różna od kwoty z poz.31")}}));

    m->SetEmpty(33, false);
    m->SetField(30, Zl("2000.00"));
    m->SetField(36, Zl("1500.00")); // P32 = 1000.00: nothing left for the taxpayer
    EXPECT_EQ(m->GetField(35), Money());
    EXPECT_TRUE(m->IsEmpty(35));
    m->SetEmpty(36, false);
    ASSERT_TRUE(m->Save());
    auto again = Loaded(m->PodatId());
    EXPECT_EQ(AmountState(*again), AmountState(*m));
    EXPECT_EQ(Column("PitD", "P34", m->PodatId()).toLongLong(), RawZl("400.00"));
}

TEST_F(PitD, PartsAboveTheirWholeAreFlagged) {
    auto m = Form({{"P30", "500.00"}, {"P31", "800.00"}});
    EXPECT_EQ(m->GetField(32), Money());
    EXPECT_EQ(m->Hint(31).text, U("Wartość nie może być większa\rniż wartość z poz. 30"));
    EXPECT_TRUE(m->GetDruk(32));
    EXPECT_FALSE(m->GetDruk(40));
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm),
              (Findings{{31, U("Kwota z poz.31 nie może być większa od kwoty z poz.30")}}));
}

TEST_F(PitD, ChecksTheAmountsInTheFormsOrder) {
    struct Case {
        const char *name;
        std::map<QString, const char *> amounts;
        QVariantMap other;
        Findings expected;
    };
    const Case cases[] = {
        {"complete", {{"P30", "100.00"}, {"P35", "60.00"}, {"P36", "40.00"}}, {}, {}},
        {"split within 0.001 is still a finding",
         {{"P30", "100.00"}, {"P35", "60.00"}, {"P36", "40.0005"}},
         {},
         {{35, U("Suma kwot z poz.35 i 36 jest różna od kwoty z poz.32")}}},
        {"expense kind without an amount",
         {},
         {{"P37", "remont"}},
         {{38, U("Kwota odliczenia nie podana")}}},
        {"expense entered as 0 without a kind",
         {{"P38", "0"}},
         {},
         {{37, U("Rodzaj odliczenia nie podany")}, {38, U("Kwota odliczenia nie podana")}}},
        {"every whole and split exceeded",
         {{"P38", "10.00"},
          {"P41", "20.00"},
          {"P43", "1.00"},
          {"P45", "1.00"},
          {"P50", "5.00"},
          {"P52", "1.00"},
          {"P54", "1.00"}},
         {{"P37", "remont"}},
         {{41, U("Kwota z poz.41 nie może być większa od kwoty z poz.40")},
          {43, U("Suma kwot z poz.43 i 44 jest różna od kwoty z poz.41")},
          {45, U("Suma kwot z poz.45 i 46 jest różna od kwoty z poz.42")},
          {50, U("Kwota z poz.50 nie może być większa od kwoty z poz.49")},
          {52, U("Suma kwot z poz.52 i 53 jest różna od kwoty z poz.50")},
          {54, U("Suma kwot z poz.54 i 55 jest różna od kwoty z poz.51")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Couple(1);
        InsertForm("PitD", id, c.amounts, c.other);
        auto m = Loaded(id);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

TEST_F(PitD, PrintsDerivedPositionsWhenTheirPartIsUsed) {
    struct Case {
        const char *name;
        std::map<QString, const char *> amounts;
        QVariantMap other;
        std::map<int, bool> printed;
    };
    const Case cases[] = {
        {"nothing", {}, {}, {{30, false}, {32, false}, {40, false}, {42, false}, {49, false}}},
        {"interest entered as 0", {{"P30", "0"}}, {}, {{30, true}, {32, true}, {33, false}}},
        {"expense kind only", {}, {{"P37", "remont"}}, {{40, true}, {42, true}, {49, false}}},
        {"deducted part only", {{"P41", "0"}}, {}, {{40, true}, {42, true}}},
        {"savings entered", {{"P48", "0"}}, {}, {{49, true}, {51, true}, {47, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Couple(0);
        InsertForm("PitD", id, c.amounts, c.other);
        auto m = Loaded(id);
        for (const auto &[n, printed] : c.printed)
            EXPECT_EQ(m->GetDruk(n), printed) << "position " << n;
    }
}

TEST_F(PitD, TaxpayersShareGoesToTheReturnWheneverASplitWasEntered) {
    struct Case {
        const char *name;
        std::map<QString, const char *> amounts;
        const char *interest;
    };
    const Case cases[] = {
        {"no split", {{"P30", "2000.00"}}, "2000.00"},
        {"the taxpayer's share",
         {{"P30", "2000.00"}, {"P35", "1500.00"}, {"P36", "500.00"}},
         "1500.00"},
        {"all to the spouse", {{"P30", "2000.00"}, {"P36", "2000.00"}}, "0"},
        {"a share entered as 0", {{"P30", "2000.00"}, {"P35", "0"}}, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Form(c.amounts);
        EXPECT_EQ(m->TaxpayerPart(35), Zl(c.interest));
    }
}

TEST_F(PitD, IdentityOfTheSpouseCountsWhenPresent) {
    struct Case {
        const char *name;
        QVariantMap taxpayer;
        int mainReturn;
        Findings expected;
    };
    const QVariantMap noSpouse = {
        {"MNIP", ""},    {"MNazwisko", ""}, {"MImie", ""},   {"MDataUr", QVariant()},
        {"MPesel", ""},  {"MWojew", ""},    {"MPowiat", ""}, {"MGmina", ""},
        {"MUlica", ""},  {"MPosesja", ""},  {"MMiasto", ""}, {"MKodPoczt", ""},
        {"MPoczta", ""}, {"Sposob", 0},     {"Pesel", "123"}};
    QVariantMap wrongCode = {{"KodPoczt", "00 950"}};
    QVariantMap youngSpouse = {{"MDataUr", "1995-01-01"}, {"MPesel", ""}};
    const Case cases[] = {
        {"no spouse at all", noSpouse, 37, {{7, U("Nieprawidłowy PESEL")}}},
        {"an invalid postal code", wrongCode, 28, {{15, U("Nieprawidłowy numer kod pocztowego")}}},
        {"a young spouse without PESEL",
         youngSpouse,
         37,
         {{19, U("Data urodzenia [01-01-1995] poprawna?")}, {20, U("PESEL nie podany")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Couple(1, c.taxpayer);
        InsertForm("PitD", id, {});
        auto m = Loaded(id, c.mainReturn);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

TEST_F(PitD, AddressHintsOnlyForOurOwnReturns) {
    const int id = Couple(1, {{"KodPoczt", "00950"}, {"Wojew", "Mazowsze"}});
    InsertForm("PitD", id, {});
    auto pit28 = Loaded(id, 28);
    EXPECT_EQ(pit28->Osoba(kRolePodatnik).KodPoczt, "00950");
    EXPECT_FALSE(pit28->Hint(15).show);
    EXPECT_FALSE(pit28->Hint(8).show);
    auto pit37 = Loaded(id, 37);
    EXPECT_EQ(pit37->Osoba(kRolePodatnik).KodPoczt, "00-950");
    EXPECT_EQ(pit37->Hint(8).text, U("Nieprawidłowa nazwa województwa"));
    EXPECT_EQ(pit37->Caption(), "PIT/D - Jan Kowalski");
}

TEST_F(PitD, SpousePeselMismatchMarksOnlyTheSpouse) {
    const int id = Couple(1, {{"MDataUr", "1982-03-16"}});
    InsertForm("PitD", id, {});
    auto m = Loaded(id);
    const QString mismatch = U("Niezgodność data urodzenia - PESEL");
    EXPECT_EQ(m->Hint(20).text, mismatch);
    EXPECT_EQ(m->Hint(19).text, mismatch);
    EXPECT_FALSE(m->Hint(6).show);
    EXPECT_FALSE(m->Hint(7).show);
}

} // namespace
