#include "app/headless.h"
#include "app/taxpayergone.h"
#include "forms/compute/compute.h"
#include "forms/nip1/nip1.h"
#include "tests/forms/identityform_fixture.h"

#include <QJsonArray>
#include <memory>
#include <set>

namespace {

constexpr const char *kPesel = "44051401359"; // a man born on 14 May 1944
constexpr const char *kAccount = "60102010260000042270201111";
constexpr const char *kWrongAccount = "61102010260000042270201111";
constexpr const char *kForeignAccount = "DE89370400440532013000";

// A NIP-1 row of the taxpayer of CompleteCouple on which Check finds nothing.
QVariantMap CompleteRow(const char *rodz = "P") {
    return {{"Rodz", rodz},
            {"F4_2", 1},
            {"F5", U("Naczelnik Urzędu Skarbowego Warszawa-Śródmieście")},
            {"F8", kPesel},
            {"F11", "Piotr"},
            {"F12", "Adam"},
            {"F13", "Ewa"},
            {"F15", "Warszawa"},
            {"F16_2", 1},
            {"F18", U("Dowód osobisty")},
            {"F19", "ABC123456"},
            {"F20", "Polskie"},
            {"F26", "1990-01-01"},
            {"F58", "2007-02-01"},
            {"F59", "123456785"},
            {"F60", "Handel\nnaprawy"},
            {"F61", "5211"},
            {"F62_2", 1},
            {"F64", "Bank"},
            {"F65", "Jan Kowalski"},
            {"F66", kAccount},
            {"F78_4", 1},
            {"F79_2", 1},
            {"F99", "2007-02-01"},
            {"F100", "Polska"},
            {"F101", "Mazowieckie"},
            {"F102", "Warszawa"},
            {"F103", "Warszawa"},
            {"F104", "Prosta"},
            {"F105", "1"},
            {"F107", "Warszawa"},
            {"F129", "2008-04-01"}};
}

class Nip1 : public IdentityFormTest<TNip1> {
  protected:
    Nip1() : IdentityFormTest("NIP1", CompleteRow) {}
};

TEST_F(Nip1, ACompleteFormHasNoFindings) {
    const int id = Taxpayer();
    AddRow(id);
    auto m = Loaded(id);
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), Findings{});
    EXPECT_EQ(m->Caption(), U("NIP-1 - Jan Kowalski"));
    EXPECT_EQ(m->FormCode(), 12);
}

TEST_F(Nip1, EveryFindingInTheOrderOfTheForm) {
    struct Case {
        const char *name;
        bool emptyTaxpayer; // a taxpayer with a surname only, and a row of `row` alone
        QVariantMap taxpayer, row;
        Findings expected;
    };
    const Case cases[] = {
        {"missing data",
         true,
         {},
         {{"F4_2", 1},
          {"F23", "X-1"},
          {"F24", " polska "},
          {"F38", 1},
          {"F57", 1},
          {"F72", 1},
          {"F77", 1},
          {"F78_1", 1},
          {"F79_1", 1},
          {"F125", "Jan"}},
         {
             {1, "NIP nie podany"},
             {5, "Naczelnik urzędu skarbowego nie podany"},
             {8, "PESEL nie podany"},
             {11, "Drugie imię nie podane"},
             {12, "Imię ojca nie podane"},
             {13, "Imię matki nie podane"},
             {14, "Data urodzenia nie podana"},
             {15, "Miejsce urodzenia nie podane"},
             {16, "Płeć nie podana"},
             {18, "Rodzaj dokumentu stwierdzającego tożsamość nie podany"},
             {19, "Seria i numer dokumentu stwierdzającego tożsamość nie podany"},
             {20, "Obywatelstwo nie podane"},
             {22, "Nazwa kraju nie podana"},
             {24, "Należy podać inny kraj"},
             {25, "Numer nie podany"},
             {26, "Data zamieszkania nie podana"},
             {27, "Nazwa kraju nie podana"},
             {28, "Nazwa województwa nie podana"},
             {29, "Nazwa powiatu nie podana"},
             {30, "Nazwa gminy nie podana"},
             {31, "Nazwa ulicy nie podana"},
             {32, "Numer domu nie podany"},
             {34, "Nazwa miejscowości nie podana"},
             {35, "Kod pocztowy nie podany"},
             {39, "Data zameldowania nie podana"},
             {40, "Nazwa kraju nie podana"},
             {41, "Nazwa województwa nie podana"},
             {42, "Nazwa powiatu nie podana"},
             {43, "Nazwa gminy nie podana"},
             {44, "Nazwa ulicy nie podana"},
             {45, "Numer domu nie podany"},
             {47, "Nazwa miejscowości nie podana"},
             {48, "Kod pocztowy nie podany"},
             {54, "Nazwa banku nie podana"},
             {55, "Posiadacz rachunku nie podany"},
             {56, "Numer rachunku nie podany"},
             {58, "Data rozpoczęcia działalności nie podana"},
             {59, "REGON nie podany"},
             {60, "Rodzaj przeważającej działalności nie podany"},
             {61, "Kod PKD nie podany"},
             {62, "Nie zaznaczono żadnego kwadratu"},
             {64, "Nazwa banku nie podana"},
             {65, "Posiadacz rachunku nie podany"},
             {66, "Numer rachunku nie podany"},
             {69, "Nazwa banku nie podana"},
             {70, "Posiadacz rachunku nie podany"},
             {71, "Numer rachunku nie podany"},
             {74, "Nazwa banku nie podana"},
             {75, "Posiadacz rachunku nie podany"},
             {76, "Numer rachunku nie podany"},
             {80, "NIP nie podany"},
             {81, "Nazwa pełna nie podana"},
             {82, "Nazwa kraju nie podana"},
             {83, "Nazwa województwa nie podana"},
             {84, "Nazwa powiatu nie podana"},
             {85, "Nazwa gminy nie podana"},
             {86, "Nazwa ulicy nie podana"},
             {87, "Numer domu nie podany"},
             {89, "Nazwa miejscowości nie podana"},
             {90, "Kod pocztowy nie podany"},
             {99, "Data nie podana"},
             {100, "Nazwa kraju nie podana"},
             {101, "Nazwa województwa nie podana"},
             {102, "Nazwa powiatu nie podana"},
             {103, "Nazwa gminy nie podana"},
             {104, "Nazwa ulicy nie podana"},
             {105, "Numer domu nie podany"},
             {107, "Nazwa miejscowości nie podana"},
             {126, "Nazwisko nie podane"},
             {127, "NIP nie podany"},
             {128, "Adres do korespondencji nie podany"},
             {129, "Data wypełnienia nie podana"},
         }},
        {"wrong data",
         false,
         {{"NIP", "526-025-09-96"}, {"Pesel", "44051401358"}}, // the PESEL is the register's
         {{"F4_1", 1},
          {"F4_2", 0},
          {"F6_1", 1},
          {"F5", "US A"},
          {"F7", "US A"},
          {"F16_1", 1},
          {"F16_2", 0},
          {"F37", 1},
          {"F49", " Warszawa"},
          {"F54", "Bank"},
          {"F55", "Jan Kowalski"},
          {"F56", kWrongAccount},
          {"F62_2", 0},
          {"F66", kWrongAccount},
          {"F67", kWrongAccount},
          {"F68", "Niemcy"},
          {"F69", "Bank"},
          {"F70", "Jan Kowalski"},
          {"F71", kForeignAccount},
          {"F78_4", 0},
          {"F79_2", 0},
          {"F125", "Jan"},
          {"F126", "Nowak"},
          {"F127", "5260250996"},
          {"F128", "Warszawa"}},
         {
             {1, "Nieprawidłowy NIP"},
             {6, "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego"},
             {7, "Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2"},
             {7, "Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam"},
             {8, "Nieprawidłowy PESEL"},
             {17, "Nazwisko rodowe nie podane"},
             {37, "Jeżeli zaznaczono kwadrat w poz.37, to poz.40-49 powinny zostać puste"},
             {56, "Nieprawidłowy numer rachunku"},
             {62, "Nie zaznaczono żadnego kwadratu"},
             {66, "Nieprawidłowy numer rachunku"},
             {67, "Nieprawidłowy numer rachunku"},
             {71, "Nieprawidłowy numer rachunku"},
             {78, "Nie zaznaczono żadnego kwadratu"},
             {79, "Nie zaznaczono żadnego kwadratu"},
             {127, "Nieprawidłowy NIP"},
         }},
        {"records kept by the person, an office given",
         false,
         {},
         {{"F80", "5260250995"}, {"F81", "Biuro"}, {"F73", "Polska"}, {"F76", kWrongAccount}},
         {
             {74, "Nazwa banku nie podana"},
             {75, "Posiadacz rachunku nie podany"},
             {76, "Nieprawidłowy numer rachunku"},
             {80, "Pozycja powinna zostać pusta ponieważ zaznaczono w poz.79 kwadrat nr 2"},
             {81, "Pozycja powinna zostać pusta ponieważ zaznaczono w poz.79 kwadrat nr 2"},
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int id;
        if (c.emptyTaxpayer) {
            id = AddTaxpayer({{"Nazwisko", "Nowak"}});
            QVariantMap row = c.row;
            row["PodatId"] = id;
            row["Rodz"] = "P";
            Insert("NIP1", row);
        } else {
            id = Taxpayer(c.taxpayer);
            AddRow(id, c.row);
        }
        auto m = Loaded(id);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

TEST_F(Nip1, FindingsThatDependOnOtherPositions) {
    struct Case {
        const char *name;
        QVariantMap taxpayer, row;
        std::set<int> at;
        Findings expected;
    };
    const char *sexMismatch = "Niezgodność PESEL - płeć";
    const char *ownRecords =
        "Pozycja powinna zostać pusta ponieważ zaznaczono w poz.79 kwadrat nr 2";
    const Case cases[] = {
        {"an identification needs no NIP", {{"NIP", ""}}, {{"F4_1", 1}, {"F4_2", 0}}, {1}, {}},
        {"an update does", {{"NIP", "   -   -  -  "}}, {}, {1}, {{1, "NIP nie podany"}}},
        {"no registration date in an update keeping the office",
         {},
         {{"F6_1", 1}, {"F38", 1}, {"F40", "Polska"}},
         {39},
         {}},
        {"an identification needs it",
         {},
         {{"F4_1", 1}, {"F4_2", 0}, {"F38", 1}},
         {39},
         {{39, "Data zameldowania nie podana"}}},
        {"an update changing the office needs it",
         {},
         {{"F6_2", 1}, {"F38", 1}},
         {39},
         {{39, "Data zameldowania nie podana"}}},
        {"a man's PESEL and the woman's box",
         {},
         {{"F16_1", 1}, {"F16_2", 0}},
         {8, 17},
         {{8, sexMismatch}, {17, "Nazwisko rodowe nie podane"}}},
        {"the family name only for a woman", {}, {{"F17", ""}}, {8, 17}, {}},
        {"a PESEL of another birth date and sex",
         {{"DataUr", "1950-01-01"}},
         {{"F16_1", 1}, {"F16_2", 0}, {"F17", "Nowak"}},
         {8},
         {{8, "Niezgodność PESEL - data urodzenia"}, {8, sexMismatch}}},
        {"Poland as a foreign country",
         {},
         {{"F22", " pOLSKA "}, {"F23", "123"}},
         {22, 23},
         {{22, U("Należy podać inny kraj")}}},
        {"a foreign bank does not excuse the number",
         {},
         {{"F53", "Niemcy"}, {"F54", "Bank"}, {"F55", "Jan"}, {"F56", kForeignAccount}},
         {56},
         {{56, "Nieprawidłowy numer rachunku"}}},
        {"the office's NIP as ten digits",
         {},
         {{"F79_1", 1}, {"F79_2", 0}, {"F80", "5260250995"}, {"F81", "Biuro"}},
         {80, 81},
         {}},
        {"a wrong check digit",
         {},
         {{"F79_1", 1}, {"F79_2", 0}, {"F80", "5260250996"}, {"F81", "Biuro"}},
         {80, 81},
         {{80, "Nieprawidłowy NIP"}}},
        {"an office name with the own records",
         {},
         {{"F81", "Biuro"}},
         {80, 81},
         {{81, ownRecords}}},
        {"blanks in 81 with the own records", {}, {{"F81", "   "}}, {80, 81}, {}},
        {"where the books lie, for books of account",
         {},
         {{"F78_1", 1}, {"F78_4", 0}},
         {82, 88, 90},
         {{82, "Nazwa kraju nie podana"}, {90, "Kod pocztowy nie podany"}}},
        {"not when no records are kept", {}, {{"F78_4", 1}}, {82, 90}, {}},
        {"the main place of business needs no postal code", {}, {{"F108", ""}}, {108}, {}},
        {"special status 3 alone", {}, {{"F62_2", 0}, {"F62_3", 1}}, {62}, {}},
        {"blank lines are no kind of business",
         {},
         {{"F60", "  \n "}},
         {60},
         {{60, "Rodzaj przeważającej działalności nie podany"}}},
        {"a representative's address alone starts the block",
         {},
         {{"F128", "Warszawa"}},
         {125, 126, 127, 128},
         {{125, "Imię nie podane"}, {126, "Nazwisko nie podane"}, {127, "NIP nie podany"}}},
        {"blanks start no representative", {}, {{"F125", "  "}, {"F127", "   "}}, {125, 127}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer(c.taxpayer);
        AddRow(id, c.row);
        auto m = Loaded(id);
        EXPECT_EQ(At(*m, c.at), c.expected);
    }
}

TEST_F(Nip1, HintsOfTheIdentifiers) {
    const int id = Taxpayer();
    AddRow(id);
    auto m = Loaded(id);
    const char *nip = "Nieprawidłowy NIP";
    const char *account = "Nieprawidłowy numer rachunku bankowego";
    const char *regon = "Nieprawidłowy REGON";
    struct Case {
        int n;
        const char *country; // of the account's bank; nullptr: not set
        const char *text;
        const char *red; // nullptr: reset
    };
    const Case cases[] = {
        {1, nullptr, "526-025-09-95", nullptr},
        {1, nullptr, "5260250996", nip},
        {80, nullptr, "5260250995", nullptr},
        {80, nullptr, "5260250996", nip},
        {80, nullptr, "526-025-09-95", nullptr},
        {127, nullptr, "", nullptr},
        {127, nullptr, "0260250995", nip},
        {127, nullptr, "526025099", nip},
        {59, nullptr, "123456785", nullptr},
        {59, nullptr, "123456784", regon},
        {59, nullptr, "", nullptr},
        {56, "", kWrongAccount, account},
        {56, " polska ", kWrongAccount, account},
        {56, "Niemcy", kForeignAccount, nullptr},
        {56, "", kAccount, nullptr},
        {66, "Niemcy", kForeignAccount, nullptr},
        {66, "Polska", kForeignAccount, account},
        {71, "Francja", kWrongAccount, nullptr},
        {71, "", kWrongAccount, account},
        {76, "Niemcy", kWrongAccount, nullptr},
        {76, "", kForeignAccount, account},
        {67, nullptr, kForeignAccount, account},
        {67, nullptr, kAccount, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + c.text);
        if (c.n == 59)
            m->SetRegon(c.text);
        else if (c.country)
            m->Text(c.n - 3) = U(c.country), m->SetAccount(c.n, c.text);
        else if (c.n == 67)
            m->SetAccount(67, c.text);
        else
            m->SetNip(c.n, c.text);
        EXPECT_TRUE(c.red ? IsRed(m->Hint(c.n), c.red) : IsReset(m->Hint(c.n)));
    }
    // an account position's number through another setter is ignored
    m->SetAccount(55, "x");
    EXPECT_EQ(m->Text(55), "");
}

TEST_F(Nip1, TheHintsOfALoadedFormShowWhatIsStored) {
    const int id = Taxpayer({{"NIP", "526-025-09-96"}});
    AddRow(id, {{"F8", kPesel},
                {"F16_1", 1},
                {"F16_2", 0},
                {"F59", "123456784"},
                {"F67", kWrongAccount},
                {"F80", "5260250996"}});
    auto m = Loaded(id);
    EXPECT_TRUE(IsRed(m->Hint(1), "Nieprawidłowy NIP"));
    EXPECT_TRUE(IsRed(m->Hint(8), "Niezgodność PESEL - płeć"));
    EXPECT_TRUE(IsRed(m->Hint(59), "Nieprawidłowy REGON"));
    EXPECT_TRUE(IsRed(m->Hint(67), "Nieprawidłowy numer rachunku bankowego"));
    EXPECT_TRUE(IsRed(m->Hint(80), "Nieprawidłowy NIP"));
    EXPECT_TRUE(IsReset(m->Hint(127)));
    EXPECT_TRUE(IsReset(m->Hint(66)));
}

TEST_F(Nip1, BoxGroups) {
    const int id = Taxpayer();
    AddRow(id, {{"F16_1", 1}, {"F16_2", 1}});
    auto m = Loaded(id);
    // a row that holds both sexes reads as the second
    EXPECT_FALSE(m->GetBox(16, 1));
    EXPECT_TRUE(m->GetBox(16, 2));
    using Setter = void (TNip1::*)(int, bool);
    struct Step {
        const char *name;
        Setter set;
        int n, box;
        bool flag;
        std::vector<int> set_after; // the boxes of n set afterwards
    };
    const Step steps[] = {
        {"woman", &TNip1::SetSex, 16, 1, true, {1}},
        {"no sex", &TNip1::SetSex, 16, 1, false, {}},
        {"man", &TNip1::SetSex, 16, 2, true, {2}},
        {"identification", &TNip1::SetPurpose, 4, 1, true, {1}},
        {"office kept", &TNip1::SetOfficeChange, 6, 1, true, {1}},
        {"office changed", &TNip1::SetOfficeChange, 6, 2, true, {2}},
        {"books of account", &TNip1::SetRecordsKind, 78, 1, true, {1}},
        {"tax book after them", &TNip1::SetRecordsKind, 78, 2, true, {2}},
        {"no records", &TNip1::SetRecordsKind, 78, 4, true, {4}},
        {"no records cleared", &TNip1::SetRecordsKind, 78, 4, false, {}},
        {"by an office", &TNip1::SetRecordsKeeper, 79, 1, true, {1}},
        {"by the person", &TNip1::SetRecordsKeeper, 79, 2, true, {2}},
        {"ending a place", &TNip1::SetAddressReason, 110, 2, true, {2}},
        {"running a place", &TNip1::SetAddressReason, 110, 1, true, {1}},
        {"a foreign workshop", &TNip1::SetSpecialStatus, 62, 3, true, {2, 3}},
        {"a sheltered workshop too", &TNip1::SetSpecialStatus, 62, 1, true, {1, 3}},
        {"not sheltered", &TNip1::SetSpecialStatus, 62, 2, true, {2, 3}},
        {"no foreign workshop", &TNip1::SetSpecialStatus, 62, 3, false, {2}},
        {"status 2 cleared", &TNip1::SetSpecialStatus, 62, 2, false, {}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        (m.get()->*s.set)(s.box, s.flag);
        std::vector<int> set;
        for (int box = 1; box <= 4; ++box)
            if (m->GetBox(s.n, box))
                set.push_back(box);
        EXPECT_EQ(set, s.set_after);
    }
    // the sex setter keeps the PESEL hint
    m->SetPesel(kPesel);
    m->SetSex(1, true);
    EXPECT_TRUE(IsRed(m->Hint(8), "Niezgodność PESEL - płeć"));
    m->SetSex(2, true);
    EXPECT_TRUE(IsReset(m->Hint(8)));
}

TEST_F(Nip1, ANewFormIsEmptyAndLoadChangesNothing) {
    const int id = Taxpayer({{"Kraj", QVariant()}, {"Imie", "Anna"}});
    auto m = Loaded(id);
    EXPECT_FALSE(m->FormRowRead());
    for (const Position &p : m->Def().Positions()) {
        SCOPED_TRACE(p.number);
        if (p.kind == PosKind::Box) {
            EXPECT_FALSE(m->GetBox(p.number, p.box));
        }
        if (p.kind == PosKind::Date) {
            EXPECT_FALSE(m->GetDate(p.number).isValid());
        }
    }
    EXPECT_EQ(m->Osoba(kRolePodatnik).Kraj, "");
    ASSERT_TRUE(m->Save());
    EXPECT_TRUE(Column("Podatnik", "Kraj", id).isNull());
    EXPECT_EQ(Stored("F4_2", id).toInt(), 0);
    EXPECT_EQ(Stored("F16_1", id).toInt(), 0);
}

TEST_F(Nip1, EmptyDatesStayNullBothWays) {
    const int id = Taxpayer();
    const char *const columns[] = {"F26", "F39", "F58", "F94", "F99", "F129"};
    auto m = Loaded(id);
    ASSERT_TRUE(m->Save());
    for (const char *column : columns)
        EXPECT_TRUE(Stored(column, id).isNull()) << column;
    for (int n : {26, 39, 58, 94, 99, 129})
        m->SetDate(n, QDate(2007, 1, n % 28 + 1));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Stored("F94", id).toString(), "2007-01-11");
    auto again = Loaded(id);
    EXPECT_EQ(again->GetDate(129), QDate(2007, 1, 18));
    again->SetDate(94, QDate());
    ASSERT_TRUE(again->Save());
    EXPECT_TRUE(Stored("F94", id).isNull());
    EXPECT_FALSE(Loaded(id)->GetDate(94).isValid());
}

TEST_F(Nip1, SaveOfAMissingTaxpayerWritesNothing) {
    const int id = Taxpayer();
    auto m = Loaded(id);
    m->Text(5) = "US";
    dm->Exec("DELETE FROM Podatnik WHERE PodatId=?", {id});
    messages.Clear();
    EXPECT_FALSE(m->Save());
    EXPECT_EQ(messages.Texts(), QStringList{TaxpayerGoneOnSaveMessage(id)});
    EXPECT_EQ(Count("NIP1"), 0);
}

TEST_F(Nip1, TheNipIsKeptAsTypedAndWrittenBackOnlyWhenChanged) {
    struct Case {
        const char *name;
        QVariant stored;
        const char *typed; // nullptr: left as loaded
        QVariant expected;
    };
    const QVariant null(QMetaType(QMetaType::QString));
    const Case cases[] = {
        {"grouped 3-2-2-3", "526-02-50-995", nullptr, "526-02-50-995"},
        {"blank", null, nullptr, null},
        {"blanks", "   ", nullptr, "   "},
        {"bare digits", "5260250995", nullptr, "5260250995"},
        {"typed anew", "526-02-50-995", "123-456-32-18", "123-456-32-18"},
        {"typed without separators", null, "1234563218", "1234563218"},
        {"cut to its column", null, "123-456-32-18-99", "123-456-32-18"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer({{"NIP", c.stored}});
        AddRow(id);
        auto m = Loaded(id);
        if (c.typed) {
            m->SetNip(1, c.typed);
            EXPECT_EQ(m->Nip(), c.typed);
        }
        ASSERT_TRUE(m->Save());
        EXPECT_EQ(Column("Podatnik", "NIP", id), c.expected);
    }
}

TEST_F(Nip1, SaveCutsTextsToTheirColumns) {
    const int id = Taxpayer();
    auto m = Loaded(id);
    m->SetPesel("440514013591234");
    m->SetRegon("1234567851");
    m->SetNip(80, "526-025-09-95");
    m->SetNip(127, "12345678901234");
    m->SetAccount(56, QString(30, '1'));
    m->Text(5) = QString(150, 'U');
    m->Text(61) = "52.11.Z.1";
    m->Text(95) = QString(20, '9');
    m->Text(52) = QString(300, 'e'); // a memo column: no width
    m->Osoba(kRolePodatnik).Kraj = QString(45, 'K');
    ASSERT_TRUE(m->Save()) << m->SaveError().toStdString();
    const std::pair<const char *, QString> stored[] = {
        {"F8", "44051401359"},  {"F59", "123456785"},      {"F80", "5260250995"},
        {"F127", "1234567890"}, {"F56", QString(26, '1')}, {"F5", QString(100, 'U')},
        {"F61", "52.11.Z"},     {"F95", QString(11, '9')}, {"F52", QString(300, 'e')},
    };
    for (const auto &[column, text] : stored)
        EXPECT_EQ(Stored(column, id).toString(), text) << column;
    EXPECT_EQ(Column("Podatnik", "Pesel", id).toString(), "44051401359");
    EXPECT_EQ(Column("Podatnik", "Kraj", id).toString(), QString(30, 'K'));
}

// Everything a person's form holds, set through the model; each text its own.
void Fill(TNip1 &m, const QString &tag) {
    m.SetNip(1, "123-456-32-18");
    m.Osoba(kRolePodatnik).Nazwisko = "Nazwisko" + tag;
    m.Osoba(kRolePodatnik).Imie = "Imie" + tag;
    m.SetBirthDate(QDate(1982, 3, 15));
    m.Osoba(kRolePodatnik).Kraj = "Kraj" + tag;
    m.Osoba(kRolePodatnik).Poczta = "Poczta" + tag;
    m.SetPesel("82031505824");
    m.SetSex(1, true);
    m.SetPurpose(1, true);
    m.SetOfficeChange(2, true);
    m.SetRegon("123456785");
    for (int n : {56, 66, 67, 71, 76})
        m.SetAccount(n, kAccount);
    m.SetNip(80, "5260250995");
    m.SetNip(127, "1234563218");
    m.SetSpecialStatus(1, true);
    m.SetSpecialStatus(3, true);
    m.SetRecordsKind(3, true);
    m.SetRecordsKeeper(1, true);
    m.SetAddressReason(2, true);
    m.SetAttachedForms(122, 2);
    m.SetAttachedForms(123, 99);
    m.Memo(60) = QStringList{"Handel" + tag, "", "naprawy"};
    for (const Position &p : m.Def().Positions()) {
        if (p.kind == PosKind::Text && m.Text(p.number).isEmpty())
            m.Text(p.number) = QString("%1%2").arg(tag).arg(p.number);
        if (p.kind == PosKind::Date)
            m.SetDate(p.number, QDate(2000 + p.number % 8, 1 + p.number % 12, 1 + p.number % 28));
    }
    for (int box : {8, 15, 17, 20})
        m.SetBox(21, box, true);
    for (int n : {37, 38, 57, 72, 77, 98})
        m.SetBox(n, 0, true);
    for (int box : {2, 7})
        m.SetBox(124, box, true);
}

TEST_F(Nip1, RoundTripOfEachPerson) {
    for (int role : {0, 1}) {
        SCOPED_TRACE(role);
        const int id = Taxpayer();
        auto m = Loaded(id, role);
        Fill(*m, role ? "M" : "P");
        ASSERT_TRUE(m->Save()) << m->SaveError().toStdString();
        auto again = Loaded(id, role);
        EXPECT_TRUE(again->FormRowRead());
        EXPECT_EQ(again->Image(), m->Image());
        EXPECT_EQ(again->AttachedForms(122), 2);
        EXPECT_EQ(again->AttachedForms(123), 99);
        EXPECT_TRUE(again->GetBox(62, 1) && again->GetBox(62, 3));
        EXPECT_TRUE(again->GetBox(124, 7));
        EXPECT_FALSE(again->GetBox(124, 1));
        EXPECT_EQ(again->GetDate(129), m->GetDate(129));
        EXPECT_EQ(again->Text(121), m->Text(121));
        EXPECT_EQ(Count("NIP1", "PodatId=?", {id}), 1);
    }
}

TEST_F(Nip1, TheLinesOfTheKindOfBusiness) {
    const QStringList cases[] = {
        {},
        {"Handel hurtowy"},
        {"Handel", "", U("usługi budowlane"), "  "},
    };
    const int id = Taxpayer();
    for (const QStringList &lines : cases) {
        SCOPED_TRACE(lines.join('|').toStdString());
        auto m = Loaded(id);
        m->Memo(60) = lines;
        ASSERT_TRUE(m->Save());
        EXPECT_EQ(Stored("F60", id).toString(), lines.join('\n'));
        EXPECT_EQ(Loaded(id)->Memo(60), lines);
    }
}

TEST_F(Nip1, TheSpousesDataGoesToTheSpousesColumns) {
    const int id = Taxpayer({{"MKraj", "Polska"}, {"Nip1Mal", 1}});
    AddRow(id, {}, "P");
    auto m = Loaded(id, 1);
    EXPECT_EQ(m->Count(), 1);
    EXPECT_EQ(Loaded(id, 0)->Count(), 0);
    EXPECT_EQ(m->Nip(), "123-456-32-18");
    EXPECT_EQ(m->Caption(), U("NIP-1 - Anna Kowalska"));
    EXPECT_FALSE(m->FormRowRead());
    Fill(*m, "M");
    ASSERT_TRUE(m->Save());
    const std::pair<const char *, QVariant> spouse[] = {
        {"MNIP", "123-456-32-18"}, {"MNazwisko", "NazwiskoM"}, {"MImie", "ImieM"},
        {"MDataUr", "1982-03-15"}, {"MKraj", "KrajM"},         {"MPoczta", "PocztaM"},
        {"NIP", "526-025-09-95"},  {"Nazwisko", "Kowalski"},   {"Imie", "Jan"},
        {"DataUr", "1944-05-14"},  {"Kraj", "Polska"},         {"Poczta", "Warszawa"},
    };
    for (const auto &[column, value] : spouse)
        EXPECT_EQ(Column("Podatnik", column, id), value) << column;
    EXPECT_EQ(Stored("F8", id, "M").toString(), "82031505824");
    EXPECT_EQ(Stored("F8", id, "P").toString(), kPesel);
    EXPECT_EQ(Stored("F60", id, "M").toString(), "HandelM\n\nnaprawy");
}

TEST_F(Nip1, ComputeAnswersForEachPerson) {
    const int id = Taxpayer();
    AddRow(id, {{"F58", "2007-06-30"}, {"F122", 3}, {"F60", U("Usługi\r\nHandel")}}, "M");
    QByteArray out;
    QString error;
    const auto run = [&](const char *rodz) {
        out.clear();
        return ComputeForm(dir.path(),
                           {"--podatnik", QString::number(id), "--form", "NIP-1", "--rodz", rodz},
                           &out, &error);
    };
    EXPECT_EQ(run("P"), headless::kNotFound);
    ASSERT_EQ(run("M"), headless::kDone) << error.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(json["form"].toString(), "NIP-1");
    EXPECT_EQ(json["rodz"].toString(), "M");
    const QJsonObject dates = json["dates"].toObject();
    EXPECT_EQ(dates["58"].toString(), "2007-06-30");
    EXPECT_TRUE(dates["94"].isNull());
    EXPECT_EQ(dates["129"].toString(), "2008-04-01");
    EXPECT_EQ(json["texts"].toObject()["60"].toString(), U("Usługi\nHandel"));
    EXPECT_TRUE(json["boxes"].toObject().contains("124.7"));
    // her PESEL is a man's: the row is the taxpayer's complete one
    const QJsonArray errors = json["errors"].toArray();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors[0].toObject()["pos"].toInt(), 8);
}

} // namespace
