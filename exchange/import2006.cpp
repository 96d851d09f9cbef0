#include "exchange/import2006.h"

#include "app/dm.h"

#include <QSqlQuery>

using rok2006::TRow;

namespace {

// Matches a text column letter for letter; an empty text also matches NULL.
QString SameText(const QString &column, const QString &value) {
    return value.isEmpty() ? QString("COALESCE(%1, '')=''").arg(column) : column + "=?";
}

QVariantList NonEmpty(const QStringList &values) {
    QVariantList out;
    for (const QString &v : values)
        if (!v.isEmpty())
            out << v;
    return out;
}

QVariant OldValue(const TRow &old, const rok2006::Expected &column) {
    switch (column.kind) {
    case paradox::Kind::Int: {
        const std::optional<qlonglong> v = old.Int(column.name);
        return v ? QVariant(*v) : QVariant();
    }
    case paradox::Kind::Date:
        return DateValue(old.Date(column.name));
    default:
        return TextValue(old.Text(column.name));
    }
}

} // namespace

RowValues BusinessValues(const TRow &old, bool fromPit36L) {
    RowValues values;
    for (const rok2006::BusinessColumn &b : rok2006::BusinessColumns()) {
        const char *source = fromPit36L ? b.oldPit36L : b.oldPitB;
        if (!b.amount) {
            values.emplace_back(b.newPitB, TextValue(old.Text(source)));
            continue;
        }
        const std::optional<Money> amount = old.Amount(source);
        values.emplace_back(b.newPitB,
                            amount && !amount->IsZero() ? MoneyToSql(*amount) : QVariant());
    }
    return values;
}

TImport2006::TImport2006(TDM &dm, const rok2006::TInstalacja2006 &old)
    : dm_(dm), old_(old), run_(dm) {}

bool TImport2006::InRegister(const QString &surname, const QString &firstName) {
    const QString sql = QString("SELECT COUNT(*) FROM Podatnik WHERE %1 AND %2")
                            .arg(SameText("Nazwisko", surname), SameText("Imie", firstName));
    return dm_.Scalar(sql, NonEmpty({surname, firstName})).toInt() > 0;
}

std::vector<TCandidate> TImport2006::Candidates() {
    std::vector<TCandidate> out;
    for (const TRow &row : old_.Taxpayers()) {
        const QString surname = row.Text("Nazwisko"), firstName = row.Text("Imie");
        if (!InRegister(surname, firstName))
            out.push_back({row.Int("PodatId").value_or(0), surname + " " + firstName});
    }
    return out;
}

TImport2006::Result TImport2006::Import(qlonglong oldPodatId) {
    const std::optional<TRow> old = old_.Taxpayer(oldPodatId);
    if (!old || InRegister(old->Text("Nazwisko"), old->Text("Imie")))
        return Result::Skipped;
    const bool ok = run_.Taxpayer(old->Text("Nazwisko"), old->Text("Imie"),
                                  [&] { return ImportTaxpayer(*old); });
    return ok ? Result::Imported : Result::Failed;
}

// The old office's UrzadId in the register: found by name, or added with the
// old office's columns; 0 for no office, -1 when adding fails.
int TImport2006::OfficeFor(const TRow &old) {
    const std::optional<TRow> office = old_.Office(old.Int("UrzadId").value_or(0));
    if (!office)
        return 0;
    const QString nazwa = office->Text("Nazwa");
    if (nazwa.trimmed().isEmpty())
        return 0;
    if (const int id = run_.Offices().Find(nazwa))
        return id;
    const int id = run_.Offices().Add(nazwa, office->Text("NazwaA"), office->Text("NazwaB"),
                                      office->Text("Konto"));
    return id ? id : -1;
}

RowValues TImport2006::TaxpayerValues(const TRow &old, int urzadId) {
    RowValues values;
    for (const rok2006::Expected &column : rok2006::CopiedTaxpayerColumns())
        values.emplace_back(column.name, OldValue(old, column));
    values.emplace_back("UrzadId", urzadId);
    const QString glowny = old.Text("Glowny").trimmed();
    if (glowny == "PIT-36") {
        values.emplace_back("PitBPod", OldValue(old, {"PitBPod", paradox::Kind::Int}));
        values.emplace_back("PitBMal", OldValue(old, {"PitBMal", paradox::Kind::Int}));
    } else if (glowny == "PIT-36L") {
        values.emplace_back("PitBPod", 1);
    }
    return values;
}

bool TImport2006::ImportTaxpayer(const TRow &old) {
    const int urzadId = OfficeFor(old);
    if (urzadId < 0)
        return false;
    const QVariant newId = InsertRow(dm_, "Podatnik", TaxpayerValues(old, urzadId));
    if (!newId.isValid())
        return false;
    const qlonglong oldId = old.Int("PodatId").value_or(0);
    const QString glowny = old.Text("Glowny").trimmed();
    if (glowny == "PIT-36")
        return CopyPitB(oldId, newId.toInt(), "P", old.Int("PitBPod").value_or(0)) &&
               CopyPitB(oldId, newId.toInt(), "M", old.Int("PitBMal").value_or(0));
    if (glowny == "PIT-36L")
        return CopyPit36L(oldId, newId.toInt());
    return true;
}

bool TImport2006::CopyPitB(qlonglong oldId, int newId, const QString &rodz, qlonglong count) {
    for (qlonglong nr = 1; nr <= count; ++nr) {
        const std::optional<TRow> row = old_.PitB(oldId, rodz, nr);
        if (!row || dm_.RowExists("PitB", "PodatId=? AND Rodz=? AND NrZal=?", {newId, rodz, nr}))
            continue;
        RowValues values = {{"PodatId", newId}, {"Rodz", rodz}, {"NrZal", nr}};
        for (auto &v : BusinessValues(*row, false))
            values.push_back(std::move(v));
        if (!InsertRow(dm_, "PitB", values).isValid())
            return false;
    }
    return true;
}

bool TImport2006::CopyPit36L(qlonglong oldId, int newId) {
    const std::optional<TRow> row = old_.Pit36L(oldId);
    if (!row)
        return true;
    if (!dm_.RowExists("Pit36L", "PodatId=?", {newId}) &&
        !InsertRow(dm_, "Pit36L", {{"PodatId", newId}, {"P6_1", 1}, {"P6_2", 0}}).isValid())
        return false;
    const RowValues business = BusinessValues(*row, true);
    if (dm_.RowExists("PitB", "PodatId=? AND Rodz='P' AND NrZal=1", {newId}))
        return UpdateRows(dm_, "PitB", business, "PodatId=? AND Rodz='P' AND NrZal=1", {newId});
    RowValues values = {{"PodatId", newId}, {"Rodz", "P"}, {"NrZal", 1}};
    values.insert(values.end(), business.begin(), business.end());
    return InsertRow(dm_, "PitB", values).isValid();
}
