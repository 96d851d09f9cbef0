/*
 * Moves taxpayers from one store to another through an exported INI file and checks that nothing
 * is lost or made up on the way. The fixture's own store, `dm`, is the source; the target is a
 * store in a temporary folder. The large test fills the source through the helpers of
 * `ZestawRoundTrip`, exports, imports and exports again, then compares both the files' bytes and
 * what `compute` answers for the two stores. Taxpayers are paired by their place in a sorted list,
 * since their keys may differ between stores. The smaller tests pin down single rules: positions
 * beside items, attachment counts and unsaved returns.
 */
#include "app/globals.h"
#include "app/headless.h"
#include "app/schema.h"
#include "exchange/zestawcommands.h"
#include "exchange/zestawlayout.h"
#include "tests/exchange/zestaw_fixture.h"
#include "tests/office/generated_office.h"

#include <QJsonObject>
#include <QSqlQuery>

namespace {

using namespace zestaw;

// A value for every kind of column, different for each column.
QVariant Filler(const schema::Column &c, int i) {
    // `i` is the column's place among those filled. Money is given in raw units: i=0 gives
    // 10005500, i=1 gives 10375500. Narrow types repeat: Bool alternates 0 and 1, integers cycle
    // through 1, 2, 3. The day stays within 1 to 28, so each date exists in March. Text is cut to
    // the column's length, and as "Zażółć " takes seven characters, a column of seven or fewer
    // loses the number. The line break in Memo and the Polish letters test how the file escapes
    // and encodes text.
    switch (c.type) {
    case schema::ColType::Money:
        return qlonglong(1000 + 37 * i) * 10000 + 5500;
    case schema::ColType::Bool:
        return i % 2;
    case schema::ColType::Int16:
    case schema::ColType::Int32:
        return 1 + i % 3;
    case schema::ColType::Date:
        return QString("2007-03-%1").arg(1 + i % 28, 2, 10, QChar('0'));
    case schema::ColType::Text:
        return QString::fromUtf8("Zażółć %1").arg(i).left(std::max(c.length, 1));
    case schema::ColType::Memo:
        return QString::fromUtf8("pierwsza %1\ndruga").arg(i);
    default:
        return {};
    }
}

// The attachments and identification forms of `compute`, each number and person.
void AllForms(std::vector<QStringList> *forms) {
    forms->insert(forms->end(), {{"PIT/D"}, {"PIT-2K"}});
    for (const char *zal : {"1", "2"}) {
        // For each number one PIT/O, then PIT/B and PIT/ZG for each person: 2 × (1 + 2 × 2) = 10
        // entries. The first string of an entry is the form and the rest are its options, the
        // order in which `Compute` appends them after `--form`.
        forms->push_back({"PIT/O", "--zal", zal});
        for (const char *rodz : {"P", "M"}) {
            forms->push_back({"PIT/B", "--rodz", rodz, "--zal", zal});
            forms->push_back({"PIT/ZG", "--rodz", rodz, "--zal", zal});
        }
    }
    for (const char *rodz : {"P", "M"})
        for (const char *form : {"PIT/Z", "PIT/M", "NIP-1", "NIP-3"})
            forms->push_back({form, "--rodz", rodz});
}

// Adds to the `Zestaw` fixture the means to fill a store with every allowed form and to compare
// two stores.
class ZestawRoundTrip : public Zestaw {
  protected:
    // A row of the table with every column but the keys filled.
    void FillRow(const QString &table, QVariantMap key) {
        // Advances only for columns that are filled, because `Filler` is reached after the tests
        // for given keys, Auto columns and columns without a name in `KeyOfColumn`. The table must
        // be known to `schema::Find`, whose result is used unchecked.
        int i = 0;
        for (const schema::Column &c : schema::Find(table)->columns)
            if (!key.contains(c.name) && c.type != schema::ColType::Auto &&
                !KeyOfColumn(c.name).isEmpty())
                key[c.name] = Filler(c, i++);
        Insert(table, key);
    }

    // QVariantMap keeps its keys sorted, so `keys()` and `values()` run in the same order and each
    // `?` gets its own column's value. The key must hold at least one column, or the WHERE clause
    // would be empty. The function is void because ASSERT_TRUE leaves it with a plain return.
    void Delete(const QString &table, const QVariantMap &key) {
        QStringList where;
        for (const QString &column : key.keys())
            where << column + "=?";
        ASSERT_TRUE(
            dm->Exec("DELETE FROM " + table + " WHERE " + where.join(" AND "), key.values()));
    }

    // Two items behind the first two amounts of a form, their total unlike
    // the form's own value.
    void AddItems(int id, int formCode, const QString &table, int role, int nrZal) {
        // Counts just the Money columns whose name starts with P, as `added++` comes last in the
        // condition. Each of the first two gets 2 × 100.25 = 200.50 in items, and the item's
        // `Pole` is the column's number: "P35" gives 35.
        int added = 0;
        for (const schema::Column &c : schema::Find(table)->columns)
            if (c.type == schema::ColType::Money && c.name[0] == 'P' && added++ < 2)
                for (const char *opis : {"Pierwsza", "Druga"})
                    Insert("Kwoty", {{"PodatId", id},
                                     {"Rodz", RoleLetters[role]},
                                     {"Pit", FormSymbols[formCode]},
                                     {"NrZal", nrZal},
                                     {"Pole", QString(c.name).mid(1).toInt()},
                                     {"Opis", opis},
                                     {"Kwota", RawZl("100.25")}});
    }

    // Every form the taxpayer's main return allows, each numbered one twice
    // (the second of the taxpayer's PIT/B never saved), with items, foreign
    // income, loss of relief and rehabilitation expenses.
    void UseEveryForm(int id) {
        // The main return decides which attachments are allowed, so it is read from the store
        // before anything is added. The main return's own row is not created here: a taxpayer
        // without one stays without one.
        const QString glowny =
            dm->Scalar("SELECT Glowny FROM Podatnik WHERE PodatId=?", {id}).toString();
        const int sposob = dm->Scalar("SELECT Sposob FROM Podatnik WHERE PodatId=?", {id}).toInt();
        const int main = MainReturnCode(glowny);
        AddItems(id, main, MainTable(glowny), 0, 1);
        for (const Attachment &a : Attachments())
            for (int role = 0; role < (a.perPerson ? 2 : 1); ++role) {
                // PIT forms kept per person are visited for role 0 and role 1, and the spouse's
                // may be refused where the taxpayer's is allowed, depending on `sposob`.
                if (!AttachmentAllowedFor(main, sposob, a.formCode, role))
                    continue;
                const int count = a.numbered ? 2 : 1;
                // The count column differs by role and its name cannot be bound as a parameter, so
                // it is put into the text of the statement; the values are bound.
                ASSERT_TRUE(dm->Exec(
                    QString("UPDATE Podatnik SET %1=? WHERE PodatId=?").arg(a.counts[role]),
                    {count, id}));
                for (int nrZal = 1; nrZal <= count; ++nrZal) {
                    QVariantMap key{{"PodatId", id}};
                    if (a.perPerson)
                        key["Rodz"] = RoleLetters[role];
                    if (a.numbered)
                        key["NrZal"] = nrZal;
                    // A generated office may already hold this row. Removing it first leaves the
                    // filled row as the only one with its key, and for the PIT/B left out below it
                    // leaves none.
                    Delete(a.table, key);
                    // Here the count says two while only number 1 has a row, so the transfer also
                    // has to carry a counted attachment that was never saved. Its items are still
                    // added below.
                    if (!(a.formCode == kPitB && role == 0 && nrZal == 2))
                        FillRow(a.table, key);
                    AddItems(id, a.formCode, a.table, role, nrZal);
                    if (a.formCode == kPitZG)
                        Insert("Zagranica", {{"PodatId", id},
                                             {"Rodz", RoleLetters[role]},
                                             {"NrZal", nrZal},
                                             {"Pole", 27},
                                             {"Przychod", RawZl("5000")},
                                             {"Koszty", RawZl("0")}});
                }
            }
        // Lists that hang on the main return rather than on one numbered attachment are added
        // once, outside the loop.
        if (HasLossSections(glowny))
            Insert("Utrata", {{"PodatId", id}, {"Rodz", "P"}, {"Gosp", RawZl("700")}});
        if (AttachmentAllowed(main, kPitO))
            for (const char *rodz : {"P", "M"})
                FillRow("OdlRehab", {{"PodatId", id}, {"Rodz", rodz}});
        if (AttachmentAllowed(main, kPitD))
            for (int pole : {45, 47})
                Insert("Kwoty", {{"PodatId", id},
                                 {"Rodz", "P"},
                                 {"Pit", "PIT/D"},
                                 {"NrZal", 1},
                                 {"Pole", pole},
                                 {"Opis", "Oszczędności"},
                                 {"Kwota", RawZl("50000")}});
    }

    // The register's taxpayers in its order.
    static QList<int> Ids(TDM &store) {
        // Sorting by name gives both stores the same order even when import assigns other keys;
        // `PodatId` settles the order of namesakes.
        QList<int> ids;
        QSqlQuery q(store.Db());
        store.Exec(q, "SELECT PodatId FROM Podatnik ORDER BY Nazwisko, Imie, PodatId");
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }

    // Exit code and JSON (without the taxpayer's key) of `compute`.
    static std::string Compute(const QString &folder, int id, const QStringList &form) {
        QByteArray out;
        QString error;
        // The exit code is part of the result, so a form that cannot be computed must fail with
        // the same code in both stores. Output that is not JSON parses to an empty object, and the
        // error text is not compared.
        const int code =
            ComputeForm(folder, QStringList({"--podatnik", QString::number(id), "--form"}) + form,
                        &out, &error);
        QJsonObject json = QJsonDocument::fromJson(out).object();
        // The key may differ between the stores and would make equal answers look different.
        json.remove("podatnik");
        return std::to_string(code) + " " + QJsonDocument(json).toJson().toStdString();
    }
};

// An office using every form and every list of items: export, import into a
// new store and export again gives the same bytes, and every form of every
// taxpayer computes the same.
TEST_F(ZestawRoundTrip, AnOfficeComesBackAsItWas) {
    QString fillError;
    ASSERT_TRUE(generated::FillOffice(*dm, {20, false}, &fillError)) << fillError.toStdString();
    ASSERT_TRUE(dm->Exec("UPDATE Urzedy SET NazwaA='Urząd Skarbowy', NazwaB='Warszawa', "
                         "Konto='61109010140000071219812874'"));
    // filing alone with the spouse's data kept, and PIT-2K's part B
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET MNazwisko='Nowakowa', MImie='Ewa', "
                         "MDataUr='1950-01-02', MNIP='123-456-32-18' WHERE PodatId=2"));
    // These taxpayers get the full set of forms; the others keep what the generator gave them.
    // Taxpayer 20 is among them although he has no saved main return, so attachments without a
    // main return are moved too.
    const QList<int> everyForm = {1, 2, 13, 15, 16, 18, 20};
    for (int id : everyForm)
        UseEveryForm(id);
    QString out, err;
    // kNotFound does not mean that no file was written: the export reports the missing return, yet
    // the import below reads all 20 taxpayers from the same file.
    ASSERT_EQ(zestaw::ExportCommand(dir.path(), {"--out", File("a.ini")}, &out, &err),
              headless::kNotFound)
        << "taxpayer 20 has no saved main return";
    EXPECT_TRUE(err.contains(U("Zapisano bez zeznania"))) << err.toStdString();
    QTemporaryDir other;
    ImportInto(other.path(), File("a.ini"), [](TDM &, TZestawImport &import) {
        EXPECT_EQ(import.Imported(), 20);
        EXPECT_TRUE(import.Warnings().isEmpty()) << import.Warnings().join("\n").toStdString();
    });
    // The same code is expected again, because the missing return must still be missing after the
    // import.
    ASSERT_EQ(zestaw::ExportCommand(other.path(), {"--out", File("b.ini")}, &out, &err),
              headless::kNotFound);
    EXPECT_EQ(ReadAll(File("b.ini")), ReadAll(File("a.ini")));

    // Opens the imported store a second time, now to list its taxpayers and compare the forms.
    TDM target(other.path());
    ASSERT_TRUE(target.Connect(false));
    const QList<int> before = Ids(*dm), after = Ids(target);
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const QString glowny =
            dm->Scalar("SELECT Glowny FROM Podatnik WHERE PodatId=?", {before[i]}).toString();
        // Every taxpayer's main return is compared; the attachments are added only for those
        // filled by `UseEveryForm`.
        std::vector<QStringList> forms = {{glowny}};
        if (everyForm.contains(before[i]))
            AllForms(&forms);
        for (const QStringList &form : forms)
            EXPECT_EQ(Compute(other.path(), after[i], form), Compute(dir.path(), before[i], form))
                << glowny.toStdString() << " of taxpayer " << before[i] << ": "
                << form.join(' ').toStdString();
    }
}

// What the import makes of one data set, case by case.
TEST_F(ZestawRoundTrip, APositionKeepsItsValueBesideItsItems) {
    // The taxpayer files alone but has a spouse's data and a PIT/ZG count, which PIT-37 does not
    // allow. The first must survive the export, the second must be left out.
    const int id = Couple(0, {{"Glowny", "PIT-37"}, {"PitZGPod", 1}});
    InsertForm("Pit37", id, {{"P35", "50000"}, {"P36", "1335"}, {"P39", "4500"}});
    // The item at position 35 comes to 10000 while P35 holds 50000. An import that summed the
    // items would overwrite the position, which the check of P35 below would show.
    Insert("Kwoty", {{"PodatId", id},
                     {"Rodz", "P"},
                     {"Pit", "PIT-37"},
                     {"NrZal", 1},
                     {"Pole", 35},
                     {"Opis", "Umowa"},
                     {"Kwota", RawZl("10000")}});
    Insert("Urzedy", {{"Nazwa", "US Bemowo"},
                      {"NazwaA", "US"},
                      {"NazwaB", "Bemowo"},
                      {"Konto", "61109010140000071219812874"}});
    // The test counts on the office just inserted having key 2. Linking the taxpayer to it makes
    // its name and account part of his data set.
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET UrzadId=2"));
    TZestawExport e(*dm);
    ASSERT_TRUE(e.Add(id));
    ASSERT_TRUE(e.Save(File("z.ini")));
    EXPECT_FALSE(ReadAll(File("z.ini")).contains("LiczbaPitZGPod")) << "PIT-37 files no PIT/ZG";
    QTemporaryDir other;
    ImportInto(other.path(), File("z.ini"), [](TDM &target, TZestawImport &) {
        EXPECT_EQ(target.Scalar("SELECT P35 FROM Pit37").toLongLong(), RawZl("50000"));
        EXPECT_EQ(target.Scalar("SELECT MNazwisko || ' ' || MDataUr FROM Podatnik").toString(),
                  "Kowalska 1982-03-15")
            << "the spouse of a taxpayer filing alone";
        EXPECT_EQ(target.Scalar("SELECT NazwaA || NazwaB || Konto FROM Urzedy").toString(),
                  "USBemowo61109010140000071219812874");
    });
    // The target store was empty, so its only taxpayer is asked for by key 1.
    EXPECT_EQ(Compute(other.path(), 1, {"PIT-37"}), Compute(dir.path(), id, {"PIT-37"}));

    // a PIT-37 data set that counts a PIT/ZG: the count is not taken
    WriteAll(File("zg.ini"), Ini("[Zestawy]\r\nLicznik=1\r\n[Zestaw-1]\r\nGlowny=PIT-37\r\n"
                                 "Nazwisko=Lis\r\nLiczbaPitZGPod=1\r\nLiczbaPitO=1\r\n"));
    // This import goes into `dm` itself, beside the couple already there, which is why the query
    // below selects by the name Lis.
    ASSERT_EQ(Import(File("zg.ini")), TZestawImport::Status::Done) << error.toStdString();
    // The two counts in one string: PIT/ZG dropped to 0, PIT/O kept at 1. A single refused count
    // does not stop the rest of the data set.
    EXPECT_EQ(
        dm->Scalar("SELECT PitZGPod || ' ' || PitO FROM Podatnik WHERE Nazwisko='Lis'").toString(),
        "0 1");
    EXPECT_TRUE(warnings.join("\n").contains(U("LiczbaPitZGPod=1 pominięty")))
        << warnings.join("\n").toStdString();
}

// A taxpayer who never saved his main return moves without one: no empty
// return is made for him.
TEST_F(ZestawRoundTrip, NoSavedReturnStaysNone) {
    // No `InsertForm` follows, so PIT-37 is chosen as the main return but has no row.
    Couple(1, {{"Glowny", "PIT-37"}});
    QString out, err;
    EXPECT_EQ(zestaw::ExportCommand(dir.path(), {"--out", File("n.ini")}, &out, &err),
              headless::kNotFound);
    EXPECT_TRUE(err.contains(U("Zapisano bez zeznania, którego nie zapisano w programie:\n"
                               "Kowalski Jan")))
        << err.toStdString();
    // The closing bracket matters: it matches a section header ending in the form's name, while a
    // plain `Glowny=PIT-37` line may stay in the file.
    EXPECT_FALSE(ReadAll(File("n.ini")).contains("PIT-37]"));
    QTemporaryDir other;
    ImportInto(other.path(), File("n.ini"), [](TDM &target, TZestawImport &) {
        EXPECT_EQ(target.Scalar("SELECT COUNT(*) FROM Pit37").toInt(), 0);
        EXPECT_EQ(target.Scalar("SELECT MImie FROM Podatnik").toString(), "Anna");
    });
}

} // namespace
