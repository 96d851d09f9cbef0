#include "forms/pit37/pit37.h"
#include "tests/forms/forms_fixture.h"

#include <memory>

namespace {

class Pit37 : public FormsTest {
  protected:
    std::unique_ptr<TPit37> Loaded(int podatId) {
        auto m = std::make_unique<TPit37>(dm.get());
        EXPECT_TRUE(m->Load(podatId));
        return m;
    }
    // A couple filing in the given way with the given PIT-37 columns.
    std::unique_ptr<TPit37> Return(int sposob, const std::map<QString, const char *> &amounts,
                                   const QVariantMap &taxpayer = {}) {
        const int id = Couple(sposob, taxpayer);
        InsertForm("Pit37", id, amounts);
        return Loaded(id);
    }
};

const QString kCheckRow = U("Należy sprawdzić, czy pozycja nie powinna być wypełniona");

struct Figures {
    const char *name;
    int sposob;
    std::map<QString, const char *> stored;
    std::map<int, const char *> expected;
};

TEST_F(Pit37, ComputesTheFormsFiguresToTheGrosz) {
    const std::map<QString, const char *> wages = {
        {"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}};
    const Figures cases[] = {
        {"alone",
         0,
         wages,
         {{37, "48698.00"},
          {38, "0"},
          {58, "50000.00"},
          {59, "1302.00"},
          {60, "48698.00"},
          {61, "6000.00"},
          {91, "48698.00"},
          {99, "48698.00"},
          {100, "48698.00"},
          {101, "9262.31"},
          {103, "9262.31"},
          {108, "9262.31"},
          {112, "9262.00"},
          {113, "6000.00"},
          {114, "3262.00"},
          {115, "0"}}},
        {"jointly, the spouse without income",
         1,
         wages,
         {{99, "48698.00"}, {100, "24349.00"}, {101, "8107.54"}, {112, "8108.00"}}},
        {"as a single parent", 3, wages, {{100, "24349.00"}, {101, "8107.54"}}},
        {"half of 10 001.00 rounds up",
         2,
         {{"P35", "10001.00"}},
         {{99, "10001.00"}, {100, "5001.00"}}},
        {"contributions above the income",
         0,
         {{"P35", "1000.00"}, {"P89", "1500.00"}},
         {{89, "1000.00"}, {91, "0"}, {99, "0"}}},
        {"a loss is not netted against other rows",
         0,
         {{"P35", "1000.00"}, {"P36", "3000.00"}, {"P43", "5000.00"}},
         {{37, "0"}, {38, "2000.00"}, {45, "5000.00"}, {59, "3000.00"}, {60, "5000.00"}}},
        {"health jointly, the spouse's above the tax",
         1,
         {{"P102", "500.00"}, {"P104", "100.00"}, {"P105", "1000.00"}},
         {{103, "500.00"}, {104, "0"}, {105, "500.00"}, {108, "0"}}},
        {"health jointly, both covered",
         1,
         {{"P102", "500.00"}, {"P104", "100.00"}, {"P105", "300.00"}},
         {{104, "100.00"}, {105, "300.00"}, {108, "100.00"}}},
        {"health jointly, the spouse's cut",
         1,
         {{"P102", "350.00"}, {"P104", "100.00"}, {"P105", "300.00"}},
         {{104, "100.00"}, {105, "250.00"}, {108, "0"}}},
        {"health alone, the spouse's ignored",
         0,
         {{"P102", "50.00"}, {"P104", "100.00"}, {"P105", "300.00"}},
         {{104, "50.00"}, {105, "0"}}},
        {"housing from income and from tax",
         0,
         {{"P35", "10000.00"}, {"P95", "2000.00"}, {"P96", "9000.00"}, {"P109", "500.00"}},
         {{95, "2000.00"},
          {97, "8000.00"},
          {98, "1000.00"},
          {99, "0"},
          {109, "500.00"},
          {110, "0"},
          {111, "500.00"}}},
    };
    for (const Figures &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Return(c.sposob, c.stored);
        for (const auto &[n, value] : c.expected)
            EXPECT_EQ(m->GetPole(n), Zl(value)) << "position " << n;
    }
}

TEST_F(Pit37, OppAmountIsCutToTensOfGroszeAndLimitedToOnePercent) {
    auto m = Return(0, {{"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}});
    EXPECT_EQ(m->LimitOPP(), Zl("92.60"));
    m->SetField(126, Zl("92.69"));
    EXPECT_EQ(m->GetPole(126), Zl("92.60"));
    EXPECT_FALSE(m->Hint(126).show);
    m->SetField(126, Zl("92.71"));
    EXPECT_EQ(m->Hint(126).color, kHintRed);
    EXPECT_EQ(m->Hint(126).text,
              U("Wnioskowana kwota przekracza kwotę\rmożliwą do odliczenia = 92,60 zł"));
    m->SetEmpty(126, false);
    m->Text(124) = U("Fundacja");
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm),
              (Findings{{125, U("Numer KRS nie podany")},
                        {126, U("Wnioskowana kwota przekracza kwotę możliwego odliczenia")}}));
    m->SetField(126, Zl("0.05"));
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), (Findings{{125, U("Numer KRS nie podany")},
                                       {126, U("Wnioskowana kwota nie podana")}}));
}

TEST_F(Pit37, PitOAmountsAreLimitedByIncomeAndTaxWithGreenHints) {
    struct Case {
        const char *name;
        int sposob;
        std::map<QString, const char *> pit37, pitO;
        std::map<int, const char *> expected;
        std::map<int, QString> greenHints;
    };
    const QString byIncome =
        U("Kwota z PIT/O (5 000,00 zł) została ograniczona\rdo kwoty z poz.91");
    const Case cases[] = {
        {"from income above the income",
         0,
         {{"P35", "3000.00"}},
         {{"P13", "5000.00"}},
         {{91, "3000.00"}, {93, "3000.00"}, {99, "0"}},
         {{93, byIncome}}},
        {"from tax jointly: the taxpayer's first, the spouse the rest",
         1,
         {{"P102", "500.00"}},
         {{"P30", "300.00"}, {"P31", "400.00"}},
         {{106, "300.00"}, {107, "200.00"}, {108, "0"}},
         {{107,
           U("Kwota z PIT/O (400,00 zł) została ograniczona\rdo kwoty możliwego odliczenia")}}},
        {"from tax alone",
         0,
         {{"P102", "500.00"}},
         {{"P30", "800.00"}, {"P31", "400.00"}},
         {{106, "500.00"}, {107, "0"}},
         {{106,
           U("Kwota z PIT/O (800,00 zł) została ograniczona\rdo kwoty możliwego odliczenia")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Couple(c.sposob, {{"PitO", 1}});
        InsertForm("Pit37", id, c.pit37);
        InsertForm("PitO", id, c.pitO, {{"NrZal", 1}});
        auto m = Loaded(id);
        for (const auto &[n, value] : c.expected)
            EXPECT_EQ(m->GetPole(n), Zl(value)) << "position " << n;
        for (int n : {93, 94, 106, 107}) {
            const bool green = c.greenHints.count(n) > 0;
            EXPECT_EQ(m->Hint(n).show, green) << "position " << n;
            if (green) {
                EXPECT_EQ(m->Hint(n).color, kHintGreen);
                EXPECT_EQ(m->Hint(n).text, c.greenHints.at(n));
            }
        }
    }
}

TEST_F(Pit37, PitDFeedsTheTaxpayersShareOrTheWholeAmount) {
    struct Case {
        const char *name;
        std::map<QString, const char *> pitD;
        const char *p95, *p96, *p109;
    };
    const Case cases[] = {
        {"no split: the whole amount", {{"P30", "2000.00"}}, "2000.00", "0", "0"},
        {"the taxpayer's share",
         {{"P30", "2000.00"}, {"P35", "1500.00"}, {"P36", "500.00"}},
         "1500.00",
         "0",
         "0"},
        {"the whole amount to the spouse",
         {{"P30", "2000.00"}, {"P35", "0"}, {"P36", "2000.00"}},
         "0",
         "0",
         "0"},
        {"expenses and savings",
         {{"P38", "1000.00"}, {"P45", "300.00"}, {"P46", "700.00"}, {"P47", "12000.00"}},
         "0",
         "300.00",
         "11340.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Couple(0, {{"PitDPod", 1}});
        InsertForm("Pit37", id, {{"P35", "90000.00"}, {"P95", "7.00"}});
        InsertForm("PitD", id, c.pitD);
        auto m = Loaded(id);
        EXPECT_EQ(m->GetEntered(95), Zl(c.p95));
        EXPECT_EQ(m->GetPole(96), Zl(c.p96));
        EXPECT_EQ(m->GetPole(109), Zl(c.p109));
        m->SetField(95, Zl("1.00")); // entered on PIT/D only
        EXPECT_EQ(m->GetEntered(95), Zl(c.p95));
    }
}

TEST_F(Pit37, PitDInterestBeyondTheIncomeIsCutWithAGreenHint) {
    const int id = Couple(0, {{"PitDPod", 1}});
    InsertForm("Pit37", id, {{"P35", "1000.00"}});
    InsertForm("PitD", id, {{"P30", "2000.00"}});
    auto m = Loaded(id);
    EXPECT_EQ(m->GetPole(95), Zl("1000.00"));
    EXPECT_EQ(m->Hint(95).color, kHintGreen);
    EXPECT_EQ(m->Hint(95).text,
              U("Kwota z PIT/D (2 000,00 zł) została ograniczona\rdo kwoty możliwego odliczenia"));
}

TEST_F(Pit37, SpouseIncomeLeftAfterFilingAloneIsIgnoredButKept) {
    const int id = Couple(0);
    InsertForm("Pit37", id,
               {{"P35", "5000.00"}, {"P39", "500.00"}, {"P62", "1000.00"}, {"P66", "200.00"}});
    auto m = Loaded(id);
    EXPECT_EQ(m->GetPole(99), Zl("5000.00"));
    EXPECT_EQ(m->GetPole(113), Zl("500.00"));
    for (int n : {62, 66, 85, 88, 92})
        EXPECT_EQ(m->GetPole(n), Money()) << n;
    for (int n : {62, 66, 85, 88})
        EXPECT_FALSE(m->GetDruk(n)) << n;
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), (Findings{{36, kCheckRow}}));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Pit37", "P62", id).toLongLong(), RawZl("1000.00"));
    EXPECT_EQ(Column("Podatnik", "MNazwisko", id).toString(), "Kowalska");
}

TEST_F(Pit37, ChecksIncomeRowsHousingBoxesAndNotes) {
    struct Case {
        const char *name;
        int sposob;
        QVariantMap taxpayer;
        std::map<QString, const char *> amounts;
        QVariantMap other;
        Findings expected;
    };
    const QString tick = U("Należy zaznaczyć właściwy kwadrat");
    const QString elsewhere = U("Pozycję wypełniają podatnicy, którzy załącznik PIT/D dołączyli "
                                "do innego niż składane zeznanie");
    const Case cases[] = {
        {"complete", 1, {}, {{"P35", "1.00"}, {"P36", "0"}, {"P39", "0"}}, {}, {}},
        {"empty amounts of used rows",
         1,
         {},
         {{"P40", "100.00"}, {"P44", "5.00"}, {"P71", "2.00"}},
         {},
         {{42, kCheckRow}, {43, kCheckRow}, {47, kCheckRow}, {70, kCheckRow}, {74, kCheckRow}}},
        {"housing relief without PIT/D and boxes",
         0,
         {},
         {{"P35", "10000.00"}, {"P36", "0"}, {"P39", "0"}, {"P109", "1.00"}},
         {},
         {{120, tick}, {121, tick}}},
        {"PIT/D attached and box 1 of 121",
         0,
         {{"PitDPod", 1}},
         {},
         {{"P121_1", 1}},
         {{121, elsewhere}}},
        {"box 2 of 120 without the spouse's data",
         0,
         {},
         {},
         {{"P120_2", 1}, {"P122", "  \n "}},
         {{122, U("Pozycja powinna być wypełniona ponieważ zaznaczono w poz.120 kwadrat nr 2")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Couple(c.sposob, c.taxpayer);
        InsertForm("Pit37", id, c.amounts, c.other);
        if (c.taxpayer.contains("PitDPod"))
            InsertForm("PitD", id, {});
        auto m = Loaded(id);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
        EXPECT_EQ(dm->ErrorSummary(), c.expected.empty() ? U(" W formularzu nie znaleziono błędów")
                                                         : U(" Liczba błędów i ostrzeżeń: ") +
                                                               QString::number(c.expected.size()));
    }
}

TEST_F(Pit37, TaxpayerWithoutARowGetsTheIdentityFindingsOnly) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Glowny", "PIT-37"}, {"Sposob", 7}});
    auto m = Loaded(id);
    EXPECT_EQ(m->FilingKind(), 0);
    EXPECT_EQ(m->GetPole(112), Money());
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), (Findings{{1, "NIP podatnika nie podany"},
                                       {7, "Nazwa urzędu skarbowego nie podana"},
                                       {10, "Imię podatnika nie podane"},
                                       {11, "Data urodzenia podatnika nie podana"},
                                       {12, "PESEL nie podany"},
                                       {13, "Nazwa województwa nie podana"},
                                       {14, "Nazwa powiatu nie podana"},
                                       {15, "Nazwa gminy nie podana"},
                                       {16, "Nazwa ulicy nie podana"},
                                       {17, "Numer domu nie podany"},
                                       {19, "Nazwa miejscowości nie podana"},
                                       {20, "Kod pocztowy nie podany"}}));
    EXPECT_EQ(dm->ErrorSummary(), U(" Liczba błędów i ostrzeżeń: 12"));
}

TEST_F(Pit37, SetFieldIgnoresNegativeUnchangedAndStateDependentPositions) {
    auto m = Return(1, {{"P35", "100.00"}});
    m->SetField(35, Zl("-5.00"));
    m->SetField(35, Zl("100.00"));
    m->SetField(35, kAmountLimit + Money::FromRaw(1));
    EXPECT_EQ(m->GetPole(35), Zl("100.00"));
    m->SetField(43, kAmountLimit);
    EXPECT_EQ(m->GetPole(43), kAmountLimit);
    m->SetField(96, Zl("50.00")); // jointly: PIT/D amounts are not entered here
    EXPECT_EQ(m->GetPole(96), Money());
    EXPECT_TRUE(messages.entries.empty());
    m->SetField(37, Zl("1.00"));
    EXPECT_EQ(m->GetPole(120), Money());
    EXPECT_FALSE(m->GetDruk(124));
    EXPECT_EQ(messages.Texts(), (QStringList{U("Procedura: SetField - pole: 37 nieokreślone."),
                                             U("Procedura: GetPole - pole: 120 nieokreślone."),
                                             U("Procedura: GetDruk - pole: 124 nieokreślone.")}));
    m->SetField(36, Zl("30.00"));
    EXPECT_EQ(m->GetPole(37), Zl("70.00"));
    EXPECT_TRUE(m->IsEmpty(36)); // the caller sets the empty flag
    EXPECT_TRUE(m->IsEmpty(200));
    m->SetEmpty(200, false);
    EXPECT_TRUE(m->IsEmpty(200));
}

TEST_F(Pit37, StoredValueFindingLastsUntilThePositionIsGiven) {
    const int id = Couple(0);
    InsertForm("Pit37", id, {{"P35", "100.00"}, {"P36", "10.00"}, {"P39", "5.00"}});
    ASSERT_TRUE(dm->Exec("UPDATE Pit37 SET P35='12.50', P102=? WHERE PodatId=?",
                         {qlonglong(kAmountLimit.Raw()) + 1, id}));
    auto m = Loaded(id);
    const QString badAmount = U("Nieprawidłowy zapis kwoty");
    const QString beyond = U("Kwota poza zakresem");
    const Findings found{{35, badAmount}, {102, beyond}, {35, kCheckRow}};
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), found);
    m->SetEmpty(35, true); // as the editor passes on the empty control
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), found);
    m->SetEmpty(35, false); // typed 0: given
    m->SetField(102, Zl("1.00"));
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), Findings{});
    m->SetEmpty(102, false);
    ASSERT_TRUE(m->Save());
    EXPECT_FALSE(Column("Pit37", "P35", id).isNull());
    EXPECT_EQ(Column("Pit37", "P35", id).toLongLong(), 0);
    EXPECT_EQ(Column("Pit37", "P102", id).toLongLong(), RawZl("1.00"));
}

TEST_F(Pit37, PrintsByThePositionsRules) {
    const int id = Couple(0, {{"PitO", 2}, {"Pit2K", 1}});
    InsertForm("Pit37", id, {{"P35", "0"}, {"P40", "10.00"}, {"P96", "0"}});
    auto m = Loaded(id);
    const std::pair<int, bool> cases[] = {
        {35, true},   // entered as 0
        {36, false},  // empty
        {37, false},  // 0
        {41, true},   // not 0
        {58, true},   // always
        {62, false},  // the spouse's, filing alone
        {93, false},  // not above 0
        {96, true},   // entered as 0
        {97, true},   // as 96
        {110, false}, // as 109
        {116, true},  // two PIT/O
        {117, false}, // no PIT/D
        {118, true},  // PIT-2K
        {119, false}, // no NIP-3
    };
    for (const auto &[n, printed] : cases)
        EXPECT_EQ(m->GetDruk(n), printed) << "position " << n;
    EXPECT_EQ(m->AttachmentCount(116), 2);
}

TEST_F(Pit37, SavedReturnLoadsTheSame) {
    const int id = Couple(1, {{"PitO", 1}});
    InsertForm("PitO", id, {{"P13", "100.00"}}, {{"NrZal", 1}});
    auto m = Loaded(id);
    m->SetField(35, Zl("40000.00"));
    m->SetEmpty(35, false);
    m->SetField(89, Zl("50000.00"));
    m->SetEmpty(89, false);
    m->SetField(62, Zl("0"));
    m->SetEmpty(62, false);
    m->SetField(126, Zl("12.34"));
    m->SetEmpty(126, false);
    m->SetCel(2, true);
    m->SetP121(3, true);
    m->Memo(123) = QStringList{"linia 1", U("linia 2 ąę")};
    m->Text(129) = U("Jan Pełnomocnik");
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Pit37", "P89", id).toLongLong(), RawZl("50000.00")); // as entered
    EXPECT_TRUE(Column("Pit37", "P36", id).isNull());

    auto again = Loaded(id);
    EXPECT_EQ(AmountState(*again), AmountState(*m));
    EXPECT_EQ(again->GetEntered(89), Zl("50000.00"));
    EXPECT_EQ(again->GetPole(89), Zl("40000.00"));
    EXPECT_TRUE(again->GetBox(8, 2));
    EXPECT_FALSE(again->GetBox(8, 1));
    EXPECT_TRUE(again->GetBox(121, 3));
    EXPECT_EQ(again->Memo(123), m->Memo(123));
    EXPECT_EQ(again->Text(129), m->Text(129));
}

TEST_F(Pit37, HousingColumnsAreKeptWhenTheyComeFromPitD) {
    const int id = Couple(0, {{"PitDPod", 1}});
    InsertForm("Pit37", id, {{"P96", "123.00"}});
    InsertForm("PitD", id, {{"P38", "50.00"}});
    auto m = Loaded(id);
    EXPECT_EQ(m->GetPole(96), Zl("50.00"));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Pit37", "P96", id).toLongLong(), RawZl("123.00"));
}

TEST_F(Pit37, BoxGroupsKeepTheirRules) {
    TPit37 m(dm.get());
    EXPECT_TRUE(m.GetBox(8, 1));
    m.SetCel(1, false);
    EXPECT_TRUE(m.GetBox(8, 2));
    m.SetP120(1, true);
    m.SetP120(2, true);
    EXPECT_FALSE(m.GetBox(120, 1));
    m.SetP120(2, false);
    EXPECT_FALSE(m.GetBox(120, 1) || m.GetBox(120, 2));
}

TEST_F(Pit37, IdentityGoesBackToTheRegisterFieldByField) {
    const int id = Couple(1);
    auto m = Loaded(id);
    EXPECT_EQ(m->Urzad(), U("Urząd Skarbowy Warszawa-Śródmieście"));
    m->Osoba(kRoleMalzonek).Nazwisko = "Nowak";
    m->SetKodPoczt(kRolePodatnik, "01234");
    m->SetUrzad("  Nieznany urząd ");
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Podatnik", "MNazwisko", id).toString(), "Nowak");
    EXPECT_EQ(Column("Podatnik", "KodPoczt", id).toString(), "01-234");
    EXPECT_EQ(Column("Podatnik", "UrzadId", id).toInt(), 0);
    EXPECT_EQ(Column("Podatnik", "Nazwisko", id).toString(), "Kowalski");
}

TEST_F(Pit37, MissingTaxpayerWarnsAndKeepsTheModel) {
    auto m = Return(0, {{"P35", "100.00"}});
    const int id = m->PodatId();
    EXPECT_FALSE(m->Load(999));
    EXPECT_EQ(m->PodatId(), id);
    EXPECT_EQ(m->GetPole(35), Zl("100.00"));
    ASSERT_TRUE(dm->Exec("DELETE FROM Podatnik WHERE PodatId=?", {id}));
    m->SetField(35, Zl("200.00"));
    EXPECT_FALSE(m->Save());
    EXPECT_EQ(Column("Pit37", "P35", id).toLongLong(), RawZl("100.00"));
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_EQ(messages.Texts()[0], "Brak podatnika [PodatId = [999].");
    // a save says in words what happened
    EXPECT_TRUE(
        messages.Texts()[1].startsWith(QString("Brak podatnika [PodatId = [%1].\n").arg(id)));
    EXPECT_TRUE(messages.Texts()[1].contains(QString::fromUtf8("nie ma już w wykazie")));
    EXPECT_TRUE(messages.Texts()[1].contains(QString::fromUtf8("Nic nie zapisano.")));
}

} // namespace

namespace {

QStringList &QtWarnings() {
    static QStringList warnings;
    return warnings;
}

void KeepWarning(QtMsgType type, const QMessageLogContext &, const QString &text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        QtWarnings() << text;
}

TEST_F(Pit37, ModelMayOutliveItsDataModule) {
    const int id = Couple(1, {{"PitO", 1}, {"PitDPod", 1}});
    InsertForm("Pit37", id, {{"P35", "100.00"}});
    QtWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    {
        TPit37 m(dm.get());
        ASSERT_TRUE(m.Load(id));
        Reopen(); // the statements prepared by the model were on the old connection
    }
    TPit37 fresh(dm.get());
    EXPECT_TRUE(fresh.Load(id));
    EXPECT_EQ(fresh.GetPole(35), Zl("100.00"));
    qInstallMessageHandler(previous);
    EXPECT_EQ(QtWarnings(), QStringList());
}

} // namespace
