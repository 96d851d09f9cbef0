#include "forms/pitb/pitb.h"

#include "forms/common/querycache.h"
#include "taxpayers/numweryf.h"

#include <algorithm>

namespace {

// A person's share that follows a partnership's amount at the percentage.
struct ShareLink {
    int percent, amount, share;
};
constexpr ShareLink kLinks[] = {{21, 25, 26}, {21, 27, 28}, {32, 36, 37},
                                {32, 38, 39}, {43, 47, 48}, {43, 49, 50}};

constexpr int kPercents[] = {21, 32, 43};
constexpr int kRegons[] = {9, 15, 23, 34, 45};
constexpr int kSpolkaNips[] = {22, 33, 44};

template <std::size_t N> bool Among(const int (&list)[N], int n) {
    return std::find(std::begin(list), std::end(list), n) != std::end(list);
}

// The amount at the percentage, rounded half up to grosze in one step (the
// percentage is a Money: 50 % is 50.0000).
Money ShareOf(Money amount, Money percent) {
    constexpr Int128 kGroszDivisor = 100'000'000; // ten-thousandths squared, per cent, per grosz
    const Int128 product = static_cast<Int128>(amount.Raw()) * percent.Raw();
    const Int128 half = product < 0 ? -kGroszDivisor / 2 : kGroszDivisor / 2;
    const auto grosze = static_cast<std::int64_t>((product + half) / kGroszDivisor);
    return Money::FromRaw(grosze * 100);
}

// The first position of the part that holds n (8 B.1, 14 B.2, 20 C.1, 31 C.2, 42 C.3).
int PartOf(int n) {
    return n < 14 ? 8 : n < 20 ? 14 : n < 31 ? 20 : n < 42 ? 31 : 42;
}

int PartLast(int first) {
    return first < 20 ? first + 5 : first + 10;
}

} // namespace

TPitB::TPitB(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TPersonForm(PitBDef(), dm, std::move(queries)) {
    rules_.addressHints = false;
    rules_.addressCompletion = false;
    rules_.birthHintCopiesPesel = false;
}

void TPitB::Clear() {
    TPersonForm::Clear();
    seen_.fill(Money());
    shares_ = {};
    others_ = {};
}

bool TPitB::Load(int podatId, int roleIndex, int nrZal) {
    return LoadAttachment(podatId, roleIndex, nrZal, true);
}

bool TPitB::LoadOwn(int podatId, int roleIndex, int nrZal) {
    return LoadAttachment(podatId, roleIndex, nrZal, false);
}

bool TPitB::LoadAttachment(int podatId, int roleIndex, int nrZal, bool others) {
    TReadTransaction reading(*queries_);
    if (!BeginPersonLoad(podatId, roleIndex, nrZal))
        return false;
    loading_ = true;
    const bool found = ReadFormRow();
    loading_ = false;
    if (found)
        RefreshIdentifierHints();
    // the others are read after the row: they run the same statements
    if (others && CarriesTotals())
        others_ = SumPitBShares(dm_, queries_, podatId_, RoleIndex(), nrZal_);
    Calculate();
    return true;
}

int TPitB::CountIn(const TaxpayerRow &row) const {
    return row.PitB[RoleIndex()];
}

int TPitB::AttachmentCount(int n) const {
    return n == 3 ? Count() : 0;
}

// Each stored amount goes through SetField in the order of the positions, so
// that a share follows its partnership's amount before its own stored value
// is set. A value that SetField does not take reads as empty.
void TPitB::ReadAmount(int n, Money value, bool isNull) {
    SetField(n, value);
    SetEmpty(n, isNull || P(n) != value);
}

Money TPitB::UpperLimit(int n) const {
    return Among(kPercents, n) ? Money::Zloty(100) : TPersonForm::UpperLimit(n);
}

void TPitB::FieldSet(int n) {
    const Money old = seen_[n];
    seen_[n] = P(n);
    FollowShares(n, old);
}

// A share that agreed with the old percentage or amount takes the new one; a
// share so filled holds a value (it is no longer empty).
void TPitB::FollowShares(int n, Money old) {
    for (const ShareLink &l : kLinks) {
        Money before, after;
        if (l.percent == n) {
            before = ShareOf(P(l.amount), old);
            after = ShareOf(P(l.amount), P(n));
        } else if (l.amount == n) {
            before = ShareOf(old, P(l.percent));
            after = ShareOf(P(n), P(l.percent));
        } else {
            continue;
        }
        if (P(l.share) != before || P(l.share) == after)
            continue;
        Set(l.share, after);
        seen_[l.share] = after;
        SetEmpty(l.share, false);
    }
}

void TPitB::Calculate() {
    // B.1, B.2 and the partnerships: income, or a loss shown negative
    for (int first : {8, 14})
        Set(first + 5, P(first + 3) - P(first + 4));
    for (int first : {20, 31, 42}) {
        Set(first + 9, P(first + 5) - P(first + 7));
        Set(first + 10, P(first + 6) - P(first + 8));
    }
    for (const ShareLink &l : kLinks)
        ShareHint(l.share, l.percent, l.amount);
    shares_.revenue = P(11) + P(17) + P(26) + P(37) + P(48);
    shares_.costs = P(12) + P(18) + P(28) + P(39) + P(50);
    // D: the totals of the person's attachments, on attachment N only
    const bool totals = CarriesTotals();
    const Money revenue = totals ? shares_.revenue + others_.revenue : Money();
    const Money costs = totals ? shares_.costs + others_.costs : Money();
    Set(53, revenue);
    Set(54, costs);
    Set(55, std::max(revenue - costs, Money()));
    Set(56, std::max(costs - revenue, Money()));
}

void TPitB::ShareHint(int share, int percent, int amount) {
    ResetHint(share);
    if (P(share) != ShareOf(P(amount), P(percent)))
        SetHint(share, kShareHintColour,
                QString::fromUtf8("Kwota różna od wartości wynikającej z udziału"));
}

bool TPitB::PartUsed(int first) const {
    for (int n = first; n <= PartLast(first); ++n) {
        const Position *p = Def().Find(n);
        const bool used = (p->kind == PosKind::Text && ((Among(kRegons, n) || Among(kSpolkaNips, n))
                                                            ? !IsBlankId(Text(n))
                                                            : !Text(n).trimmed().isEmpty())) ||
                          (p->kind == PosKind::Memo && !Memo(n).join('\n').trimmed().isEmpty()) ||
                          (p->kind == PosKind::Input && (P(n) > Money() || !IsEmpty(n)));
        if (used)
            return true;
    }
    return false;
}

bool TPitB::DrukCustom(int n) const {
    if (n == 3)
        return Count() > 0;
    if (Among(kPercents, n))
        return !P(n).IsZero();
    if (n >= 53)
        return CarriesTotals() && (n <= 54 || P(n) > Money());
    return PartUsed(PartOf(n));
}

void TPitB::SetRegon(int n, const QString &regon) {
    Text(n) = regon;
    ResetHint(n);
    if (!IsValidRegon(regon))
        SetHint(n, kHintRed, QString::fromUtf8("Nieprawidłowy REGON"));
}

void TPitB::SetSpolkaNip(int n, const QString &nip) {
    Text(n) = nip;
    ResetHint(n);
    if (!IsValidNip(nip))
        SetHint(n, kHintRed, QString::fromUtf8("Nieprawidłowy NIP"));
}

void TPitB::RefreshIdentifierHints() {
    for (int n : kRegons)
        SetRegon(n, Text(n));
    for (int n : kSpolkaNips)
        SetSpolkaNip(n, Text(n));
}

QString TPitB::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT/B [" + QString::number(NrZal()) + "] - " + o.Imie + " " + o.Nazwisko;
}
