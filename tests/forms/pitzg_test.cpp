#include "forms/pitzg/pitzg.h"
#include "forms/pitzg/pitzgsums.h"
#include "tests/forms/forms_fixture.h"

#include <memory>

namespace {

class PitZG : public FormsTest {
  protected:
    // A couple with the main return and the numbers of PIT/ZG attachments.
    int Taxpayer(const char *glowny, int pod = 2, int mal = 2, const QVariantMap &other = {}) {
        QVariantMap changes = other;
        changes["Glowny"] = glowny;
        changes["PitZGPod"] = pod;
        changes["PitZGMal"] = mal;
        return Couple(1, changes);
    }
    void Foreign(int id, const char *rodz, int nrZal, int pole, const char *revenue,
                 const char *costs) {
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", rodz},
                             {"NrZal", nrZal},
                             {"Pole", pole},
                             {"Przychod", RawZl(revenue)},
                             {"Koszty", RawZl(costs)}});
    }
    void Attachment(int id, const char *rodz, int nrZal,
                    const std::map<QString, const char *> &amounts,
                    const char *country = "Niemcy") {
        InsertForm("PitZG", id, amounts, {{"Rodz", rodz}, {"NrZal", nrZal}, {"P7", country}});
    }
    std::unique_ptr<TPitZG> Loaded(int id, int role = 0, int nrZal = 1) {
        auto m = std::make_unique<TPitZG>(dm.get());
        EXPECT_TRUE(m->Load(id, role, nrZal));
        return m;
    }
};

TEST_F(PitZG, ForeignIncomeIsRevenueLessCostsAndALossStaysNegative) {
    const int id = Taxpayer("PIT-36");
    Attachment(id, "P", 1, {{"P11", "300.00"}, {"P12", "5000.00"}, {"P14", "100.00"}});
    Foreign(id, "P", 1, 9, "1000.00", "250.00");
    Foreign(id, "P", 1, 10, "8000.00", "1000.00");
    Foreign(id, "P", 1, 13, "10000.00", "12000.00");
    auto m = Loaded(id);
    EXPECT_EQ(m->GetPole(9), Zl("750.00"));
    EXPECT_EQ(m->GetPole(13), Zl("-2000.00"));
    EXPECT_EQ(m->GetPole(27), Zl("5750.00"));
    EXPECT_EQ(m->GetPole(28), Zl("5000.00")); // 7 000.00 less the loss of 13
    EXPECT_EQ(m->GetPole(29), Zl("400.00"));
    EXPECT_TRUE(m->GetDruk(13));
    EXPECT_FALSE(m->GetDruk(16));
    EXPECT_FALSE(m->GetDruk(30));

    m->SetPrzychod(13, Zl("12000.00"));
    EXPECT_EQ(m->GetPole(13), Money());
    EXPECT_FALSE(m->GetDruk(13));
    EXPECT_EQ(m->GetPole(28), Zl("7000.00"));
    m->SetKoszty(16, Zl("-5.00")); // negatives are ignored
    EXPECT_EQ(m->Koszty(16), Money());
    EXPECT_TRUE(messages.Texts().isEmpty());
    m->SetPrzychod(11, Zl("1.00"));
    m->SetKoszty(12, Zl("1.00"));
    EXPECT_EQ(messages.Texts(), (QStringList{U("Procedura: SetPrzychod - pole: 11 nieokreślone."),
                                             U("Procedura: SetKoszty - pole: 12 nieokreślone.")}));
}

// Only the part of the main return is read, printed and written; what is
// stored for another part stays in the table.
TEST_F(PitZG, MainReturnChoosesThePart) {
    const struct Case {
        const char *glowny;
        std::vector<int> printed, blank;
        Money p28, p30, p32;
    } cases[] = {
        {"PIT-36", {10, 11, 27, 28, 29}, {30, 31, 32, 33}, Zl("700.00"), Money(), Money()},
        {"PIT-36L", {30, 31}, {10, 11, 27, 28, 29, 32, 33}, Money(), Zl("400.00"), Money()},
        {"PIT-38", {32, 33}, {10, 11, 27, 28, 29, 30, 31}, Money(), Money(), Zl("-50.00")},
        {"PIT-37", {10, 11, 27, 28, 29}, {30, 31, 32, 33}, Zl("700.00"), Money(), Money()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.glowny);
        const int id = Taxpayer(c.glowny);
        Attachment(id, "P", 1, {{"P11", "90.00"}, {"P31", "40.00"}, {"P33", "10.00"}});
        Foreign(id, "P", 1, 10, "1000.00", "300.00");
        Foreign(id, "P", 1, 30, "500.00", "100.00");
        Foreign(id, "P", 1, 32, "50.00", "100.00");
        auto m = Loaded(id);
        EXPECT_EQ(m->GetPole(28), c.p28);
        EXPECT_EQ(m->GetPole(30), c.p30);
        EXPECT_EQ(m->GetPole(32), c.p32);
        for (int n : c.printed)
            EXPECT_TRUE(m->GetDruk(n)) << n;
        for (int n : c.blank)
            EXPECT_FALSE(m->GetDruk(n)) << n;
        ASSERT_TRUE(m->Save());
        for (const char *column : {"P11", "P31", "P33"})
            EXPECT_NE(dm->Scalar(QString("SELECT %1 FROM PitZG WHERE PodatId=?").arg(column), {id}),
                      QVariant())
                << column;
    }
}

TEST_F(PitZG, SpouseAttachmentHoldsHerIdentityAndIsStoredUnderHerRole) {
    const int id = Taxpayer("PIT-36");
    Attachment(id, "M", 2, {{"P14", "120.00"}}, "Francja");
    Foreign(id, "M", 2, 13, "1000.00", "0"); // the income of the tax in 14
    auto m = Loaded(id, 1, 2);
    EXPECT_EQ(m->Caption(), "PIT/ZG [2] - Anna Kowalska");
    EXPECT_EQ(m->Count(), 2);
    EXPECT_EQ(m->Country(), "Francja");
    EXPECT_EQ(m->GetPole(14), Zl("120.00"));
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), Findings{});

    m->SetIdentityField(kRolePodatnik, IdField::Nazwisko, U("Nowak"));
    m->SetField(17, Zl("30.00"));
    m->SetEmpty(17, false);
    m->SetEmpty(23, false);
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Podatnik", "MNazwisko", id), "Nowak");
    EXPECT_EQ(Column("Podatnik", "Nazwisko", id), "Kowalski");
    EXPECT_EQ(dm->Scalar("SELECT P17 FROM PitZG WHERE PodatId=? AND Rodz='M' AND NrZal=2", {id}),
              RawZl("30.00"));
    EXPECT_EQ(Count("PitZG"), 1);
    auto again = Loaded(id, 1, 2);
    EXPECT_EQ(AmountState(*again), AmountState(*m));
    EXPECT_FALSE(again->IsEmpty(23)); // an entered 0 stays entered
    EXPECT_TRUE(again->IsEmpty(20));
    auto taxpayers = Loaded(id, 0, 2);
    EXPECT_EQ(taxpayers->GetPole(14), Money());
    EXPECT_EQ(taxpayers->Osoba(kRolePodatnik).Nazwisko, "Kowalski");
}

TEST_F(PitZG, CheckReportsTheIdentificationWhereTheFormHasIt) {
    const int id = Taxpayer("PIT-38", 1, 0,
                            {{"NIP", "123-456-78-90"},
                             {"Nazwisko", ""},
                             {"Imie", ""},
                             {"DataUr", "1995-03-01"},
                             {"Pesel", "1234"}});
    Attachment(id, "P", 1, {}, "  ");
    auto m = Loaded(id);
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), (Findings{{1, U("Nieprawidłowy NIP podatnika")},
                                       {3, U("Nazwisko podatnika nie podane")},
                                       {4, U("Imię podatnika nie podane")},
                                       {5, U("Data urodzenia [01-03-1995] poprawna?")},
                                       {7, U("Państwo uzyskania dochodu nie podane")}}));
    m->SetNIP(kRolePodatnik, "");
    m->SetDataUr(kRolePodatnik, QDate());
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm)[0],
              (std::pair<int, formstest::Text>{1, U("NIP podatnika nie podany")}));
    EXPECT_EQ(ErrorsOf(*dm)[3],
              (std::pair<int, formstest::Text>{5, U("Data urodzenia podatnika nie podana")}));
}

// Column d is the tax on column c's income: beside income exempt with
// progression alone (column b) it is reported, and stays as entered.
TEST_F(PitZG, TaxPaidAbroadWithoutItsIncomeIsReported) {
    const QString text = U("Podatek zapłacony za granicą (kolumna d) bez dochodu w kolumnie c");
    const int id = Taxpayer("PIT-36");
    Attachment(id, "P", 1,
               {{"P11", "300.00"}, {"P12", "5000.00"}, {"P14", "100.00"}, {"P20", "80.00"}});
    Foreign(id, "P", 1, 9, "1000.00", "0"); // column b only in row 1
    Foreign(id, "P", 1, 13, "2000.00", "500.00");
    Foreign(id, "P", 1, 19, "500.00", "800.00"); // a loss in column c of row 4
    auto m = Loaded(id);
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), (Findings{{11, text}, {20, text}}));
    EXPECT_EQ(m->GetPole(29), Zl("480.00"));
    // the same amounts under PIT-38 are another part of the form
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET Glowny='PIT-38' WHERE PodatId=?", {id}));
    Loaded(id)->Check();
    EXPECT_EQ(ErrorsOf(*dm), Findings{});
}

// The foreign pairs count in the returns whether or not the attachment has
// been saved, so the attachment shows them from the start.
TEST_F(PitZG, ForeignPairsShowBeforeTheAttachmentIsSaved) {
    const int id = Taxpayer("PIT-38", 1, 0);
    Foreign(id, "P", 1, 32, "2000.00", "500.00");
    auto m = Loaded(id);
    EXPECT_FALSE(m->FormRowRead());
    EXPECT_EQ(m->GetPole(32), Zl("1500.00"));
}

TEST_F(PitZG, SumsOverThePersonsAttachments) {
    const int id = Taxpayer("PIT-38", 2, 1);
    Attachment(id, "P", 1, {{"P33", "10.00"}});
    Attachment(id, "P", 2, {{"P33", "25.50"}});
    Attachment(id, "P", 3, {{"P33", "1000.00"}}); // beyond the count of 2
    Attachment(id, "M", 1, {{"P33", "7.00"}});
    Foreign(id, "P", 1, 32, "1000.00", "100.00");
    Foreign(id, "P", 2, 32, "2000.00", "0.00");
    Foreign(id, "M", 1, 32, "400.00", "50.00");
    const ForeignPair p = SumForeignPair(*dm, id, 0, 32);
    EXPECT_EQ(p.revenue, Zl("3000.00"));
    EXPECT_EQ(p.costs, Zl("100.00"));
    EXPECT_EQ(SumPitZGPosition(*dm, id, 0, 33), Zl("35.50"));
    EXPECT_EQ(SumPitZGPosition(*dm, id, 0, 32), Zl("2900.00"));
    EXPECT_EQ(SumPitZGPosition(*dm, id, 1, 33), Zl("7.00"));
    EXPECT_EQ(SumForeignPair(*dm, id, 1, 32).revenue, Zl("400.00"));
    EXPECT_EQ(SumForeignPair(*dm, id, 0, 30).revenue, Money());
    EXPECT_EQ(SumPitZGPosition(*dm, 999, 0, 33), Money());
}

} // namespace
