// The identity shared by every form: the catalogue of Check, the setters'
// hints and the address completion.
#include "forms/common/identitycheck.h"
#include "forms/common/querycache.h"
#include "forms/pit36/pit36.h"
#include "forms/pit37/pit37.h"
#include "forms/pito/pito.h"
#include "tests/forms/forms_fixture.h"

#include <functional>

namespace {

// Both persons of a form, the spouse counting as the test says.
class Persons : public TIdentity {
  public:
    explicit Persons(TDM &dm) : TIdentity(dm) {}
    bool SpouseCounts() const override { return joint; }
    void Fill(const QVariantMap &row) {
        for (int role : {kRolePodatnik, kRoleMalzonek})
            for (int f = static_cast<int>(IdField::NIP); f <= static_cast<int>(IdField::Poczta);
                 ++f)
                SetIdentityField(
                    role, static_cast<IdField>(f),
                    row.value(PodatnikColumn(static_cast<IdField>(f), role)).toString());
        SetUrzad(U("Urząd Skarbowy"));
    }
    bool joint = true;
};

using Identity = FormsTest;

const FormDef &ShortTextsDef() {
    static const FormDef def(kPitB, "PitB", {1},
                             {Ident(1, IdField::NIP, "NIP"),
                              Ident(2, IdField::Nazwisko, "Nazwisko"),
                              Ident(3, IdField::Imie, "Imię"), Ident(4, IdField::DataUr, "Data"),
                              Ident(5, IdField::Pesel, "PESEL")},
                             {"GetPole", {.trimmed = true, .shortTexts = true}});
    return def;
}

TEST_F(Identity, CatalogueFindingsInTheirOrder) {
    Insert("Imiona", {{"Imie", "ALEX"}, {"Plec", "K"}});
    Insert("Imiona", {{"Imie", "ALEX"}, {"Plec", "M"}});
    struct Case {
        const char *name;
        std::function<void(Persons &)> change;
        const FormDef *def;
        bool spouse;
        Findings expected;
    };
    auto tp = [](Persons &p) -> TOsoba & { return p.Osoba(kRolePodatnik); };
    auto sp = [](Persons &p) -> TOsoba & { return p.Osoba(kRoleMalzonek); };
    const FormDef *pit37 = &Pit37Def();
    const FormDef *pitO = &PitODef();
    const FormDef *pit36 = &Pit36Def();
    const Case cases[] = {
        {"complete", [](Persons &) {}, pit37, true, {}},
        {"blank NIP",
         [&](Persons &p) { tp(p).NIP = " - _"; },
         pit37,
         true,
         {{1, "NIP podatnika nie podany"}}},
        {"invalid NIPs",
         [&](Persons &p) {
             tp(p).NIP = "526-025-09-96";
             sp(p).NIP = "1234";
         },
         pit37,
         true,
         {{1, "Nieprawidłowy NIP podatnika"}, {2, "Nieprawidłowy NIP małżonka"}}},
        {"the same NIP",
         [&](Persons &p) { sp(p).NIP = tp(p).NIP; },
         pit37,
         true,
         {{1, "NIP podatnika i małżonka jest taki sam"}}},
        {"no office",
         [](Persons &p) { p.SetUrzad(" "); },
         pit37,
         true,
         {{7, "Nazwa urzędu skarbowego nie podana"}}},
        {"the same female first name",
         [&](Persons &p) { tp(p).Imie = "Anna"; },
         pit37,
         true,
         {{10, "Imię podatnika i małżonka jest takie samo"},
          {10, "Imię podatnika i małżonka określają tę samą płeć"}}},
        {"a name of both sexes",
         [&](Persons &p) {
             tp(p).Imie = "Alex";
             sp(p).Imie = "alex";
         },
         pit37,
         true,
         {{10, "Imię podatnika i małżonka określają tę samą płeć"},
          {10, "Imię podatnika i małżonka określają tę samą płeć"}}},
        {"under sixteen",
         [&](Persons &p) {
             tp(p).DataUr = QDate(1991, 1, 6);
             tp(p).Pesel.clear();
         },
         pit37,
         true,
         {{11, "Data urodzenia [06-01-1991] poprawna?"}, {12, "PESEL nie podany"}}},
        {"just sixteen",
         [&](Persons &p) {
             tp(p).DataUr = QDate(1991, 1, 5);
             tp(p).Pesel.clear();
         },
         pit37,
         true,
         {{12, "PESEL nie podany"}}},
        {"no birth date, invalid PESEL",
         [&](Persons &p) {
             tp(p).DataUr = QDate();
             tp(p).Pesel = "44051401358";
         },
         pit37,
         true,
         {{11, "Data urodzenia podatnika nie podana"}, {12, "Nieprawidłowy PESEL"}}},
        {"PESEL and birth date disagree",
         [&](Persons &p) { tp(p).DataUr = QDate(1944, 5, 15); },
         pit37,
         true,
         {{11, "Niezgodność PESEL - data urodzenia"}, {12, "Niezgodność PESEL - data urodzenia"}}},
        {"the taxpayer's address",
         [&](Persons &p) {
             TOsoba &o = tp(p);
             o.Wojew = "Mazowsze";
             o.Powiat = o.Gmina = o.Ulica = o.Posesja = o.Miasto = o.Lokal = o.Poczta = "";
             o.KodPoczt = "0-0950";
         },
         pit37,
         true,
         {{13, "Nieprawidłowa nazwa województwa"},
          {14, "Nazwa powiatu nie podana"},
          {15, "Nazwa gminy nie podana"},
          {16, "Nazwa ulicy nie podana"},
          {17, "Numer domu nie podany"},
          {19, "Nazwa miejscowości nie podana"},
          {20, "Nieprawidłowy numer kod pocztowego"}}},
        {"an empty spouse",
         [&](Persons &p) { sp(p) = TOsoba(); },
         pit37,
         true,
         {{2, "NIP małżonka nie podany"},
          {22, "Nazwisko małżonka nie podane"},
          {23, "Imię małżonka nie podane"},
          {24, "Data urodzenia małżonka nie podana"},
          {25, "PESEL nie podany"},
          {26, "Nazwa województwa nie podana"},
          {27, "Nazwa powiatu nie podana"},
          {28, "Nazwa gminy nie podana"},
          {29, "Nazwa ulicy nie podana"},
          {30, "Numer domu nie podany"},
          {32, "Nazwa miejscowości nie podana"},
          {33, "Kod pocztowy nie podany"}}},
        {"an empty spouse not checked", [&](Persons &p) { sp(p) = TOsoba(); }, pit37, false, {}},
        {"blanks count as a text",
         [&](Persons &p) { tp(p).Nazwisko = tp(p).Wojew = "  "; },
         pit37,
         true,
         {{13, "Nieprawidłowa nazwa województwa"}}},
        {"blanks trimmed",
         [&](Persons &p) { tp(p).Nazwisko = "  "; },
         pitO,
         true,
         {{5, "Nazwisko podatnika nie podane"}}},
        {"a young spouse",
         [&](Persons &p) {
             sp(p).DataUr = QDate(1995, 1, 1);
             sp(p).Pesel.clear();
         },
         pit37,
         true,
         {{25, "PESEL nie podany"}}},
        {"a young spouse questioned",
         [&](Persons &p) {
             sp(p).DataUr = QDate(1995, 1, 1);
             sp(p).Pesel.clear();
         },
         pitO,
         true,
         {{11, "Data urodzenia [01-01-1995] poprawna?"}, {12, "PESEL nie podany"}}},
        {"a young spouse questioned on PIT-36",
         [&](Persons &p) {
             sp(p).DataUr = QDate(1995, 1, 1);
             sp(p).Pesel.clear();
         },
         pit36,
         true,
         {{24, "Data urodzenia [01-01-1995] poprawna?"}, {25, "PESEL nie podany"}}},
        {"short texts",
         [&](Persons &p) {
             tp(p).NIP.clear();
             tp(p).Nazwisko.clear();
             tp(p).Imie.clear();
             tp(p).DataUr = QDate();
         },
         &ShortTextsDef(),
         false,
         {{1, "NIP nie podany"},
          {2, "Nazwisko nie podane"},
          {3, "Imię nie podane"},
          {4, "Data urodzenia nie podana"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Persons p(*dm);
        p.Fill(CompleteCouple(1));
        c.change(p);
        TQueryCache names(*dm);
        dm->ClearErrors();
        CheckIdentity(*dm, names, p, *c.def, c.spouse);
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

TEST_F(Identity, SettersRaiseTheirHints) {
    Persons p(*dm);
    p.Fill(CompleteCouple(1));
    auto none = [](const FieldHint &h) { return !h.show && h.color == 0 && h.text.isEmpty(); };
    for (IdField f :
         {IdField::NIP, IdField::Pesel, IdField::DataUr, IdField::Wojew, IdField::KodPoczt})
        EXPECT_TRUE(none(p.IdentityHint(kRolePodatnik, f)));

    p.SetNIP(kRoleMalzonek, p.Osoba(kRolePodatnik).NIP);
    EXPECT_EQ(p.IdentityHint(kRolePodatnik, IdField::NIP).text,
              U("NIP podatnika i małżonka jest taki sam"));
    EXPECT_EQ(p.IdentityHint(kRoleMalzonek, IdField::NIP).color, kHintRed);
    p.SetNIP(kRoleMalzonek, "12");
    EXPECT_EQ(p.IdentityHint(kRoleMalzonek, IdField::NIP).text, U("Nieprawidłowy NIP"));
    EXPECT_TRUE(none(p.IdentityHint(kRolePodatnik, IdField::NIP)));

    p.SetDataUr(kRolePodatnik, QDate(1944, 5, 15));
    EXPECT_EQ(p.IdentityHint(kRolePodatnik, IdField::Pesel).text,
              U("Niezgodność data urodzenia - PESEL"));
    EXPECT_EQ(p.IdentityHint(kRolePodatnik, IdField::DataUr).text,
              U("Niezgodność data urodzenia - PESEL"));
    p.SetPesel(kRolePodatnik, "4405140135x");
    EXPECT_EQ(p.IdentityHint(kRolePodatnik, IdField::Pesel).text, U("Nieprawidłowy PESEL"));
    EXPECT_EQ(p.IdentityHint(kRolePodatnik, IdField::DataUr).text, U("Nieprawidłowy PESEL"));
    p.SetPesel(kRolePodatnik, p.Osoba(kRoleMalzonek).Pesel);
    EXPECT_EQ(p.IdentityHint(kRoleMalzonek, IdField::Pesel).text,
              U("PESEL podatnika i małżonka jest taki sam"));
    p.joint = false;
    p.SetDataUr(kRoleMalzonek, QDate(2000, 1, 1));
    EXPECT_TRUE(none(p.IdentityHint(kRoleMalzonek, IdField::Pesel)));
    EXPECT_TRUE(none(p.IdentityHint(kRoleMalzonek, IdField::DataUr)));

    p.SetWojew(kRolePodatnik, " mazowieckie ");
    EXPECT_TRUE(none(p.IdentityHint(kRolePodatnik, IdField::Wojew)));
    p.SetWojew(kRolePodatnik, "Mazowsze");
    EXPECT_EQ(p.IdentityHint(kRolePodatnik, IdField::Wojew).text,
              U("Nieprawidłowa nazwa województwa"));
}

TEST_F(Identity, PostalCodesAreNormalised) {
    const std::tuple<const char *, const char *, bool> cases[] = {
        {"00950", "00-950", false}, {"0-0950", "00-950", false}, {"00-950", "00-950", false},
        {"00 950", "00 950", true}, {"12-3a5", "12-3a5", true},  {"", "", false},
        {" ", " ", false},
    };
    for (const auto &[typed, stored, red] : cases) {
        SCOPED_TRACE(typed);
        Persons p(*dm);
        p.SetKodPoczt(kRolePodatnik, typed);
        EXPECT_EQ(p.Osoba(kRolePodatnik).KodPoczt, stored);
        EXPECT_EQ(p.IdentityHint(kRolePodatnik, IdField::KodPoczt).show, red);
        if (red) {
            EXPECT_EQ(p.IdentityHint(kRolePodatnik, IdField::KodPoczt).text,
                      U("Nieprawidłowy numer kodu pocztowego"));
        }
    }
}

TEST_F(Identity, AddressIsCompletedFromAUniqueRegisteredCombination) {
    const QVariantMap mokotow{{"Wojew", "Mazowieckie"}, {"Powiat", "Warszawa"},
                              {"Gmina", "Warszawa"},    {"Miasto", "Warszawa"},
                              {"KodPoczt", "02-512"},   {"Poczta", "Warszawa"}};
    AddTaxpayer(mokotow);
    AddTaxpayer({{"Wojew", U("Małopolskie")},
                 {"Powiat", "krakowski"},
                 {"Gmina", "Zielonki"},
                 {"Miasto", "Bibice"},
                 {"KodPoczt", "32-087"}});
    AddTaxpayer({{"Wojew", U("Małopolskie")},
                 {"Powiat", "krakowski"},
                 {"Gmina", U("Michałowice")},
                 {"Miasto", "Bibice"},
                 {"KodPoczt", "32-087"}});
    struct Case {
        const char *name;
        std::function<void(Persons &)> type;
        QStringList expected; // Wojew, Powiat, Gmina, Miasto, Poczta
    };
    const Case cases[] = {
        {"postal code",
         [](Persons &p) { p.SetKodPoczt(1, "02512"); },
         {"Mazowieckie", "Warszawa", "Warszawa", "Warszawa", "Warszawa"}},
        {"postal code of two towns",
         [](Persons &p) { p.SetKodPoczt(1, "32-087"); },
         {"", "", "", "", ""}},
        {"postal code with a post office given",
         [](Persons &p) {
             p.Osoba(1).Poczta = "Inna";
             p.SetKodPoczt(1, "02-512");
         },
         {"", "", "", "", "Inna"}},
        {"town shared by two municipalities",
         [](Persons &p) { p.SetMiasto(1, "Bibice"); },
         {"", "", "", "Bibice", ""}},
        {"county",
         [](Persons &p) { p.SetPowiat(1, "krakowski"); },
         {U("Małopolskie"), "krakowski", "", "", ""}},
        {"county with a voivodeship given",
         [](Persons &p) {
             p.SetWojew(1, "Opolskie");
             p.SetPowiat(1, "krakowski");
         },
         {"Opolskie", "krakowski", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Persons p(*dm);
        c.type(p);
        const TOsoba &o = p.Osoba(kRolePodatnik);
        EXPECT_EQ((QStringList{o.Wojew, o.Powiat, o.Gmina, o.Miasto, o.Poczta}), c.expected);
    }
    Persons spouse(*dm);
    spouse.SetGmina(kRoleMalzonek, "Zielonki");
    EXPECT_EQ(spouse.Osoba(kRoleMalzonek).Powiat, "krakowski");
    EXPECT_EQ(spouse.Osoba(kRolePodatnik).Powiat, "");
}

TEST_F(Identity, LoadCompletesTheAddressAsIfTyped) {
    AddTaxpayer({{"Wojew", "Mazowieckie"},
                 {"Powiat", "Warszawa"},
                 {"Gmina", "Warszawa"},
                 {"Miasto", "Warszawa"},
                 {"KodPoczt", "02-512"},
                 {"Poczta", "Warszawa"}});
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"}, {"KodPoczt", "02512"}, {"Sposob", 0}});
    TPit37 m(dm.get());
    ASSERT_TRUE(m.Load(id));
    EXPECT_EQ(m.Osoba(kRolePodatnik).KodPoczt, "02-512");
    EXPECT_EQ(m.Osoba(kRolePodatnik).Wojew, "Mazowieckie");
    EXPECT_EQ(m.Osoba(kRolePodatnik).Poczta, "Warszawa");
}

} // namespace
