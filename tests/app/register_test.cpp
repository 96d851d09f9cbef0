#include "app/formactions.h"
#include "app/globals.h"
#include "app/register.h"
#include "app/taxpayerops.h"
#include "print/common/printloop.h"
#include "tests/support/store_fixture.h"

#include <QSqlQuery>

namespace {

using Register = StoreTest;

QString Cell(TRegisterModel &m, int row, int column) {
    return m.data(m.index(row, column), Qt::DisplayRole).toString();
}

TEST_F(Register, OrderIsPolishSurnameThenFirstNameAndLpIsPositional) {
    AddTaxpayer({{"Nazwisko", QString::fromUtf8("Żak")}, {"Imie", "Anna"}});
    AddTaxpayer({{"Nazwisko", QString::fromUtf8("Ślusarz")}, {"Imie", "Jan"}});
    AddTaxpayer({{"Nazwisko", "Adamczyk"}, {"Imie", "Zofia"}});
    AddTaxpayer({{"Nazwisko", "Adamczyk"}, {"Imie", QString::fromUtf8("Łucja")}});
    AddTaxpayer({{"Nazwisko", "Sowa"}, {"Imie", "Ewa"}});
    TRegisterModel m(*dm);
    ASSERT_TRUE(m.Reload());
    QStringList order;
    for (int r = 0; r < m.rowCount(); ++r)
        order << Cell(m, r, TRegisterModel::Nazwisko) + " " + Cell(m, r, TRegisterModel::Imie);
    EXPECT_EQ(order,
              QStringList({QString::fromUtf8("Adamczyk Łucja"), "Adamczyk Zofia", "Sowa Ewa",
                           QString::fromUtf8("Ślusarz Jan"), QString::fromUtf8("Żak Anna")}));
    EXPECT_EQ(Cell(m, 0, TRegisterModel::Lp), "1");

    const int second = m.IdAt(1);
    messages.answers = {true};
    ASSERT_TRUE(DeleteTaxpayer(*dm, m.IdAt(0)));
    m.Reload();
    EXPECT_EQ(m.IdAt(0), second);
    EXPECT_EQ(Cell(m, 0, TRegisterModel::Lp), "1");
    EXPECT_EQ(m.headerData(TRegisterModel::Miasto, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8("Miejscowość"));
}

TEST_F(Register, SearchBySurnamePrefixAndNip) {
    AddTaxpayer({{"Nazwisko", "Nowak"}, {"NIP", "526-000-12-46"}});
    AddTaxpayer({{"Nazwisko", QString::fromUtf8("Łęcki")}, {"NIP", "123-456-32-18"}});
    AddTaxpayer({{"Nazwisko", "Nowakowski"}});
    TRegisterModel m(*dm);
    m.Reload();
    struct Case {
        QString text;
        QString found; // surname, or empty when nothing is found
    } cases[] = {
        {"now", "Nowak"},
        {"NOWAKO", "Nowakowski"},
        {QString::fromUtf8("łę"), QString::fromUtf8("Łęcki")},
        {"x", ""},
        {"", QString::fromUtf8("Łęcki")},
    };
    for (const Case &c : cases) {
        const int row = m.FindSurname(c.text);
        EXPECT_EQ(row < 0 ? QString() : Cell(m, row, TRegisterModel::Nazwisko), c.found)
            << c.text.toStdString();
    }
    EXPECT_EQ(Cell(m, m.FindNip("526-0"), TRegisterModel::Nazwisko), "Nowak");
    EXPECT_EQ(Cell(m, m.FindNip("123"), TRegisterModel::Nazwisko), QString::fromUtf8("Łęcki"));
    EXPECT_EQ(m.FindNip("5260"), -1);
}

TEST_F(Register, DeleteRemovesEveryRowOfTheTaxpayerAndNoOther) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Imie", "Jan"}});
    const int other = AddTaxpayer({{"Nazwisko", "Inny"}});
    const QStringList perForm = {"Pit36", "Pit36L", "Pit37", "Pit38", "PitD", "Pit2K", "PitO"};
    const QStringList perPerson = {"PitB", "PitM",     "PitZ",   "PitZG",     "NIP1",
                                   "Nip3", "OdlRehab", "Utrata", "Zagranica", "Kwoty"};
    for (int who : {id, other}) {
        for (const QString &t : perForm)
            Insert(t, {{"PodatId", who}});
        for (const QString &t : perPerson)
            Insert(t, {{"PodatId", who}, {"Rodz", "P"}});
    }
    messages.answers = {false};
    EXPECT_FALSE(DeleteTaxpayer(*dm, id));
    EXPECT_EQ(Count("Podatnik"), 2);
    EXPECT_EQ(Count("Pit37"), 2);

    messages.answers = {true};
    EXPECT_TRUE(DeleteTaxpayer(*dm, id));
    EXPECT_EQ(messages.entries.back().text,
              QString::fromUtf8("Usunąć podatnika Jan Nowak\n\rz wykazu?"));
    for (const QString &t : perForm + perPerson + QStringList{"Podatnik"}) {
        EXPECT_EQ(Count(t, "PodatId=?", {id}), 0) << t.toStdString();
        EXPECT_EQ(Count(t, "PodatId=?", {other}), 1) << t.toStdString();
    }
}

TEST_F(Register, FailedDeleteLeavesTheTaxpayerWhole) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"}});
    Insert("Pit37", {{"PodatId", id}});
    // a table of the cascade that cannot be written makes the delete fail midway
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER no_delete BEFORE DELETE ON Utrata BEGIN "
                         "SELECT RAISE(ABORT, 'locked'); END"));
    Insert("Utrata", {{"PodatId", id}, {"Rodz", "P"}});
    messages.answers = {true};
    EXPECT_FALSE(DeleteTaxpayer(*dm, id));
    EXPECT_EQ(messages.entries.back().kind, "error");
    EXPECT_EQ(messages.entries.back().text,
              QString::fromUtf8("Nie udało się usunąć podatnika z wykazu."));
    EXPECT_EQ(Count("Pit37", "PodatId=?", {id}), 1);
    EXPECT_EQ(Count("Podatnik", "PodatId=?", {id}), 1);
}

TEST_F(Register, CopyKeepsNamesAndAddressesAndFilesPit36Individually) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"},
                                {"Imie", "Jan"},
                                {"Glowny", "PIT-37"},
                                {"Sposob", 1},
                                {"Pesel", "44051401458"},
                                {"Kraj", "Polska"},
                                {"Miasto", "Warszawa"},
                                {"UrzadId", 3},
                                {"DataUr", "1944-05-14"},
                                {"MNazwisko", "Nowak"},
                                {"MImie", "Ewa"},
                                {"MPesel", "44051401359"},
                                {"PitO", 2},
                                {"Notatki", "tekst"},
                                {"Konto", "1234"}});
    const int copy = CopyTaxpayer(*dm, id);
    ASSERT_GT(copy, id);
    QSqlQuery q(dm->Db());
    ASSERT_TRUE(dm->Exec(q, "SELECT * FROM Podatnik WHERE PodatId=?", {copy}) && q.next());
    EXPECT_EQ(q.value("Glowny").toString(), "PIT-36");
    EXPECT_EQ(q.value("Sposob").toInt(), 0);
    EXPECT_EQ(q.value("Nazwisko").toString(), "Nowak");
    EXPECT_EQ(q.value("MImie").toString(), "Ewa");
    EXPECT_EQ(q.value("Miasto").toString(), "Warszawa");
    EXPECT_EQ(q.value("DataUr").toString(), "1944-05-14");
    EXPECT_EQ(q.value("UrzadId").toInt(), 3);
    for (const char *empty : {"Pesel", "MPesel", "Kraj", "Notatki", "Konto", "PitO"})
        EXPECT_TRUE(q.value(empty).isNull()) << empty;
}

TEST_F(Register, FailedCopyIsReportedAndAddsNothing) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"}});
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER no_insert BEFORE INSERT ON Podatnik BEGIN "
                         "SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_EQ(CopyTaxpayer(*dm, id), 0);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "error");
    EXPECT_TRUE(messages.entries[0].text.contains("disk full"));
    EXPECT_EQ(Count("Podatnik"), 1);
    EXPECT_EQ(CopyTaxpayer(*dm, 999), 0); // no such taxpayer
}

// Form actions: what the main window offers for one taxpayer row.
using FormActions = StoreTest;

TEST_F(FormActions, NothingForAnEmptyRegister) {
    const auto s = ComputeFormActions(*dm, 0);
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(s->mainEdit);
    EXPECT_FALSE(s->copy);
    EXPECT_EQ(s->mainPrint, std::optional<bool>(false));
    for (int r = 0; r < kFormRowCount; ++r)
        EXPECT_FALSE(s->edit[r] || s->print[r]) << r;
}

TEST_F(FormActions, EditWhenFiledPrintWhenSavedWithinTheMainReturn) {
    struct Case {
        const char *glowny;
        QVariantMap flags;
        QStringList savedRows; // "Table" or "Table:Rodz"
        int row;
        bool edit, print;
    } cases[] = {
        {"PIT-37", {{"PitBPod", 2}}, {}, kRowPitB, false, false},
        {"PIT-36", {{"PitBPod", 2}}, {}, kRowPitB, true, false},
        {"PIT-36L", {{"PitBPod", 1}}, {"PitB:P"}, kRowPitB, true, true},
        {"PIT-36", {{"PitBPod", 1}}, {"PitB:M"}, kRowPitB, true, false},
        {"PIT-36", {{"PitZPod", 1}}, {}, kRowPitZ, true, false},
        {"PIT-36L", {{"PitZPod", 1}}, {"PitZ:P"}, kRowPitZ, true, true},
        {"PIT-37", {{"PitZPod", 1}}, {"PitZ:P"}, kRowPitZ, false, false},
        {"PIT-36", {{"PitZPod", 0}}, {"PitZ:P"}, kRowPitZ, false, false},
        {"PIT-37", {{"PitDPod", 1}}, {"PitD"}, kRowPitD, true, true},
        {"PIT-38", {{"PitDPod", 1}}, {"PitD"}, kRowPitD, false, false},
        {"PIT-36L", {{"PitDPod", 1}}, {"PitD"}, kRowPitD, false, false},
        {"PIT-37", {{"PitO", 0}}, {"PitO"}, kRowPitO, false, false},
        {"PIT-37", {{"PitO", 3}}, {"PitO"}, kRowPitO, true, true},
        {"PIT-36L", {{"PitMPod", 1}}, {"PitM:P"}, kRowPitM, false, false},
        {"PIT-36L", {{"Nip1Pod", 1}}, {"NIP1:P"}, kRowNip1, true, true},
        {"PIT-36L", {{"Nip1Mal", 1}}, {"NIP1:M"}, kRowNip1Spouse, false, false},
        {"PIT-36", {{"Nip1Mal", 1}, {"Sposob", 1}}, {"NIP1:M"}, kRowNip1Spouse, true, true},
        {"PIT-37", {{"Nip3Mal", 1}, {"Sposob", 2}}, {"Nip3:M"}, kRowNip3Spouse, true, true},
        {"PIT-37", {{"Nip3Mal", 1}, {"Sposob", 2}}, {"Nip3:P"}, kRowNip3Spouse, true, false},
        {"PIT-37", {{"Nip3Mal", 1}, {"Sposob", 3}}, {"Nip3:M"}, kRowNip3Spouse, false, false},
        {"PIT-36", {{"PitZGMal", 2}, {"Sposob", 1}}, {"PitZG:M"}, kRowPitZGSpouse, true, true},
        {"PIT-38", {{"PitZGMal", 2}, {"Sposob", 1}}, {"PitZG:M"}, kRowPitZGSpouse, false, false},
        {"PIT-38", {{"Pit2K", 1}}, {"Pit2K"}, kRowPit2K, false, false},
        {"PIT-37", {{"Pit2K", 1}}, {"Pit2K"}, kRowPit2K, true, true},
        {"", {{"Pit2K", 1}}, {"Pit2K"}, kRowPit2K, false, false},
        {"PIT-36", {{"PitMMal", 1}, {"Sposob", 1}}, {"PitM:M"}, kRowPitMSpouse, true, true},
        // the spouse files attachments only with a joint return
        {"PIT-36", {{"PitMMal", 1}, {"Sposob", 0}}, {"PitM:M"}, kRowPitMSpouse, false, false},
    };
    for (const Case &c : cases) {
        QVariantMap columns = c.flags;
        columns["Glowny"] = c.glowny;
        const int id = AddTaxpayer(columns);
        for (const QString &saved : c.savedRows) {
            const QStringList parts = saved.split(':');
            QVariantMap row{{"PodatId", id}};
            if (parts.size() > 1)
                row["Rodz"] = parts[1];
            Insert(parts[0], row);
        }
        const auto s = ComputeFormActions(*dm, id);
        ASSERT_TRUE(s.has_value());
        const std::string what = std::string(c.glowny) + " " + FormRowCaption(c.row).toStdString();
        EXPECT_EQ(s->edit[c.row], c.edit) << what;
        EXPECT_EQ(s->print[c.row], c.print) << what;
        for (int r = 0; r < kFormRowCount; ++r)
            EXPECT_TRUE(r == c.row || !s->edit[r]) << what << " row " << r;
    }
}

TEST_F(FormActions, MainReturnCaptionsAndPrintState) {
    const int noRow = AddTaxpayer({{"Glowny", "PIT-36L"}});
    const int saved = AddTaxpayer({{"Glowny", "PIT-38"}});
    const int unknown = AddTaxpayer({{"Glowny", "PIT-99"}});
    Insert("Pit38", {{"PodatId", saved}});
    auto s = ComputeFormActions(*dm, noRow);
    EXPECT_TRUE(s->mainEdit);
    EXPECT_EQ(*s->mainEditCaption, "PIT-36&L");
    EXPECT_EQ(*s->mainSymbol, "PIT-36L");
    EXPECT_FALSE(*s->mainPrint);
    s = ComputeFormActions(*dm, saved);
    EXPECT_EQ(*s->mainEditCaption, "PIT-3&8");
    EXPECT_TRUE(*s->mainPrint);
    s = ComputeFormActions(*dm, unknown);
    EXPECT_TRUE(s->mainEdit);
    EXPECT_FALSE(s->mainEditCaption.has_value());
    EXPECT_FALSE(s->mainPrint.has_value());
}

TEST_F(FormActions, ClosedRegisterChangesNothing) {
    ASSERT_TRUE(dm->Exec("ALTER TABLE Podatnik RENAME TO Podatnik_old"));
    Reopen();
    EXPECT_FALSE(ComputeFormActions(*dm, 1).has_value());
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].text,
              QString::fromUtf8("Nie udało się otworzyć pliku: Podatnik.db"));
}

TEST(PrintLoop, CopiesAndCollation) {
    EXPECT_EQ(PrintLoopOrder({1, 2}, 3, false), (std::vector<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(PrintLoopOrder({1, 2}, 3, true), (std::vector<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(PrintLoopOrder({2, 3}, 1, true), (std::vector<int>{2, 3}));
    EXPECT_EQ(PrintLoopOrder({1}, 0, false), std::vector<int>{});
}

} // namespace
