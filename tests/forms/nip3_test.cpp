#include "app/headless.h"
#include "app/taxpayergone.h"
#include "forms/compute/compute.h"
#include "forms/nip3/nip3.h"
#include "tests/forms/identityform_fixture.h"

#include <QJsonArray>
#include <memory>
#include <set>

namespace {

constexpr const char *kPesel = "44051401359"; // a man born on 14 May 1944

// A NIP-3 row of the taxpayer of CompleteCouple on which Check finds nothing.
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
            {"F61", "Jan"},
            {"F62", "Kowalski"},
            {"F65", "2008-04-01"}};
}

class Nip3 : public IdentityFormTest<TNip3> {
  protected:
    Nip3() : IdentityFormTest("Nip3", CompleteRow) {}
};

TEST_F(Nip3, ACompleteFormHasNoFindings) {
    const int id = Taxpayer();
    AddRow(id);
    auto m = Loaded(id);
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), Findings{});
    EXPECT_EQ(m->Caption(), U("NIP-3 - Jan Kowalski"));
}

TEST_F(Nip3, MissingDataInTheOrderOfTheForm) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"}});
    Insert("Nip3", {{"PodatId", id},
                    {"Rodz", "P"},
                    {"F4_2", 1},
                    {"F23", "X-1"},
                    {"F24", " polska "},
                    {"F38", 1},
                    {"F57", 1}});
    auto m = Loaded(id);
    m->Check();
    const Findings expected = {
        {1, "NIP podatnika nie podany"},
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
        {61, "Imię nie podane"},
        {62, "Nazwisko nie podane"},
    };
    EXPECT_EQ(ErrorsOf(*dm), expected);
}

TEST_F(Nip3, WrongDataInTheOrderOfTheForm) {
    // the PESEL is the register's
    const int id = Taxpayer({{"NIP", "526-025-09-96"}, {"Pesel", "44051401358"}});
    AddRow(id, {{"F4_1", 1},
                {"F4_2", 0},
                {"F6_1", 1},
                {"F5", "US A"},
                {"F7", "US A"},
                {"F11", "Jan"},
                {"F12", "Anna "},
                {"F13", "Jan"},
                {"F16_1", 1},
                {"F16_2", 0},
                {"F54", "Bank"},
                {"F55", "Jan Kowalski"},
                {"F56", "61102010260000042270201111"}});
    auto m = Loaded(id);
    m->Check();
    const Findings expected = {
        {1, "Nieprawidłowy NIP podatnika"},
        {6, "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego"},
        {7, "Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2"},
        {7, "Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam"},
        {8, "Nieprawidłowy PESEL"},
        {10, "W poz. 16 zaznaczono płeć: kobieta a wprowadzono imię męskie (Jan)"},
        {11, "W poz. 16 zaznaczono płeć: kobieta a wprowadzono imię męskie (Jan)"},
        {12, "Imię ojca - wprowadzono imię żeńskie (Anna)"},
        {13, "Imię matki - wprowadzono imię męskie (Jan)"},
        {17, "Nazwisko rodowe nie podane"},
        {56, "Nieprawidłowy numer rachunku"},
    };
    EXPECT_EQ(ErrorsOf(*dm), expected);
}

TEST_F(Nip3, PurposeNipAndFirstNameAgainstSex) {
    struct Case {
        const char *name;
        int purpose; // box of 4 set, 0 none
        const char *nip;
        const char *imie;
        int sex;
        Findings expected;
    };
    const Case cases[] = {
        {"an identification without a NIP", 1, "", "Jan", 2, {}},
        {"an update without a NIP", 2, "", "Jan", 2, {{1, "NIP podatnika nie podany"}}},
        {"no purpose", 0, "", "Jan", 2, {{4, "Przeznaczenie formularza nie podane"}}},
        {"a masked box with no digits",
         2,
         "   -   -  -  ",
         "Jan",
         2,
         {{1, "NIP podatnika nie podany"}}},
        {"a woman's name with the man's box",
         2,
         "526-025-09-95",
         "Anna",
         2,
         {{10, "W poz. 16 zaznaczono płeć: mężczyzna a wprowadzono imię żeńskie (Anna)"}}},
        {"the name as entered",
         2,
         "526-025-09-95",
         " anna",
         2,
         {{10, "W poz. 16 zaznaczono płeć: mężczyzna a wprowadzono imię żeńskie ( anna)"}}},
        {"an unknown name", 2, "526-025-09-95", "Xawery", 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer({{"NIP", c.nip}, {"Imie", U(c.imie)}});
        AddRow(id, {{"F4_1", c.purpose == 1},
                    {"F4_2", c.purpose == 2},
                    {"F16_1", c.sex == 1},
                    {"F16_2", c.sex == 2},
                    {"F17", "Nowak"},
                    {"F8", ""}});
        auto m = Loaded(id);
        EXPECT_EQ(At(*m, {1, 4, 10}), c.expected);
    }
}

TEST_F(Nip3, PeselAgainstBirthDateAndSex) {
    struct Case {
        const char *name;
        const char *pesel;
        QDate birth;
        int sex;
        Findings findings;
        const char *peselHint; // nullptr: reset
        const char *birthHint;
    };
    const QDate born(1944, 5, 14), other(1950, 1, 1);
    const char *date = "Niezgodność PESEL - data urodzenia";
    const char *sex = "Niezgodność PESEL - płeć";
    const Case cases[] = {
        {"none", "", born, 2, {{8, "PESEL nie podany"}}, nullptr, nullptr},
        {"invalid",
         "44051401358",
         born,
         2,
         {{8, "Nieprawidłowy PESEL"}},
         "Nieprawidłowy PESEL",
         nullptr},
        {"right", kPesel, born, 2, {}, nullptr, nullptr},
        {"no birth date", kPesel, QDate(), 2, {}, nullptr, nullptr},
        {"another birth date", kPesel, other, 2, {{8, date}}, date, date},
        {"a woman's box", kPesel, born, 1, {{8, sex}}, sex, nullptr},
        {"both wrong", kPesel, other, 1, {{8, date}, {8, sex}}, sex, date},
        {"a woman's PESEL, no box", "82031505824", QDate(1982, 3, 15), 0, {}, nullptr, nullptr},
        {"a woman's PESEL, the man's box",
         "82031505824",
         QDate(1982, 3, 15),
         2,
         {{8, sex}},
         sex,
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer();
        AddRow(id, {{"F16_2", 0}});
        auto m = Loaded(id);
        m->SetBirthDate(c.birth);
        m->SetPesel(c.pesel);
        if (c.sex)
            m->SetSex(c.sex, true);
        EXPECT_EQ(At(*m, {8}), c.findings);
        EXPECT_TRUE(c.peselHint ? IsRed(m->Hint(8), c.peselHint) : IsReset(m->Hint(8)));
        EXPECT_TRUE(c.birthHint ? IsRed(m->Hint(14), c.birthHint) : IsReset(m->Hint(14)));
    }
}

TEST_F(Nip3, HintsOfTheNipsAndTheAccount) {
    const int id = Taxpayer();
    AddRow(id);
    auto m = Loaded(id);
    struct Case {
        int n;
        const char *text;
        bool red;
    };
    const Case nips[] = {
        {1, "526-025-09-95", false},
        {1, "526-02-50-995", false},
        {1, "5260250995", true},
        {1, "", false},
        {63, "5260250995", false},
        {63, "5260250996", true},
        {63, "", false},
        {67, "1234567891", true},
        {67, "526025099", true},
        {67, "52602509A5", true},
    };
    for (const Case &c : nips) {
        SCOPED_TRACE(std::to_string(c.n) + " " + c.text);
        m->SetNip(c.n, c.text);
        EXPECT_TRUE(c.red ? IsRed(m->Hint(c.n), "Nieprawidłowy NIP") : IsReset(m->Hint(c.n)));
    }
    // 63 keeps its hint while 67 is edited
    m->SetNip(63, "5260250996");
    m->SetNip(67, "5260250995");
    EXPECT_TRUE(IsRed(m->Hint(63), "Nieprawidłowy NIP"));
    EXPECT_TRUE(IsReset(m->Hint(67)));
    // a foreign bank does not excuse a number that is no Polish account
    m->Text(53) = "Niemcy";
    m->SetAccount("DE89370400440532013000");
    EXPECT_TRUE(IsRed(m->Hint(56), "Nieprawidłowy numer rachunku bankowego"));
    m->SetAccount("60102010260000042270201111");
    EXPECT_TRUE(IsReset(m->Hint(56)));
    // the NIPs of part D are judged by their hints only
    m->SetNip(63, "5260250996");
    EXPECT_EQ(At(*m, {63, 67}), Findings{});
}

TEST_F(Nip3, BoxGroupsHoldOneBoxAtMost) {
    const int id = Taxpayer();
    AddRow(id, {{"F16_1", 1}, {"F16_2", 1}, {"F6_1", 1}, {"F6_2", 1}});
    auto m = Loaded(id);
    // a row that holds both boxes reads as the second
    EXPECT_FALSE(m->GetBox(16, 1));
    EXPECT_TRUE(m->GetBox(16, 2));
    EXPECT_FALSE(m->GetBox(6, 1));
    EXPECT_TRUE(m->GetBox(6, 2));
    m->SetSex(1, true);
    EXPECT_TRUE(m->GetBox(16, 1));
    EXPECT_FALSE(m->GetBox(16, 2));
    m->SetSex(1, false);
    EXPECT_FALSE(m->GetBox(16, 1) || m->GetBox(16, 2));
    m->SetPurpose(1, true);
    EXPECT_TRUE(m->GetBox(4, 1));
    EXPECT_FALSE(m->GetBox(4, 2));
    m->SetOfficeChange(1, true);
    EXPECT_TRUE(m->GetBox(6, 1));
    EXPECT_FALSE(m->GetBox(6, 2));
}

TEST_F(Nip3, ANewFormTakesItsDefaults) {
    Insert("Imiona", {{"Imie", "ALEX"}, {"Plec", "K"}});
    Insert("Imiona", {{"Imie", "ALEX"}, {"Plec", "M"}});
    struct Case {
        const char *name;
        const char *imie, *wojew;
        QVariant kraj;
        bool woman, man;
        const char *country;
    };
    const Case cases[] = {
        {"a woman in a voivodeship", "Anna", "Mazowieckie", QVariant(), true, false, "Polska"},
        {"a man, a country given", "Jan", "mazowieckie", "Niemcy", false, true, "Niemcy"},
        {"blanks are no country", "Jan", "Mazowieckie", "  ", false, true, "Polska"},
        {"a name of both sexes", "Alex", "Bawaria", QVariant(), false, false, ""},
        {"an unknown name", "Xawery", "", QVariant(), false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Couple(0, {{"Imie", c.imie}, {"Wojew", c.wojew}, {"Kraj", c.kraj}});
        auto m = Loaded(id);
        EXPECT_FALSE(m->FormRowRead());
        EXPECT_FALSE(m->GetBox(4, 1));
        EXPECT_TRUE(m->GetBox(4, 2));
        EXPECT_EQ(m->GetBox(16, 1), c.woman);
        EXPECT_EQ(m->GetBox(16, 2), c.man);
        EXPECT_EQ(m->Osoba(kRolePodatnik).Kraj, U(c.country));
        EXPECT_FALSE(m->GetDate(58).isValid());
        EXPECT_EQ(m->GetDate(65), QDate::currentDate());
    }
}

TEST_F(Nip3, EmptyDatesStayNullBothWays) {
    const int id = Taxpayer();
    auto m = Loaded(id); // a new form: 58 none, 65 today
    ASSERT_TRUE(m->Save());
    for (const char *column : {"F26", "F39", "F58"})
        EXPECT_TRUE(Stored(column, id).isNull()) << column;
    EXPECT_EQ(Stored("F65", id).toString(), QDate::currentDate().toString(Qt::ISODate));
    // a stored NULL reads as no date and is written back as NULL
    auto again = Loaded(id);
    EXPECT_FALSE(again->GetDate(26).isValid());
    again->SetDate(65, QDate());
    ASSERT_TRUE(again->Save());
    EXPECT_TRUE(Stored("F65", id).isNull());
    EXPECT_FALSE(Loaded(id)->GetDate(65).isValid());
}

TEST_F(Nip3, SaveOfAMissingTaxpayerWritesNothing) {
    const int id = Taxpayer();
    auto m = Loaded(id);
    m->Text(5) = "US";
    dm->Exec("DELETE FROM Podatnik WHERE PodatId=?", {id});
    messages.Clear();
    EXPECT_FALSE(m->Save());
    EXPECT_EQ(messages.Texts(), QStringList{TaxpayerGoneOnSaveMessage(id)});
    EXPECT_EQ(Count("Nip3"), 0);
}

TEST_F(Nip3, TheNipIsWrittenBackOnlyWhenChanged) {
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
        {"typed anew", "526-02-50-995", "123-456-32-18", "123-456-32-18"},
        {"cut to its column", null, "123-456-32-18-99", "123-456-32-18"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer({{"NIP", c.stored}});
        AddRow(id);
        auto m = Loaded(id);
        EXPECT_TRUE(IsReset(m->Hint(1)));
        if (c.typed)
            m->SetNip(1, c.typed);
        ASSERT_TRUE(m->Save());
        EXPECT_EQ(Column("Podatnik", "NIP", id), c.expected);
    }
}

TEST_F(Nip3, SaveCutsTextsToTheirColumns) {
    const int id = Taxpayer();
    auto m = Loaded(id);
    m->SetPesel("440514013591234");
    m->Text(5) = QString(150, 'U');
    m->Text(52) = QString(40, 'e');
    m->Osoba(kRolePodatnik).Kraj = QString(45, 'K');
    ASSERT_TRUE(m->Save()) << m->SaveError().toStdString();
    EXPECT_EQ(Stored("F8", id).toString(), "44051401359");
    EXPECT_EQ(Stored("F5", id).toString().size(), 100);
    EXPECT_EQ(Stored("F52", id).toString().size(), 20);
    EXPECT_EQ(Column("Podatnik", "Kraj", id).toString().size(), 30);
}

// Everything a person's form holds, set through the model.
void Fill(TNip3 &m, const QString &tag) {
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
    m.SetAccount("60102010260000042270201111");
    m.SetNip(63, "5260250995");
    m.SetNip(67, "1234563218");
    for (int n : {5,  7,  11, 12, 13, 15, 17, 18, 19, 20, 22, 23, 24, 25, 40, 41, 42,
                  43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 61, 62, 64, 68})
        m.Text(n) = QString("%1-%2").arg(tag).arg(n).left(10);
    for (int box : {8, 15, 17, 20})
        m.SetBox(21, box, true);
    for (int n : {37, 38, 57, 59, 60})
        m.SetBox(n, 0, true);
    m.SetDate(26, QDate(2001, 1, 2));
    m.SetDate(39, QDate(2002, 3, 4));
    m.SetDate(58, QDate(2007, 5, 6));
    m.SetDate(65, QDate(2008, 7, 8));
}

TEST_F(Nip3, RoundTripOfEachPerson) {
    for (int role : {0, 1}) {
        SCOPED_TRACE(role);
        const int id = Taxpayer();
        auto m = Loaded(id, role);
        Fill(*m, role ? "M" : "P");
        ASSERT_TRUE(m->Save());
        auto again = Loaded(id, role);
        EXPECT_TRUE(again->FormRowRead());
        EXPECT_EQ(again->Image(), m->Image());
        EXPECT_EQ(again->GetDate(58), QDate(2007, 5, 6));
        EXPECT_TRUE(again->GetBox(21, 17));
        EXPECT_FALSE(again->GetBox(21, 18));
        EXPECT_EQ(Count("Nip3", "PodatId=?", {id}), 1);
    }
}

TEST_F(Nip3, TheSpousesDataGoesToTheSpousesColumns) {
    const int id = Taxpayer({{"MKraj", "Polska"}});
    AddRow(id, {}, "P");
    auto m = Loaded(id, 1);
    EXPECT_EQ(m->Nip(), "123-456-32-18");
    EXPECT_EQ(m->Osoba(kRolePodatnik).Imie, "Anna");
    EXPECT_EQ(m->Caption(), U("NIP-3 - Anna Kowalska"));
    EXPECT_TRUE(m->GetBox(16, 1)); // her name on a new form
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
}

TEST_F(Nip3, ComputeAnswersForEachPerson) {
    const int id = Taxpayer();
    AddRow(id, {{"F58", "2007-06-30"}}, "M");
    QByteArray out;
    QString error;
    const auto run = [&](const char *rodz) {
        out.clear();
        return ComputeForm(dir.path(),
                           {"--podatnik", QString::number(id), "--form", "NIP-3", "--rodz", rodz},
                           &out, &error);
    };
    EXPECT_EQ(run("P"), headless::kNotFound);
    ASSERT_EQ(run("M"), headless::kDone) << error.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(json["form"].toString(), "NIP-3");
    EXPECT_EQ(json["rodz"].toString(), "M");
    const QJsonObject dates = json["dates"].toObject();
    EXPECT_EQ(dates["58"].toString(), "2007-06-30");
    EXPECT_TRUE(dates["39"].isNull());
    EXPECT_EQ(dates["65"].toString(), "2008-04-01");
    // texts as entered, boxes by position and box number
    const QJsonObject texts = json["texts"].toObject();
    EXPECT_EQ(texts["18"].toString(), U("Dowód osobisty"));
    EXPECT_EQ(texts["7"].toString(), "");
    const QJsonObject boxes = json["boxes"].toObject();
    EXPECT_TRUE(boxes["4.2"].toBool());
    EXPECT_FALSE(boxes["4.1"].toBool());
    EXPECT_TRUE(boxes.contains("37"));
    // her PESEL is a man's: the row is the taxpayer's complete one
    const QJsonArray errors = json["errors"].toArray();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors[0].toObject()["pos"].toInt(), 8);
}

} // namespace
