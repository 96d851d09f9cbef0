#include "app/register.h"
#include "forms/pitzg/pitzg.h"
#include "tests/forms/forms_fixture.h"

namespace {

using StoredTexts = FormsTest;

// Another program may store a text longer than its column: a form model and
// the register take it cut to the column's length, whatever its characters;
// a text that fits comes as stored.
TEST_F(StoredTexts, ALongerTextIsCutToItsColumnOnLoad) {
    const QString polish = QString::fromUtf8("Żółć");
    struct Case {
        const char *what;
        QString surname; // Nazwisko: 50 characters
        QString country; // PIT/ZG's P7: 80 characters
        QString surnameRead, countryRead;
    };
    const Case cases[] = {
        {"100 000 characters", QString(100000, QChar('W')), QString(100000, QChar('N')),
         QString(50, QChar('W')), QString(80, QChar('N'))},
        {"two-byte characters", polish.repeated(25000), polish.repeated(25000),
         polish.repeated(13).left(50), polish.repeated(20)},
        {"one character over", QString(51, QChar('a')), QString(81, QChar('b')),
         QString(50, QChar('a')), QString(80, QChar('b'))},
        {"as long as the column", QString(50, QChar('a')), QString(80, QChar('b')),
         QString(50, QChar('a')), QString(80, QChar('b'))},
        {"shorter", "Nowak", "Niemcy", "Nowak", "Niemcy"},
    };
    const int id = Couple(1, {{"Glowny", "PIT-36"}, {"PitZGPod", 1}});
    InsertForm("PitZG", id, {}, {{"Rodz", "P"}, {"NrZal", 1}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET Nazwisko=? WHERE PodatId=?", {c.surname, id}));
        ASSERT_TRUE(dm->Exec("UPDATE PitZG SET P7=? WHERE PodatId=?", {c.country, id}));

        TPitZG model(dm.get());
        ASSERT_TRUE(model.Load(id, 0, 1));
        EXPECT_EQ(model.Osoba(kRolePodatnik).Nazwisko, c.surnameRead);
        EXPECT_EQ(model.Text(7), c.countryRead);

        TRegisterModel taxpayers(*dm);
        ASSERT_TRUE(taxpayers.Reload());
        const int row = taxpayers.RowOf(id);
        EXPECT_EQ(taxpayers.data(taxpayers.index(row, TRegisterModel::Nazwisko), Qt::DisplayRole)
                      .toString(),
                  c.surnameRead);
    }
}

} // namespace
