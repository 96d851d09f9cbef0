#include "app/globals.h"
#include "forms/pit36/pit36.h"
#include "print/przelew/przelew.h"
#include "print/przelew/przelewslip.h"
#include "tests/forms/forms_fixture.h"

#include <functional>

namespace {

using formstest::Text;

TEST(PrzelewWords, SpellTheAmountAndTellWhetherItFitsTheBoxes) {
    struct Case {
        const char *amount;
        const char *words;
        bool fits;
    } cases[] = {
        {"123.45", "JED*DWA*TRZ*45/100", true},
        {"0", "ZER*0/100", true},
        {"0.01", "ZER*1/100", true},
        {"99999.99", "DZI*DZI*DZI*DZI*DZI*99/100", true},      // 26 characters
        {"100000.00", "JED*ZER*ZER*ZER*ZER*ZER*0/100", false}, // 29
        {"999999999.99", "DZI*DZI*DZI*DZI*DZI*DZI*DZI*DZI*DZI*99/100", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Text(AmountInDigitWords(Zl(c.amount))), Text(c.words)) << c.amount;
        EXPECT_EQ(WordsFit(Zl(c.amount)), c.fits) << c.amount;
    }
}

TEST(PrzelewAmount, IsKeptAtGroszeWithinTheSlipsBoxes) {
    const std::pair<const char *, const char *> cases[] = {
        {"12.345", "12.35"},
        {"12.3449", "12.34"},
        {"0.005", "0.01"},
        {"-5.00", "0"},
        {"1000000000.00", "999999999.99"},
    };
    for (const auto &[typed, kept] : cases) {
        const Money m = PrzelewAmount(Zl(typed));
        EXPECT_EQ(m, Zl(kept)) << typed;
        // the digits and the words say the same grosze
        EXPECT_TRUE(
            AmountInDigitWords(m).endsWith(QString::number(m.Raw() % 10000 / 100) + "/100"));
        EXPECT_EQ(m.Raw() % 100, 0) << typed;
    }
}

TPrzelewDane Complete() {
    TPrzelewDane d;
    d.nazwaA = "US WARSZAWA";
    d.kontoUS = "61109010140000071219812874";
    d.kwota = Zl("3262.00");
    d.kontoNad = AmountInDigitWords(d.kwota);
    d.nadawca1 = "KOWALSKI JAN";
    d.nip = "526-025-09-95";
    d.okres = "07R";
    d.symbol = "PIT37";
    return d;
}

TEST(PrzelewCheck, StopsAtTheFirstFailureInTheFormsOrder) {
    using F = PrzelewField;
    struct Case {
        const char *what;
        std::function<void(TPrzelewDane &)> change;
        F field;
        const char *message;
    } cases[] = {
        {"everything missing", [](TPrzelewDane &d) { d = TPrzelewDane{}; }, F::NazwaAUS,
         "Nazwa i adres organu podatkowego muszą być podane."},
        {"office name blank", [](TPrzelewDane &d) { d.nazwaA = "   "; }, F::NazwaAUS,
         "Nazwa i adres organu podatkowego muszą być podane."},
        {"office account blank, amount too",
         [](TPrzelewDane &d) {
             d.kontoUS = " ";
             d.kwota = Money();
         },
         F::KontoUS, "Numer rachunku bankowego organu podatkowego\rmusi być podany."},
        {"amount 0", [](TPrzelewDane &d) { d.kwota = Money(); }, F::Kwota,
         "Kwota wpłaty/przelewu musi być podana."},
        {"words blank", [](TPrzelewDane &d) { d.kontoNad = "  "; }, F::KontoNad,
         "Kwota słownie musi być podana."},
        {"payer's account blank",
         [](TPrzelewDane &d) {
             d.wplata = false;
             d.kontoNad.clear();
         },
         F::KontoNad, "Numer rachunku bankowego zobowiązanego musi być podany."},
        {"words beyond the boxes", [](TPrzelewDane &d) { d.kwota = Zl("100000.00"); }, F::Kwota,
         "Kwota słownie nie mieści się w 27 kratkach formularza.\rKwotę od 100 000 zł należy "
         "zapłacić przelewem\ralbo podzielić na kilka wpłat."},
        {"payer blank", [](TPrzelewDane &d) { d.nadawca1.clear(); }, F::Nadawca1,
         "Nazwa i adres zobowiązanego muszą być podane."},
        {"NIP blank", [](TPrzelewDane &d) { d.nip = " - "; }, F::Nip,
         "NIP zobowiązanego musi być podany."},
        {"NIP wrong check digit", [](TPrzelewDane &d) { d.nip = "5260250996"; }, F::Nip,
         "NIP zobowiązanego jest nieprawidłowy."},
        {"NIP of nine digits", [](TPrzelewDane &d) { d.nip = "526-025-09-9"; }, F::Nip,
         "NIP zobowiązanego jest nieprawidłowy."},
        {"NIP with a letter", [](TPrzelewDane &d) { d.nip = "526025099A5"; }, F::Nip,
         "NIP zobowiązanego jest nieprawidłowy."},
        {"period blank", [](TPrzelewDane &d) { d.okres = " "; }, F::Okres,
         "Okres musi być podany."},
        {"symbol blank", [](TPrzelewDane &d) { d.symbol.clear(); }, F::Symbol,
         "Symbol formularza lub płatności musi być podany."},
    };
    for (const Case &c : cases) {
        TPrzelewDane d = Complete();
        c.change(d);
        const auto fault = PrzelewCheck(d);
        ASSERT_TRUE(fault.has_value()) << c.what;
        EXPECT_EQ(fault->field, c.field) << c.what;
        EXPECT_EQ(Text(fault->message), Text(c.message)) << c.what;
    }
}

TEST(PrzelewCheck, PassesAWholeSlipWhateverTheNipsGrouping) {
    const std::function<void(TPrzelewDane &)> passing[] = {
        [](TPrzelewDane &) {},
        [](TPrzelewDane &d) { d.nip = "5260250995"; }, // bare, as usual on a slip
        [](TPrzelewDane &d) { d.nip = "526 025 09 95"; },
        [](TPrzelewDane &d) { d.nip = "526-02-50-995"; },
        [](TPrzelewDane &d) { d.nip = " 52-60-25-09-95 "; },
        [](TPrzelewDane &d) { // a REGON is no NIP
            d.typ = "R - REGON";
            d.nip = "123456785";
        },
        [](TPrzelewDane &d) { // a large amount by transfer needs no words
            d.wplata = false;
            d.kwota = Zl("150000.00");
            d.kontoNad = "61109010140000071219812874";
        },
        [](TPrzelewDane &d) { d.kwota = Zl("99999.99"); },
    };
    int i = 0;
    for (const auto &change : passing) {
        TPrzelewDane d = Complete();
        change(d);
        const auto fault = PrzelewCheck(d);
        EXPECT_FALSE(fault.has_value()) << i << ": " << fault->message.toStdString();
        ++i;
    }
}

TEST(PrzelewRecord, DropsTheSeparatorsTheBoxesCannotTake) {
    TPrzelewDane d = Complete();
    d.kontoUS = "61 1090-1014_0000 0712 1981 2874";
    d.nip = "526-025 09-95";
    d.typ = QString::fromUtf8("1 - Dowód osobisty");
    d.kwota = -Zl("1.00");
    const TPrzelew p = BuildPrzelew(d);
    EXPECT_EQ(p.kontoUS, "61109010140000071219812874");
    EXPECT_EQ(p.identyfikator, "5260250995");
    EXPECT_EQ(p.typ, "1");
    EXPECT_EQ(p.kwota, Money());
}

TEST(PrzelewSlip, AmountAndSixthFieldAsTheBoxesTakeThem) {
    EXPECT_EQ(SlipAmount(Zl("1234.56")), "1234,56-----");
    EXPECT_EQ(SlipAmount(Zl("0")), "0,00--------");
    EXPECT_EQ(SlipAmount(Zl("999999999.99")), "999999999,99");
    EXPECT_EQ(SlipKontoNad("61 1090-1014 0000"), "61109010140000");
    EXPECT_EQ(SlipKontoNad("  12 34"), "  1234");
    EXPECT_EQ(SlipKontoNad("  "), "");
    EXPECT_EQ(SlipKontoNad(QString::fromUtf8("jed*pięć")), QString::fromUtf8("JED*PIĘĆ"));
}

class PrzelewDefaultsTest : public FormsTest {
  protected:
    int Office(const QVariantMap &columns) {
        Insert("Urzedy", columns);
        return dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    }
};

TEST_F(PrzelewDefaultsTest, ComeFromTheRegisterTheOfficeAndTheMainReturn) {
    const int office = Office({{"Nazwa", "US"},
                               {"NazwaA", U("Urząd Skarbowy")},
                               {"NazwaB", "Warszawa-Bielany"},
                               {"Konto", "61 1090-1014 0000 0712 1981 2874"}});
    const int id = Couple(0, {{"UrzadId", office},
                              {"Posesja", "1"},
                              {"Lokal", "5"},
                              {"Konto", "PL 27 1140 2004 0000 3002 0135 5387"}});
    InsertForm("Pit37", id, {{"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}});
    const auto d = PrzelewDefaults(*dm, id);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(Text(d->nazwaA), Text("URZĄD SKARBOWY"));
    EXPECT_EQ(d->nazwaB, "WARSZAWA-BIELANY");
    EXPECT_EQ(d->kontoUS, "61109010140000071219812874");
    EXPECT_EQ(d->kwota, Zl("3262.00"));
    EXPECT_TRUE(d->wplata);
    EXPECT_EQ(Text(d->kontoNad), Text("TRZ*DWA*SZE*DWA*0/100"));
    EXPECT_EQ(d->nadawca1, "KOWALSKI JAN");
    EXPECT_EQ(Text(d->nadawca2), Text("WARSZAWA, MARSZAŁKOWSKA 1/5"));
    EXPECT_EQ(d->nip, "526-025-09-95");
    EXPECT_EQ(d->typ, "N - NIP");
    EXPECT_EQ(d->okres, "07R");
    EXPECT_EQ(d->symbol, "PIT37");
    EXPECT_EQ(d->identyf, "");
    // the payer's account: all 26 digits, ready for "Przelew"
    EXPECT_EQ(d->kontoPodatnika, "27114020040000300201355387");
    EXPECT_FALSE(PrzelewDefaults(*dm, id + 100).has_value());
}

TEST_F(PrzelewDefaultsTest, CutLongNamesToTheBoxesAndKeepTheWholeText) {
    const QString surname = U("Grzegorzewska-Brzęczyszczykiewicz");
    const int id = Couple(0, {{"Nazwisko", surname},
                              {"Imie", "Anna"},
                              {"Miasto", "Warszawa"},
                              {"Ulica", "Aleje Jerozolimskie"},
                              {"Posesja", "123"},
                              {"Lokal", "45"}});
    const auto d = PrzelewDefaults(*dm, id);
    ASSERT_TRUE(d.has_value());
    const QString name = (surname + " Anna").toUpper();
    const QString address = U("WARSZAWA, ALEJE JEROZOLIMSKIE 123/45");
    EXPECT_EQ(Text(d->nadawca1), Text(name.left(27)));
    EXPECT_EQ(Text(d->fullNadawca1), Text(name));
    EXPECT_EQ(Text(d->nadawca2), Text(address.left(27)));
    EXPECT_EQ(Text(d->fullNadawca2), Text(address));
    EXPECT_EQ(d->fullNazwaA, "");
}

TEST_F(PrzelewDefaultsTest, TakeTheAmountToPayOfEachMainReturn) {
    struct Case {
        const char *glowny, *table;
        std::map<QString, const char *> stored;
        const char *due; // nullptr: as the return's model computes it
        const char *symbol;
    } cases[] = {
        {"PIT-37",
         "Pit37",
         {{"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}},
         "3262.00",
         "PIT37"},
        {"PIT-36L",
         "Pit36L",
         {{"P28", "10000.00"},
          {"P55", "500.00"},
          {"P56", "100.00"},
          {"P57", "50.00"},
          {"P58", "100.40"},
          {"P59", "20.00"},
          {"P60", "30.00"}},
         "1600.00",
         "PIT36L"},
        {"PIT-38",
         "Pit38",
         {{"P20", "10000.00"},
          {"P30", "19.00"},
          {"P32", "100.60"},
          {"P36", "500.00"},
          {"P37", "20.00"}},
         "2319.00",
         "PIT38"},
        {"PIT-36",
         "Pit36",
         {{"P41", "60000.00"}, {"P42", "1335.00"}, {"P135", "5000.00"}},
         nullptr,
         "PIT36"},
        {"PIT-99", "Pit37", {{"P35", "50000.00"}}, "0", ""},
        {"", "Pit37", {{"P35", "50000.00"}}, "0", ""},
    };
    for (const Case &c : cases) {
        const int id = Couple(0, {{"Glowny", c.glowny}});
        InsertForm(c.table, id, c.stored);
        const auto d = PrzelewDefaults(*dm, id);
        ASSERT_TRUE(d.has_value()) << c.glowny;
        if (c.due) {
            EXPECT_EQ(d->kwota, Zl(c.due)) << c.glowny;
        } else {
            TPit36 model(dm.get());
            ASSERT_TRUE(model.Load(id));
            EXPECT_GT(model.GetPole(199), Money());
            EXPECT_EQ(d->kwota, model.GetPole(199)) << c.glowny;
        }
        EXPECT_EQ(d->symbol, c.symbol) << c.glowny;
    }
    EXPECT_TRUE(messages.entries.empty()) << messages.Texts().join('\n').toStdString();
}

// A return whose stored advances cannot be read would make the whole tax due:
// the slip takes no amount from it and says why.
TEST_F(PrzelewDefaultsTest, NoAmountFromAReturnThatCannotBeRead) {
    const int id = Couple(0);
    InsertForm("Pit37", id, {{"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}});
    ASSERT_TRUE(PrzelewDefaults(*dm, id)->amountWithheld.isEmpty());
    ASSERT_TRUE(dm->Exec("UPDATE Pit37 SET P39='dużo' WHERE PodatId=?", {id}));
    const auto d = PrzelewDefaults(*dm, id);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->kwota, Money());
    EXPECT_EQ(d->symbol, "PIT37");
    EXPECT_TRUE(d->amountWithheld.contains("PIT-37")) << d->amountWithheld.toStdString();
}

} // namespace
