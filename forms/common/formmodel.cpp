#include "forms/common/formmodel.h"

#include "app/dm.h"
#include "app/messages.h"
#include "forms/common/identitycheck.h"

TFormModel::TFormModel(const FormDef &def, TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TIdentity(dm ? *dm : *TDM::Current()),
      queries_(queries ? std::move(queries) : std::make_shared<TQueryCache>(dm_)), def_(def) {
    const std::size_t size = def_.Last() + 1;
    value_.resize(size);
    entered_.resize(size);
    empty_.assign(size, 1);
    hints_.resize(size);
    boxes_.assign(def_.Positions().size(), 0);
    memos_.resize(size);
    texts_.resize(size);
    dates_.resize(size);
}

void TFormModel::Clear() {
    ClearIdentity();
    std::fill(value_.begin(), value_.end(), Money());
    std::fill(entered_.begin(), entered_.end(), Money());
    std::fill(empty_.begin(), empty_.end(), 1);
    std::fill(hints_.begin(), hints_.end(), FieldHint());
    std::fill(boxes_.begin(), boxes_.end(), 0);
    std::fill(memos_.begin(), memos_.end(), QStringList());
    std::fill(texts_.begin(), texts_.end(), QString());
    std::fill(dates_.begin(), dates_.end(), QDate());
    storedFindings_.clear();
    ClearDefaults();
}

void TFormModel::Check() {
    dm_.ClearErrors();
    if (def_.Options().identity.catalogue)
        CheckIdentity(dm_, *queries_, *this, def_, SpouseChecked(), SpouseNipChecked());
    CheckStored();
    CheckForm();
}

void TFormModel::CalculateAs(Filing filing) {
    if (filing != Filing::Joint)
        KeepPersonsPart(filing == Filing::SpouseAlone ? 1 : 0);
    if (!IsJoint() && filing != Filing::TaxpayerAlone)
        TakeAttachmentsAsJoint();
    if (filing == Filing::SpouseAlone) {
        for (const Position &p : def_.Positions()) {
            const int t = p.IsAmount() && p.Has(kSpouse) ? TaxpayerCounterpart(p.number) : 0;
            if (t <= 0)
                continue;
            value_[t] = value_[p.number];
            entered_[t] = entered_[p.number];
            empty_[t] = empty_[p.number];
        }
        SpouseTakesTaxpayerPlace();
    }
    filingKind_ = filing == Filing::Joint ? 1 : 0;
    Calculate();
}

bool TFormModel::IsSpouseMasked(int n) const {
    const Position *p = def_.Find(n);
    return p && p->Has(kSpouse) && !SpouseCounts();
}

bool TFormModel::Counts(int n) const {
    const Position *p = def_.Find(n);
    return !IsSpouseMasked(n) && !(p && p->Has(kFirstOnly) && nrZal_ != 1);
}

Money TFormModel::P(int n) const {
    return IsSpouseMasked(n) ? Money() : value_[n];
}

Money TFormModel::Entered(int n) const {
    return IsSpouseMasked(n) ? Money() : entered_[n];
}

void TFormModel::SetField(int n, Money value) {
    const Position *p = def_.Find(n);
    if (!p || p->kind != PosKind::Input) {
        ShowWarning(UndefinedFieldMessage(def_.Options().setFieldOperation, n));
        return;
    }
    if (!AcceptsNow(n) || value < Money() || value > UpperLimit(n))
        return;
    Money &slot = p->Has(kEntered) ? entered_[n] : value_[n];
    if (value == slot)
        return;
    slot = Adjusted(n, value);
    ForgetStored(n);
    FieldSet(n);
    if (!loading_)
        Calculate();
}

Money TFormModel::GetPole(int n) const {
    const Position *p = def_.Find(n);
    if (p && p->kind == PosKind::Count) // the number of attachments, as a count
        return Money::Zloty(AttachmentCount(n));
    if (!p || !p->IsAmount()) {
        ShowWarning(UndefinedFieldMessage(def_.Options().amountOperation, n));
        return Money();
    }
    return P(n);
}

bool TFormModel::GetDruk(int n) const {
    const Position *p = def_.Find(n);
    if (!p || p->print == PrintRule::None) {
        ShowWarning(UndefinedFieldMessage("GetDruk", n));
        return false;
    }
    if (IsSpouseMasked(n) || (p->Has(kFirstOnly) && nrZal_ != 1))
        return false;
    const Money v = p->IsAmount() ? P(n) : Money();
    switch (p->print) {
    case PrintRule::Always:
        return true;
    case PrintRule::NonZero:
        return !v.IsZero();
    case PrintRule::Positive:
        return v > Money();
    case PrintRule::NonZeroOrFilled:
        return !v.IsZero() || !IsEmpty(n);
    case PrintRule::PositiveOrFilled:
        return v > Money() || !IsEmpty(n);
    case PrintRule::Custom:
        return DrukCustom(n);
    case PrintRule::None:
        break;
    }
    return false;
}

bool TFormModel::IsEmpty(int n) const {
    if (n < def_.FirstAmount() || n > def_.LastAmount())
        return true;
    return empty_[n] != 0;
}

void TFormModel::SetEmpty(int n, bool empty) {
    if (n < def_.FirstAmount() || n > def_.LastAmount())
        return;
    empty_[n] = empty ? 1 : 0;
    if (!empty)
        ForgetStored(n);
}

Money TFormModel::GetEntered(int n) const {
    const Position *p = def_.Find(n);
    if (!p || !p->IsAmount())
        return Money();
    return p->Has(kEntered) ? entered_[n] : value_[n];
}

const FieldHint &TFormModel::Hint(int n) const {
    const Position *p = def_.Find(n);
    if (p && p->kind == PosKind::Identity)
        return IdentityHint(p->Has(kSpouse) ? kRoleMalzonek : kRolePodatnik, p->field);
    return hints_[Slot(n)];
}

void TFormModel::SetHint(int n, std::uint32_t color, const QString &text) {
    hints_[n] = {color, text, true};
}

void TFormModel::ResetHint(int n) {
    ResetFieldHint(hints_[n]);
}

int TFormModel::AttachmentCount(int) const {
    return 0;
}

bool TFormModel::GetBox(int n, int box) const {
    const int row = def_.BoxRow(n, box);
    return row >= 0 && boxes_[row] != 0;
}

void TFormModel::SetBox(int n, int box, bool flag) {
    const int row = def_.BoxRow(n, box);
    if (row < 0)
        return;
    const Position &named = def_.Positions()[row];
    const bool pair = named.Has(kOneOfTwo);
    if (pair || (flag && named.Has(kOneAtMost)))
        for (int other = 0; other < static_cast<int>(boxes_.size()); ++other)
            if (other != row && def_.Positions()[other].number == n &&
                def_.Positions()[other].kind == PosKind::Box)
                boxes_[other] = pair ? !flag : 0;
    boxes_[row] = flag ? 1 : 0;
}

void TFormModel::AddError(int n, const QString &text) {
    dm_.AddError({n, text});
}

void TFormModel::OppLimitHint(int n, Money limit) {
    ResetHint(n);
    if (limit < P(n))
        SetHint(n, kHintRed,
                QString::fromUtf8("Wnioskowana kwota przekracza kwotę\rmożliwą do odliczenia = ") +
                    FormatCurrency(limit));
}

void TFormModel::CheckAdvancesPaid(int due, int paid) {
    if (P(due) > Money() && P(paid).IsZero())
        AddError(paid,
                 QString::fromUtf8("Należy sprawdzić, czy pozycja nie powinna być wypełniona"));
}

void TFormModel::CheckOppRequest(int name, Money limit) {
    const int number = name + 1, amount = name + 2;
    if (Text(name).trimmed().isEmpty())
        AddError(name, QString::fromUtf8("Nazwa OPP nie podana"));
    if (Text(number).trimmed().isEmpty())
        AddError(number, QString::fromUtf8("Numer KRS nie podany"));
    if (P(amount) <= Money())
        AddError(amount, QString::fromUtf8("Wnioskowana kwota nie podana"));
    if (limit < P(amount))
        AddError(amount,
                 QString::fromUtf8("Wnioskowana kwota przekracza kwotę możliwego odliczenia"));
}
