#include "exchange/zestawimport.h"

#include "app/dm.h"
#include "app/globals.h"
#include "exchange/storerows.h"

#include "exchange/zestawrows.h"
#include "exchange/zestawvalues.h"
#include "forms/kwoty/itemized.h"
#include <QSqlError>

#include <QFileInfo>
#include <algorithm>

using namespace zestaw;

namespace {

constexpr int kMaxCount = 99;
constexpr int kMaxPosition = 999;

int CodeOf(const QString &symbol) {
    return int(std::find(FormSymbols.begin(), FormSymbols.end(), symbol) - FormSymbols.begin());
}

QString Spouse(int role) {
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
    std::vector<int> numbers;
    for (const QString &section : ini_.Sections())
        if (const int n = TaxpayerNumber(section))
            numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    total_ = int(numbers.size());
    const QString licznik = Text(kCounterSection, kCounterKey);
    if (ParseInteger(licznik) != std::optional<qint64>(total_))
        warnings_ << QString::fromUtf8("[%1] %2=%3, a plik zawiera zestawów: %4")
                         .arg(kCounterSection, kCounterKey, licznik)
                         .arg(total_);
    if (!run_.Begin()) {
        error_ = run_.Error();
        return Status::Failed;
    }
    bool ok = true;
    for (int n : numbers) {
        const QString s = TaxpayerSection(n);
        const QString surname = Text(s, "Nazwisko"), firstName = Text(s, "Imie");
        const QString mainReturn = MainReturn(Text(s, "Glowny"));
        if (surname.isEmpty() || mainReturn.isEmpty()) {
            ++invalid_;
            warnings_ << QString::fromUtf8("[%1] pominięty: %2")
                             .arg(s, surname.isEmpty() ? "brak nazwiska"
                                                       : "nieznany formularz podstawowy \"" +
                                                             Text(s, "Glowny") + "\"");
            continue;
        }
        if (InRegister(surname, firstName, mainReturn)) {
            ++duplicates_;
            continue;
        }
        sqlError_.clear();
        if (!run_.Taxpayer(surname, firstName, [&] { return ImportSet(n, mainReturn); })) {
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
    return ok ? Status::Done : Status::Failed;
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
    if (invalid_ > 0)
        text += QString::fromUtf8("\n\nLiczba pominiętych błędnych zestawów: ") +
                QString::number(invalid_);
    return text;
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
    const schema::Table *t = schema::Find(table);
    QStringList names;
    QVariantList bound;
    for (const auto &[column, value] : values) {
        const schema::Column *c = ColumnByName(*t, column);
        names << column;
        bound << (c && c->type == schema::ColType::Text && value.typeId() == QMetaType::QString
                      ? QVariant(value.toString().left(c->length))
                      : value);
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

QVariant TZestawImport::Date(const QString &section, const QString &key) {
    const QString text = Text(section, key);
    if (text.isEmpty())
        return {};
    if (const auto d = ParseDate(text))
        return DateValue(*d);
    warnings_ << UnreadableValue(section, key, text);
    return {};
}

int TZestawImport::Count(const QString &section, const QString &key) {
    const QString text = Text(section, key);
    if (text.isEmpty())
        return 0;
    const auto v = ParseInteger(text);
    if (!v || *v < 0 || *v > kMaxCount)
        warnings_ << QString::fromUtf8("[%1] %2: liczba \"%3\" spoza zakresu 0-99")
                         .arg(section, key, text);
    return v ? int(std::clamp<qint64>(*v, 0, kMaxCount)) : 0;
}

bool TZestawImport::InsertRow(const QString &section, const QString &table, RowValues values,
                              const QStringList &others) {
    const RowValues read = ReadRow(ini_, section, *schema::Find(table), &warnings_, others);
    values.insert(values.end(), read.begin(), read.end());
    where_ = "[" + section + "]";
    return Insert(table, values) != 0;
}

int TZestawImport::InsertTaxpayer(int n, const QString &mainReturn, Counts *counts) {
    const QString s = TaxpayerSection(n);
    RowValues t = {{"Glowny", mainReturn}};
    const int sposob = Text(s, "Sposob_opod").toInt();
    t.emplace_back("Sposob", sposob >= 1 && sposob <= 3 ? sposob : 0);
    for (const char *key : {"NIP", "Nazwisko", "Imie"})
        t.emplace_back(key, TextValue(Text(s, key)));
    t.emplace_back("DataUr", Date(s, "DataUr"));
    for (const char *key : ExtraPersonKeys())
        t.emplace_back(key, TextValue(Text(s, key)));
    for (const char *key : AddressKeys())
        t.emplace_back(key, TextValue(Text(s, key)));
    for (const CountKey &k : CountKeys())
        (*counts)[k.column] = Count(s, k.key);
    LimitCounts(mainReturn, sposob, *counts);
    for (const CountKey &k : CountKeys()) {
        const bool number = QString(k.column).startsWith("PitB") || k.column == QString("PitO") ||
                            QString(k.column).startsWith("PitZG");
        t.emplace_back(k.column,
                       number ? counts->value(k.column) : int(counts->value(k.column) > 0));
    }
    const bool joint = sposob == 1 || sposob == 2;
    if (joint && (mainReturn == "PIT-36" || mainReturn == "PIT-37")) {
        const QString main = MainSection(n, mainReturn);
        for (const CountKey &k : SpouseKeys())
            t.emplace_back(k.column, k.column == QString("MDataUr") ? Date(main, k.key)
                                                                    : TextValue(Text(main, k.key)));
    }
    where_ = "[" + s + "] Urzad";
    if (const QString office = Text(s, "Urzad"); !office.isEmpty()) {
        int id = run_.Offices().Find(office);
        if (!id && !(id = run_.Offices().Add(office)))
            return 0;
        t.emplace_back("UrzadId", id);
    }
    where_ = "[" + s + "]";
    return std::max(Insert("Podatnik", t), 0);
}

bool TZestawImport::ImportSet(int n, const QString &mainReturn) {
    Counts counts;
    podatId_ = InsertTaxpayer(n, mainReturn, &counts);
    if (!podatId_)
        return false;
    const QString main = MainSection(n, mainReturn);
    const QString table = MainTable(mainReturn);
    QStringList spouseKeys;
    for (const CountKey &k : SpouseKeys())
        spouseKeys << k.key;
    if (!InsertRow(main, table, {{"PodatId", podatId_}}, spouseKeys) ||
        !InsertItems(main, CodeOf(mainReturn), 0, 1, table, "PodatId=?", {podatId_}))
        return false;
    if (HasLossSections(mainReturn))
        for (int role : {0, 1})
            if (ini_.HasSection(LossSection(n, role)) &&
                !InsertRow(LossSection(n, role), "Utrata",
                           {{"PodatId", podatId_}, {"Rodz", Spouse(role)}}))
                return false;
    return InsertAttachments(n, counts);
}

bool TZestawImport::InsertAttachments(int n, const Counts &counts) {
    for (const Attachment &a : Attachments())
        for (int role = 0; role < (a.perPerson ? 2 : 1); ++role) {
            const int count = counts.value(a.counts[role]);
            for (int nrZal = 1; nrZal <= (a.numbered ? count : std::min(count, 1)); ++nrZal) {
                const QString section = AttachmentSection(n, a, role, nrZal);
                if (!ini_.HasSection(section) && !ini_.HasSection(KwotySection(section)))
                    continue;
                RowValues key = {{"PodatId", podatId_}};
                QString where = "PodatId=?";
                if (a.perPerson) {
                    key.emplace_back("Rodz", Spouse(role));
                    where += " AND Rodz=?";
                }
                if (a.numbered) {
                    key.emplace_back("NrZal", nrZal);
                    where += " AND NrZal=?";
                }
                QVariantList keyValues;
                for (const auto &[column, value] : key)
                    keyValues << value;
                if (!InsertRow(section, a.table, key) ||
                    !InsertItems(section, a.formCode, role, nrZal, a.table, where, keyValues) ||
                    (a.formCode == kPitZG && !InsertForeignIncome(section, role, nrZal)))
                    return false;
            }
        }
    if (counts.value("PitO") > 0)
        for (int role : {0, 1})
            if (ini_.HasSection(RehabSection(n, role)) &&
                !InsertRow(RehabSection(n, role), "OdlRehab",
                           {{"PodatId", podatId_}, {"Rodz", Spouse(role)}}))
                return false;
    return true;
}

// The foreign revenue and costs behind a PIT/ZG: a section per position number.
bool TZestawImport::InsertForeignIncome(const QString &pitZG, int role, int nrZal) {
    const QString prefix = ForeignIncomeSection(pitZG, 0).chopped(1);
    QSet<int> seen;
    for (const QString &section : ini_.Sections()) {
        if (!section.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool numeric = false;
        const int pole = section.mid(prefix.size()).toInt(&numeric);
        if (!numeric || pole < 1 || pole > kMaxPosition || seen.contains(pole)) {
            warnings_
                << QString::fromUtf8("[%1]: nie jest numerem pozycji, pominięta").arg(section);
            continue;
        }
        seen.insert(pole);
        if (!InsertRow(
                section, "Zagranica",
                {{"PodatId", podatId_}, {"Rodz", Spouse(role)}, {"NrZal", nrZal}, {"Pole", pole}}))
            return false;
    }
    return true;
}

bool TZestawImport::InsertItems(const QString &formSection, int formCode, int role, int nrZal,
                                const QString &table, const QString &where,
                                const QVariantList &key) {
    const QString section = KwotySection(formSection);
    const auto &columns = ColumnsByKey(*schema::Find(table));
    for (const QString &name : ini_.Keys(section)) {
        bool numeric = false;
        const int pole = name.toInt(&numeric);
        const schema::Column *column = columns.value("p" + QString::number(pole));
        if (!numeric || pole < 1 || pole > kMaxPosition || !column ||
            column->type != schema::ColType::Money) {
            warnings_ << QString::fromUtf8("[%1] %2: nie jest numerem pozycji z kwotą, pominięty")
                             .arg(section, name);
            continue;
        }
        QStringList parts = ini_.Value(section, name).split(QChar(0x0163));
        if (!parts.isEmpty() && parts.back().trimmed().isEmpty())
            parts.removeLast();
        if (parts.size() % 2)
            warnings_ << QString::fromUtf8("[%1] %2: pozycja bez kwoty \"%3\", pominięta")
                             .arg(section, name, parts.takeLast());
        where_ = "[" + section + "] " + name;
        Money total;
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
            const auto amount = ParseAmount(parts[i + 1]);
            if (!amount && !parts[i + 1].trimmed().isEmpty())
                warnings_ << UnreadableValue(section, name, parts[i + 1]);
            total = total + amount.value_or(Money());
            if (!Insert("Kwoty",
                        {{"PodatId", podatId_},
                         {"Rodz", Spouse(role)},
                         {"Pit", FormSymbols[formCode]},
                         {"NrZal", nrZal},
                         {"Pole", pole},
                         {"Opis", TextValue(parts[i])},
                         {"Kwota", amount ? QVariant(qlonglong(amount->Raw())) : QVariant()}}))
                return false;
        }
        // the position takes what its list hands back: the total, or a share of it
        TItemizedList list(dm_, {podatId_, formCode, nrZal, role, pole});
        if (list.Percentage() != Money::Zloty(100)) {
            if (!list.Open())
                return false;
            total = list.ItemizedDeduction();
        }
        if (!Exec(QString("UPDATE %1 SET %2=? WHERE %3").arg(table, column->name, where),
                  QVariantList{qlonglong(total.Raw())} + key))
            return false;
    }
    return true;
}
