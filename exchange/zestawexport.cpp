#include "exchange/zestawexport.h"

#include "app/dm.h"
#include "app/globals.h"
#include "exchange/zestawlayout.h"
#include "exchange/zestawrows.h"
#include "exchange/zestawvalues.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

using namespace zestaw;

// Items by form symbol, person letter and attachment number; an item
// without a number belongs to the first.
using ItemKey = std::tuple<QString, QString, int>;
using ItemsByPosition = std::map<int, std::vector<std::pair<QString, QString>>>;

std::map<ItemKey, ItemsByPosition> ReadItems(QSqlQuery &q, int podatId) {
    std::map<ItemKey, ItemsByPosition> items;
    q.bindValue(0, podatId);
    if (!q.exec())
        return items;
    while (q.next()) {
        const QString amount =
            q.value(5).isNull() ? QString() : AmountText(Money::FromRaw(q.value(5).toLongLong()));
        items[{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()}]
             [q.value(3).toInt()]
                 .emplace_back(q.value(4).toString(), amount);
    }
    return items;
}

void WriteItems(TIniWriter &ini, const QString &section, const ItemsByPosition &items) {
    for (const auto &[pole, list] : items)
        ini.Items(KwotySection(section), QString::number(pole), list);
}

} // namespace

QSqlQuery &TZestawExport::Prepared(const QString &sql) {
    std::shared_ptr<QSqlQuery> &q = prepared_[sql];
    if (!q) {
        q = std::make_shared<QSqlQuery>(dm_.Db());
        q->setForwardOnly(true);
        q->prepare(sql);
    }
    return *q;
}

StoredRow TZestawExport::ReadRecord(const QString &table, const QString &where,
                                    const QVariantList &values) {
    const QString sql = QString("SELECT * FROM %1 WHERE %2").arg(table, where);
    QSqlQuery &q = Prepared(sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        q.bindValue(int(i), values[i]);
    StoredRow row;
    if (q.exec() && q.next()) {
        QStringList &columns = columns_[sql];
        if (columns.isEmpty()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                columns << r.fieldName(i);
        }
        row.columns = columns;
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.values << q.value(int(i));
    }
    q.finish();
    return row;
}

bool TZestawExport::Add(int podatId) {
    const int n = count_ + 1;
    if (!WriteTaxpayer(n, podatId))
        return false;
    count_ = n;
    ini_.Text(kCounterSection, kCounterKey, QString::number(count_));
    return true;
}

bool TZestawExport::WriteTaxpayer(int n, int podatId) {
    const StoredRow row = ReadRecord("Podatnik", "PodatId=?", {podatId});
    QVariantHash p;
    for (qsizetype i = 0; i < row.columns.size(); ++i)
        p.insert(row.columns[i], row.values[i]);
    if (p.isEmpty()) {
        skipped_ << QString::fromUtf8("podatnik nr %1: brak w kartotece").arg(podatId);
        return false;
    }
    const QString name = p.value("Nazwisko").toString() + " " + p.value("Imie").toString();
    const QString glowny = MainReturn(p.value("Glowny").toString());
    if (glowny.isEmpty()) {
        skipped_ << name + QString::fromUtf8(": nieznany formularz podstawowy \"%1\"")
                               .arg(p.value("Glowny").toString());
        return false;
    }
    ini_.Text(kCounterSection, kCounterKey, QString::number(n)); // [Zestawy] comes first
    const int keysBefore = ini_.KeyCount();
    const QString s = TaxpayerSection(n);
    ini_.Text(s, kKeyCountKey, "0"); // first; its value once the data set is written
    const int sposob = p.value("Sposob").toInt();
    const schema::Table *mainTable = schema::Find(MainTable(glowny));
    const StoredRow mainRow = ReadRecord(mainTable->name, "PodatId=?", {podatId});
    // the spouse of a joint return is written where the other installations read it
    const bool spouseInMain =
        !mainRow.values.isEmpty() && JointReturn(MainReturnCode(glowny), sposob);
    WriteIdentity(s, p, glowny, sposob, !spouseInMain);
    Counts counts;
    for (const CountKey &k : CountKeys())
        counts[k.column] = std::clamp(p.value(k.column).toInt(), 0, 99);
    LimitCounts(glowny, sposob, counts);
    for (const CountKey &k : CountKeys())
        if (counts[k.column] > 0)
            ini_.Text(s, k.key, QString::number(counts[k.column]));

    const auto items =
        ReadItems(Prepared("SELECT Pit, COALESCE(Rodz, 'P'), COALESCE(NrZal, 1), Pole, Opis, "
                           "Kwota FROM Kwoty WHERE PodatId=? ORDER BY Porz"),
                  podatId);
    const auto itemsOf = [&](const QString &symbol, int role, int nrZal) {
        const auto it = items.find({symbol, role ? "M" : "P", nrZal});
        return it == items.end() ? ItemsByPosition() : it->second;
    };
    const QString main = MainSection(n, glowny);
    if (mainRow.values.isEmpty())
        noMainReturn_ << name;
    else
        WriteForm(main, *mainTable, mainRow);
    if (spouseInMain)
        for (const CountKey &k : SpouseKeys())
            ini_.Text(main, k.key,
                      k.column == QLatin1String("MDataUr")
                          ? DateText(QDate::fromString(p.value(k.column).toString(), Qt::ISODate))
                          : p.value(k.column).toString());
    WriteItems(ini_, main, itemsOf(glowny, 0, 1));
    if (HasLossSections(glowny))
        for (int role : {0, 1})
            if (const StoredRow r =
                    ReadRecord("Utrata", "PodatId=? AND Rodz=?", {podatId, role ? "M" : "P"});
                !r.values.isEmpty())
                WriteRow(ini_, LossSection(n, role), *schema::Find("Utrata"), r, Zeros::Omitted);

    for (const Attachment &a : Attachments())
        for (int role = 0; role < (a.perPerson ? 2 : 1); ++role) {
            const int count = counts.value(a.counts[role]);
            for (int nrZal = 1; nrZal <= (a.numbered ? count : std::min(count, 1)); ++nrZal) {
                QString where = "PodatId=?";
                QVariantList values = {podatId};
                if (a.perPerson) {
                    where += " AND Rodz=?";
                    values << (role ? "M" : "P");
                }
                if (a.numbered) {
                    where += " AND NrZal=?";
                    values << nrZal;
                }
                const QString section = AttachmentSection(n, a, role, nrZal);
                WriteForm(section, *schema::Find(a.table), ReadRecord(a.table, where, values));
                WriteItems(ini_, section, itemsOf(FormSymbols[a.formCode], role, nrZal));
                if (a.formCode == kPitZG)
                    WriteForeignIncome(section, podatId, role, nrZal);
            }
        }
    if (counts.value("PitO") > 0)
        for (int role : {0, 1})
            if (const StoredRow r =
                    ReadRecord("OdlRehab", "PodatId=? AND Rodz=?", {podatId, role ? "M" : "P"});
                !r.values.isEmpty())
                WriteRow(ini_, RehabSection(n, role), *schema::Find("OdlRehab"), r, Zeros::Kept);
    ini_.Text(s, kKeyCountKey, QString::number(ini_.KeyCount() - keysBefore - 1));
    return true;
}

void TZestawExport::WriteIdentity(const QString &s, const QVariantHash &p, const QString &glowny,
                                  int sposob, bool withSpouse) {
    const auto date = [&](const char *column) {
        return DateText(QDate::fromString(p.value(column).toString(), Qt::ISODate));
    };
    ini_.Text(s, "Glowny", glowny);
    if (sposob >= 1 && sposob <= 3)
        ini_.Text(s, "Sposob_opod", QString::number(sposob));
    for (const char *key : {"NIP", "Nazwisko", "Imie"})
        ini_.Text(s, key, p.value(key).toString());
    ini_.Text(s, "DataUr", date("DataUr"));
    for (const char *key : ExtraPersonKeys())
        ini_.Text(s, key, p.value(key).toString());
    for (const char *key : AddressKeys())
        ini_.Text(s, key, p.value(key).toString());
    if (withSpouse) // the other installations read the spouse only from a joint return
        for (const CountKey &k : SpouseKeys())
            ini_.Text(s, k.column,
                      k.column == QLatin1String("MDataUr") ? date(k.column)
                                                           : p.value(k.column).toString());
    const StoredRow office = ReadRecord("Urzedy", "UrzadId=?", {p.value("UrzadId").toInt()});
    for (qsizetype i = 0; i < office.columns.size(); ++i) {
        if (office.columns[i] == "Nazwa")
            ini_.Text(s, "Urzad", office.values[i].toString());
        for (const CountKey &k : OfficeKeys())
            if (office.columns[i] == k.column)
                ini_.Text(s, k.key, office.values[i].toString());
    }
}

// A form's row, or for a form counted but never saved a section that says so:
// the section is there for every form the data set counts.
void TZestawExport::WriteForm(const QString &section, const schema::Table &table,
                              const StoredRow &row) {
    const int before = ini_.KeyCount();
    WriteRow(ini_, section, table, row, Zeros::Kept);
    if (ini_.KeyCount() == before)
        ini_.Text(section, kEmptyKey, row.values.isEmpty() ? "1" : "0");
}

// The foreign revenue and costs behind a PIT/ZG, one section per position.
void TZestawExport::WriteForeignIncome(const QString &section, int podatId, int role, int nrZal) {
    const QVariantList key = {podatId, role ? "M" : "P", nrZal};
    QSqlQuery &q = Prepared("SELECT Pole FROM Zagranica WHERE PodatId=? AND Rodz=? AND NrZal=? "
                            "ORDER BY Pole");
    for (qsizetype i = 0; i < key.size(); ++i)
        q.bindValue(int(i), key[i]);
    QList<int> positions;
    if (q.exec())
        while (q.next())
            positions << q.value(0).toInt();
    for (int pole : positions) {
        StoredRow row = ReadRecord("Zagranica", "PodatId=? AND Rodz=? AND NrZal=? AND Pole=?",
                                   key + QVariantList{pole});
        // the position is the section's number
        if (const qsizetype i = row.columns.indexOf("Pole"); i >= 0) {
            row.columns.removeAt(i);
            row.values.removeAt(i);
        }
        WriteRow(ini_, ForeignIncomeSection(section, pole), *schema::Find("Zagranica"), row,
                 Zeros::Kept);
    }
}

bool TZestawExport::Save(const QString &path) {
    if (count_ == 0)
        ini_.Text(kCounterSection, kCounterKey, "0");
    return ini_.Save(path, dm_.DataFolder(), &error_);
}

QString ExportWarning(const TZestawExport &e) {
    QStringList parts;
    if (!e.Skipped().isEmpty())
        parts << QString::fromUtf8("Pominięto zestawy:\n") + e.Skipped().join("\n");
    if (!e.NoMainReturn().isEmpty())
        parts << QString::fromUtf8("Zapisano bez zeznania, którego nie zapisano w programie:\n") +
                     e.NoMainReturn().join("\n");
    if (!e.Lossy().isEmpty())
        parts << QString::fromUtf8("Znaków spoza strony kodowej Windows-1250 nie da się zapisać "
                                   "w pliku zestawów; zapisano zamiast nich \"?\":\n") +
                     e.Lossy().join("\n");
    return parts.join("\n\n");
}
