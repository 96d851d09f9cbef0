// Load and Save of a form model: the taxpayer row and the form's own row, the
// columns as the position table names them.
#include "app/dm.h"
#include "app/messages.h"
#include "app/taxpayergone.h"
#include "forms/common/formmodel.h"
#include "forms/common/rowstore.h"
#include "forms/common/storedvalue.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The lines of a stored memo; lines written on Windows end in CR LF.
QStringList MemoLines(const QString &text) {
    if (text.isEmpty())
        return {};
    if (!text.contains('\n'))
        return {text};
    static const QRegularExpression lineEnd("\r?\n");
    return text.split(lineEnd);
}

// The fields without a setter first, so that an address completion sees the
// post office as stored.
constexpr IdField kPlainFields[] = {IdField::Nazwisko, IdField::Imie,  IdField::Ulica,
                                    IdField::Posesja,  IdField::Lokal, IdField::Poczta,
                                    IdField::Kraj};
constexpr IdField kSetterFields[] = {IdField::NIP,    IdField::DataUr,  IdField::Pesel,
                                     IdField::Wojew,  IdField::Powiat,  IdField::Gmina,
                                     IdField::Miasto, IdField::KodPoczt};

QVariant BoolToSql(bool flag) {
    return QVariant(flag ? 1 : 0);
}

} // namespace

bool TFormModel::BeginLoad(int podatId) {
    formRowRead_ = false;
    TaxpayerRow row;
    if (!ReadTaxpayer(*queries_, podatId, &row)) {
        ShowWarning(MissingTaxpayerMessage(podatId));
        return false;
    }
    Clear();
    podatId_ = podatId;
    filingKind_ = NormalizeFilingKind(row.Sposob);
    taxpayer_ = row;
    TaxpayerRead(row);
    if (def_.IdentityPosition(kRolePodatnik, IdField::Urzad) > 0 && row.UrzadId > 0)
        SetUrzad(OfficeName(row.UrzadId));
    SetPerson(kRolePodatnik, row.Osoby[personIndex_]);
    if (HasSpousePart())
        SetPerson(kRoleMalzonek, row.Osoby[1]);
    return true;
}

// The fields of the person that the form has, as if typed.
void TFormModel::SetPerson(int role, const TOsoba &o) {
    for (IdField f : kPlainFields)
        if (def_.IdentityPosition(role, f) > 0)
            SetIdentityField(role, f, o.Text(f));
    for (IdField f : kSetterFields) {
        if (def_.IdentityPosition(role, f) == 0)
            continue;
        if (f == IdField::DataUr)
            SetDataUr(role, o.DataUr);
        else
            SetIdentityField(role, f, o.Text(f));
    }
}

QString TFormModel::OfficeName(int urzadId) {
    TStatement *q = queries_->Run("SELECT Nazwa FROM Urzedy WHERE UrzadId=?", {urzadId});
    const QString name = q && q->next() ? q->value(0).toString() : QString();
    queries_->Done(q);
    return name;
}

bool TFormModel::ReadFormRow() {
    TStatement *found = queries_->Run(def_.SelectSql(), RowKey());
    if (!found || !found->next()) {
        queries_->Done(found);
        return false;
    }
    const TStatement &q = *found;
    int column = 0;
    for (int row : def_.StoredRows()) {
        const Position &p = def_.Positions()[row];
        const QVariant v = q.value(column++);
        switch (p.kind) {
        case PosKind::Input:
            ReadStoredAmount(p, v);
            break;
        case PosKind::Number:
            ReadStoredNumber(p, v);
            break;
        case PosKind::Box:
            SetBox(p.number, p.box, v.toInt() != 0);
            break;
        case PosKind::Memo:
            memos_[p.number] = MemoLines(v.toString());
            break;
        case PosKind::Text:
            texts_[p.number] = v.toString();
            break;
        case PosKind::Date:
            dates_[p.number] = DateFromSql(v);
            break;
        default:
            break;
        }
    }
    queries_->Done(found);
    formRowRead_ = true;
    return true;
}

// A value the model cannot take reads as an empty position: a negative one
// silently, as SetField ignores a negative entry; one out of range or not a
// whole number with a finding at the position. Columns the form does not use
// in its present state are not reported.
void TFormModel::ReadStoredAmount(const Position &p, const QVariant &v) {
    const StoredWhole s = ReadStoredWhole(v, kAmountLimit.Raw());
    ReadAmount(p.number, Money::FromRaw(s.value), s.state != StoredWhole::State::Taken);
    if (WritesColumn(p.number))
        NoteStored(p.number, StoredAmountFinding(s.state));
}

void TFormModel::ReadStoredNumber(const Position &p, const QVariant &v) {
    const StoredWhole s = ReadStoredWhole(v, p.Has(kYear) ? kMaxYear : kMaxNumber);
    value_[p.number] = Money::Zloty(s.value);
    NoteStored(p.number, StoredCountFinding(s.state));
}

void TFormModel::NoteStored(int n, const char *finding) {
    ForgetStored(n);
    if (finding)
        storedFindings_.emplace_back(n, finding);
}

void TFormModel::ForgetStored(int n) {
    if (!storedFindings_.empty())
        std::erase_if(storedFindings_, [n](const auto &f) { return f.first == n; });
}

bool TFormModel::StoredValuesRead() const {
    return std::none_of(storedFindings_.begin(), storedFindings_.end(),
                        [this](const auto &f) { return Counts(f.first); });
}

void TFormModel::CheckStored() {
    for (const auto &[n, finding] : storedFindings_)
        if (Counts(n))
            AddError(n, QString::fromUtf8(finding));
}

void TFormModel::ReadAmount(int n, Money value, bool isNull) {
    const Position *p = def_.Find(n);
    (p->Has(kEntered) ? entered_ : value_)[n] = value;
    empty_[n] = isNull ? 1 : 0;
}

bool TFormModel::Save() {
    saveError_.clear();
    TaxpayerRow row;
    if (!ReadTaxpayer(*queries_, podatId_, &row)) {
        ShowWarning(TaxpayerGoneOnSaveMessage(podatId_));
        return false;
    }
    const bool identity = !WritesIdentity() || WriteBackIdentity(row);
    if (identity && WriteFormRow())
        return true;
    saveError_ = dm_.LastError();
    return false;
}

// Each identity field of the form that differs from the row is posted on its
// own; the first that the store refuses ends the writing.
bool TFormModel::WriteBackIdentity(const TaxpayerRow &row) {
    for (int role : {kRolePodatnik, kRoleMalzonek}) {
        if (role == kRoleMalzonek && !HasSpousePart())
            break;
        for (int f = static_cast<int>(IdField::NIP); f <= static_cast<int>(IdField::Poczta); ++f) {
            const IdField field = static_cast<IdField>(f);
            if (def_.IdentityPosition(role, field) == 0)
                continue;
            // the form's own person is the taxpayer's or the spouse's fields
            const int storedRole = role == kRolePodatnik ? personIndex_ + 1 : role;
            const TOsoba &now = Osoba(role);
            const TOsoba &stored = row.Osoby[storedRole - 1];
            const QString column = PodatnikColumn(field, storedRole);
            if (field == IdField::DataUr) {
                if (now.DataUr != stored.DataUr &&
                    !WriteTaxpayerColumn(dm_, podatId_, column, DateToSql(now.DataUr)))
                    return false;
                continue;
            }
            const QString text = FitColumn("Podatnik", column, now.Text(field));
            if (text != stored.Text(field) && !WriteTaxpayerColumn(dm_, podatId_, column, text))
                return false;
        }
    }
    if (def_.IdentityPosition(kRolePodatnik, IdField::Urzad) > 0) {
        const int urzadId = UrzadIdByName();
        if (urzadId != row.UrzadId)
            return WriteTaxpayerColumn(dm_, podatId_, "UrzadId", urzadId);
    }
    return true;
}

QVariantList TFormModel::Image() const {
    QVariantList image;
    for (int role : {kRolePodatnik, kRoleMalzonek}) {
        const TOsoba &o = Osoba(role);
        for (int f = static_cast<int>(IdField::NIP); f <= static_cast<int>(IdField::Poczta); ++f)
            image << o.Text(static_cast<IdField>(f));
    }
    QStringList columns;
    return image << Urzad() << FormRowValues(&columns);
}

bool TFormModel::WriteFormRow() {
    QStringList columns;
    const QVariantList values = FormRowValues(&columns);
    return WriteRow(dm_, def_.Table(), def_.KeyColumns(), RowKey(), columns, values);
}

QVariantList TFormModel::FormRowValues(QStringList *columns) const {
    QVariantList values;
    for (int row : def_.StoredRows()) {
        const Position &p = def_.Positions()[row];
        if (!WritesColumn(p.number))
            continue;
        *columns << def_.Column(row);
        switch (p.kind) {
        case PosKind::Input:
            values << MoneyToSql(GetEntered(p.number),
                                 (IsEmpty(p.number) && !StoresValue(p.number)) ||
                                     StoresNull(p.number));
            break;
        case PosKind::Derived:
            values << MoneyToSql(P(p.number), StoresNull(p.number));
            break;
        case PosKind::Number:
            values << QVariant(static_cast<int>(value_[p.number].Raw() / Money::kScale));
            break;
        case PosKind::Box:
            values << BoolToSql(boxes_[row] != 0);
            break;
        case PosKind::Memo:
            values << memos_[p.number].join('\n');
            break;
        case PosKind::Date:
            values << DateToSql(dates_[p.number]);
            break;
        default:
            values << FitColumn(def_.Table(), def_.Column(row), texts_[p.number]);
            break;
        }
    }
    return values;
}
