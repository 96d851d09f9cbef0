#include "exchange/zestawimport.h"

#include "app/dm.h"
#include "app/globals.h"
#include "exchange/storerows.h"
#include "exchange/zestawrows.h"
#include "exchange/zestawvalues.h"
#include "forms/kwoty/itemized.h"
#include "taxpayers/numweryf.h"

#include <QFileInfo>
#include <QSqlError>
#include <algorithm>

using namespace zestaw;

namespace {

constexpr int kMaxPosition = 999;

int CodeOf(const QString &symbol) {
    return int(std::find(FormSymbols.begin(), FormSymbols.end(), symbol) - FormSymbols.begin());
}

QString Person(int role) {
    return RoleLetters[role == 1 ? 1 : 0];
}

} // namespace

TZestawImport::Status TZestawImport::Run(const QString &path) {
    if (!QFileInfo(path).isFile()) {
        error_ = "Brak pliku: " + path + ".";
        return Status::Missing;
    }
    if (const auto status = ini_.Load(path); status != TWinIni::Status::Ok) {
        error_ = status == TWinIni::Status::NotText
                     ? QString::fromUtf8("Plik %1 nie jest plikiem zestawów (tekstem w kodzie "
                                         "Windows-1250).")
                           .arg(path)
                     : QString::fromUtf8("Nie udało się odczytać pliku %1.").arg(path);
        return Status::Unreadable;
    }
    FileSets file = GroupSets(ini_);
    if (file.declared < 0) {
        error_ = QString::fromUtf8("Plik %1 nie jest plikiem zestawów: brak liczby zestawów "
                                   "([%2] %3).")
                     .arg(path, kCounterSection, kCounterKey);
        return Status::Unreadable;
    }
    warnings_ << file.notes;
    total_ = std::max<qint64>(file.declared, file.sets.empty() ? 0 : file.sets.rbegin()->first);
    damaged_ = file.missing;
    if (!run_.Begin()) {
        error_ = run_.Error();
        return Status::Failed;
    }
    bool ok = true;
    for (auto &[n, set] : file.sets) {
        const SetHeader h = CheckSet(ini_, n, set, &warnings_);
        const QString s = TaxpayerSection(n);
        const QString surname = Text(s, "Nazwisko"), firstName = Text(s, "Imie");
        if (h.mainReturn.isEmpty()) {
            Skip(n, set.damage);
            continue;
        }
        if (set.damage.isEmpty() && InRegister(surname, firstName, h.mainReturn)) {
            ++duplicates_;
            continue;
        }
        sqlError_.clear();
        damage_ = set.damage; // a damaged data set is read all the same to name every fault
        const Outcome outcome =
            run_.TaxpayerOrUndo(surname, firstName, [&] { return ImportSet(n, h); });
        if (outcome == Outcome::Undone) {
            Skip(n, damage_);
        } else if (outcome == Outcome::Failed) {
            error_ = QString::fromUtf8("Zestaw %1, %2\n").arg(n).arg(where_) +
                     (sqlError_.isEmpty() ? run_.Error()
                                          : QString::fromUtf8("Nie udało się wczytać podatnika ") +
                                                surname + " " + firstName + ":\n" + sqlError_);
            ok = false;
            break;
        }
    }
    if (!run_.Finish()) { // what was inserted before a failure is kept
        error_ = run_.Error();
        return Status::Failed;
    }
    if (!ok)
        return Status::Failed;
    return damaged_ ? Status::Incomplete : Status::Done;
}

void TZestawImport::Skip(int n, const QStringList &reasons) {
    ++damaged_;
    warnings_
        << QString::fromUtf8("Zestaw %1 pominięty jako błędny: %2").arg(n).arg(reasons.join("; "));
}

QString TZestawImport::Report() const {
    QString text = QString::fromUtf8("Zakończono wczytywanie.\n\nLiczba wczytanych zestawów: ") +
                   QString::number(Imported()) + "\n" +
                   QString::fromUtf8("Liczba wszystkich zestawów: ") + QString::number(total_);
    if (duplicates_ > 0)
        text += "\n\n" +
                QString::fromUtf8("Uwaga! Zostały wczytane tylko zestawy, które nie występują "
                                  "w kartotece, \n") +
                QString::fromUtf8("tzn. dla których nie powtarza się: imię, nazwisko, pit "
                                  "podstawowy.");
    if (damaged_ > 0)
        text += QString::fromUtf8("\n\nLiczba pominiętych błędnych zestawów: ") +
                QString::number(damaged_);
    return text + OfficesWithoutAccountNote(run_.Offices().AddedWithoutAccount());
}

bool TZestawImport::InRegister(const QString &surname, const QString &firstName,
                               const QString &mainReturn) {
    const bool found = Exec("SELECT 1 FROM Podatnik WHERE Nazwisko=? AND COALESCE(Imie, '')=? "
                            "AND Glowny=?",
                            {TextValue(surname), TextValue(firstName), mainReturn}) &&
                       last_->next();
    last_->finish();
    return found;
}

bool TZestawImport::Exec(const QString &sql, const QVariantList &values) {
    std::shared_ptr<QSqlQuery> &q = statements_[sql];
    if (!q) {
        q = std::make_shared<QSqlQuery>(dm_.Db());
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            sqlError_ = q->lastError().text();
            statements_.remove(sql);
            return false;
        }
    }
    for (qsizetype i = 0; i < values.size(); ++i)
        q->bindValue(int(i), values[i]);
    last_ = q;
    if (q->exec())
        return true;
    sqlError_ = q->lastError().text();
    return false;
}

int TZestawImport::Insert(const QString &table, const RowValues &values) {
    QStringList names;
    QVariantList bound;
    for (const auto &[column, value] : values) {
        names << column;
        bound << value;
    }
    if (!Exec(QString("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(", "), QStringList(names.size(), "?").join(", ")),
              bound))
        return 0;
    const int id = last_->lastInsertId().toInt();
    return id ? id : -1;
}

QString TZestawImport::Text(const QString &section, const QString &key) const {
    return ini_.Value(section, key);
}

QVariant TZestawImport::ColumnText(const QString &section, const QString &key, const char *table,
                                   const QString &column) {
    const QString text = Text(section, key);
    const schema::Column *c = ColumnByName(*schema::Find(table), column);
    if (c && c->length > 0 && text.size() > c->length)
        damage_
            << QString::fromUtf8("[%1] %2: dłuższy niż %3 znaków").arg(section, key).arg(c->length);
    return TextValue(text);
}

QVariant TZestawImport::Date(const QString &section, const QString &key) {
    const QString text = Text(section, key);
    if (text.isEmpty())
        return {};
    if (const auto d = ParseDate(text))
        return DateValue(*d);
    damage_ << UnreadableValue(section, key, text);
    return {};
}

// The spouse: in the taxpayer section under the columns' names, and for
// PIT-36 and PIT-37 in the main section as positions (where the other
// installations write the spouse of a joint return). Both must agree.
void TZestawImport::AddSpouse(int n, const QString &mainReturn, RowValues *t) {
    const QString s = TaxpayerSection(n), main = MainSection(n, mainReturn);
    const bool inMain = mainReturn == "PIT-36" || mainReturn == "PIT-37";
    for (const CountKey &k : SpouseKeys()) {
        const bool date = k.column == QLatin1String("MDataUr");
        const QString own = Text(s, k.column), positional = inMain ? Text(main, k.key) : QString();
        if (!own.isEmpty() && !positional.isEmpty() && own != positional)
            damage_ << QString::fromUtf8("[%1] %2=%3, a [%4] %5=%6")
                           .arg(s, k.column, own, main, k.key, positional);
        const bool fromMain = own.isEmpty() && !positional.isEmpty();
        const QString section = fromMain ? main : s, key = fromMain ? k.key : k.column;
        t->emplace_back(k.column,
                        date ? Date(section, key) : ColumnText(section, key, "Podatnik", k.column));
    }
}

// The office of the data set: the register's of that name, or a new one
// with the lines and the account the file gives.
int TZestawImport::Office(const QString &s) {
    const QString name = Text(s, "Urzad");
    QStringList other;
    for (const CountKey &k : OfficeKeys())
        other << ColumnText(s, k.key, "Urzedy", k.column).toString();
    ColumnText(s, "Urzad", "Urzedy", "Nazwa");
    if (!other[2].isEmpty() && !IsValidAccount(other[2]))
        damage_
            << QString::fromUtf8("[%1] UrzadKonto: błędny numer rachunku \"%2\"").arg(s, other[2]);
    if (name.isEmpty()) {
        if (!other.join("").isEmpty())
            damage_ << QString::fromUtf8("[%1]: rachunek lub nazwa urzędu bez Urzad").arg(s);
        return 0;
    }
    where_ = "[" + s + "] Urzad";
    if (const int id = run_.Offices().Find(name))
        return id;
    return run_.Offices().Add(name, other[0], other[1], other[2]);
}

int TZestawImport::InsertTaxpayer(int n, const SetHeader &h) {
    const QString s = TaxpayerSection(n);
    RowValues t = {{"Glowny", h.mainReturn}, {"Sposob", h.sposob}};
    for (const char *key : {"NIP", "Nazwisko", "Imie"})
        t.emplace_back(key, ColumnText(s, key, "Podatnik", key));
    t.emplace_back("DataUr", Date(s, "DataUr"));
    for (const char *key : ExtraPersonKeys())
        t.emplace_back(key, ColumnText(s, key, "Podatnik", key));
    for (const char *key : AddressKeys())
        t.emplace_back(key, ColumnText(s, key, "Podatnik", key));
    for (const CountKey &k : CountKeys())
        t.emplace_back(k.column, h.counts.value(k.column));
    AddSpouse(n, h.mainReturn, &t);
    const int office = Office(s);
    if (!office && !Text(s, "Urzad").isEmpty())
        return 0;
    if (office)
        t.emplace_back("UrzadId", office);
    where_ = "[" + s + "]";
    return std::max(Insert("Podatnik", t), 0);
}

// A form's row from its section. Nothing when the section is missing or
// says the form was never saved; the data sets of the other installations
// carry PIT/M's itemized amounts alone, and their row is made for them.
bool TZestawImport::InsertForm(const QString &section, const QString &table, const RowValues &key,
                               const QStringList &others) {
    const bool items = !written_ && ini_.HasSection(KwotySection(section));
    if ((!ini_.HasSection(section) && !items) || Text(section, kEmptyKey) == "1")
        return true;
    return InsertRow(section, table, key, others);
}

bool TZestawImport::InsertRow(const QString &section, const QString &table, RowValues values,
                              const QStringList &others) {
    const RowValues read =
        ReadRow(ini_, section, *schema::Find(table), &damage_, others + QStringList{kEmptyKey});
    values.insert(values.end(), read.begin(), read.end());
    where_ = "[" + section + "]";
    return Insert(table, values) != 0;
}

TImportRun::Outcome TZestawImport::ImportSet(int n, const SetHeader &h) {
    written_ = h.written;
    podatId_ = InsertTaxpayer(n, h);
    if (!podatId_)
        return Outcome::Failed;
    const QString main = MainSection(n, h.mainReturn);
    const QString table = MainTable(h.mainReturn);
    QStringList spouseKeys;
    for (const CountKey &k : SpouseKeys())
        spouseKeys << k.key;
    if (!InsertForm(main, table, {{"PodatId", podatId_}}, spouseKeys) ||
        !InsertItems(main, CodeOf(h.mainReturn), 0, 1, table, "PodatId=?", {podatId_}))
        return Outcome::Failed;
    if (HasLossSections(h.mainReturn))
        for (int role : {0, 1})
            if (ini_.HasSection(LossSection(n, role)) &&
                !InsertRow(LossSection(n, role), "Utrata",
                           {{"PodatId", podatId_}, {"Rodz", Person(role)}}))
                return Outcome::Failed;
    if (!InsertAttachments(n, h))
        return Outcome::Failed;
    return damage_.isEmpty() ? Outcome::Kept : Outcome::Undone;
}

bool TZestawImport::InsertAttachments(int n, const SetHeader &h) {
    for (const Attachment &a : Attachments())
        for (int role = 0; role < (a.perPerson ? 2 : 1); ++role) {
            const int count = h.counts.value(a.counts[role]);
            for (int nrZal = 1; nrZal <= (a.numbered ? count : std::min(count, 1)); ++nrZal) {
                const QString section = AttachmentSection(n, a, role, nrZal);
                RowValues key = {{"PodatId", podatId_}};
                QString where = "PodatId=?";
                if (a.perPerson) {
                    key.emplace_back("Rodz", Person(role));
                    where += " AND Rodz=?";
                }
                if (a.numbered) {
                    key.emplace_back("NrZal", nrZal);
                    where += " AND NrZal=?";
                }
                QVariantList keyValues;
                for (const auto &[column, value] : key)
                    keyValues << value;
                if (!InsertForm(section, a.table, key) ||
                    !InsertItems(section, a.formCode, role, nrZal, a.table, where, keyValues) ||
                    (a.formCode == kPitZG && !InsertForeignIncome(section, role, nrZal)))
                    return false;
            }
        }
    if (h.counts.value("PitO") > 0)
        for (int role : {0, 1})
            if (ini_.HasSection(RehabSection(n, role)) &&
                !InsertRow(RehabSection(n, role), "OdlRehab",
                           {{"PodatId", podatId_}, {"Rodz", Person(role)}}))
                return false;
    return true;
}

// The foreign revenue and costs behind a PIT/ZG: a section per position number.
bool TZestawImport::InsertForeignIncome(const QString &pitZG, int role, int nrZal) {
    const QString prefix = ForeignIncomeSection(pitZG, 0).chopped(1);
    for (const QString &section : ini_.Sections()) {
        if (!section.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool numeric = false;
        const int pole = section.mid(prefix.size()).toInt(&numeric);
        if (!numeric || pole < 1 || pole > kMaxPosition) {
            damage_ << QString::fromUtf8("[%1]: nie jest numerem pozycji").arg(section);
            continue;
        }
        if (!InsertRow(
                section, "Zagranica",
                {{"PodatId", podatId_}, {"Rodz", Person(role)}, {"NrZal", nrZal}, {"Pole", pole}}))
            return false;
    }
    return true;
}

// The items of a form's positions. A position whose value the section gives
// keeps it; the other installations give none, and it takes what its list
// hands back: the total, or a share of it.
bool TZestawImport::InsertItems(const QString &formSection, int formCode, int role, int nrZal,
                                const QString &table, const QString &where,
                                const QVariantList &key) {
    const QString section = KwotySection(formSection);
    const auto &columns = ColumnsByKey(*schema::Find(table));
    const QStringList given = ini_.Keys(formSection);
    for (const QString &name : ini_.Keys(section)) {
        bool numeric = false;
        const int pole = name.toInt(&numeric);
        const schema::Column *column = columns.value("p" + QString::number(pole));
        if (!numeric || pole < 1 || pole > kMaxPosition || !column ||
            column->type != schema::ColType::Money || QString::number(pole) != name) {
            damage_ << QString::fromUtf8("[%1] %2: nie jest numerem pozycji z kwotą")
                           .arg(section, name);
            continue;
        }
        QStringList parts = ini_.Value(section, name).split(QChar(0x0163));
        if (parts.size() < 2 || !parts.back().trimmed().isEmpty() || parts.size() % 2 == 0) {
            damage_ << QString::fromUtf8("[%1] %2: opis bez kwoty").arg(section, name);
            continue;
        }
        parts.removeLast();
        where_ = "[" + section + "] " + name;
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
            const auto amount = ParseAmount(parts[i + 1]);
            if (!amount && !parts[i + 1].trimmed().isEmpty())
                damage_ << UnreadableValue(section, name, parts[i + 1]);
            if (const int max = ColumnByName(*schema::Find("Kwoty"), "Opis")->length;
                parts[i].size() > max)
                damage_ << QString::fromUtf8("[%1] %2: opis dłuższy niż %3 znaków")
                               .arg(section, name)
                               .arg(max);
            if (!Insert("Kwoty",
                        {{"PodatId", podatId_},
                         {"Rodz", Person(role)},
                         {"Pit", FormSymbols[formCode]},
                         {"NrZal", nrZal},
                         {"Pole", pole},
                         {"Opis", TextValue(parts[i])},
                         {"Kwota", amount ? QVariant(qlonglong(amount->Raw())) : QVariant()}}))
                return false;
        }
        if (written_ || given.contains("p" + name))
            continue;
        TItemizedList list(dm_, {podatId_, formCode, nrZal, role, pole});
        if (!list.Open())
            return false;
        if (!Exec(QString("UPDATE %1 SET %2=? WHERE %3").arg(table, column->name, where),
                  QVariantList{qlonglong(list.ItemizedDeduction().Raw())} + key))
            return false;
    }
    return true;
}
