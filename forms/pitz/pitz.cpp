#include "forms/pitz/pitz.h"

#include "app/dm.h"
#include "forms/common/calc.h"
#include "forms/common/storedvalue.h"

#include <QSqlQuery>

namespace {

constexpr int kFirstYear = 2002; // the exemption was first used in 2002
constexpr int kLastYear = 2099;  // the last the form's boxes hold

// The amounts of parts B.1 to B.3 that the person enters.
constexpr int kPartBInputs[] = {7, 8, 11, 12, 15, 16};

} // namespace

bool IsPitZPartB(int n) {
    return n >= 7 && n <= 23;
}

TPitZ::TPitZ(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TPersonForm(PitZDef(), dm, std::move(queries)) {}

int TPitZ::CountIn(const TaxpayerRow &row) const {
    return row.PitZ[RoleIndex()] ? 1 : 0;
}

void TPitZ::TaxpayerRead(const TaxpayerRow &row) {
    partB_ = row.Glowny.trimmed().toUpper() == "PIT-36";
}

bool TPitZ::Load(int podatId, int roleIndex) {
    TReadTransaction reading(*queries_);
    if (!BeginPersonLoad(podatId, roleIndex))
        return false;
    if (ReadFormRow() && !(Rok() == 0 || (Rok() >= kFirstYear && Rok() <= kLastYear)))
        Set(28, Money()); // a year the setter would refuse reads as none
    Calculate();
    return true;
}

// Part B of a form that does not apply keeps nothing of what was stored under
// PIT-36: its amounts read 0 and empty, so none of its boxes is filled in.
void TPitZ::ReadAmount(int n, Money value, bool isNull) {
    if (IsPitZPartB(n) && !partB_)
        return;
    TFormModel::ReadAmount(n, value, isNull);
}

bool TPitZ::AcceptsNow(int n) const {
    return partB_ || !IsPitZPartB(n);
}

bool TPitZ::StoresNull(int n) const {
    return !partB_ && IsPitZPartB(n);
}

void TPitZ::SetRok(int year) {
    if (year != 0 && year < kFirstYear)
        return;
    if (year > kLastYear)
        return;
    Set(28, Money::Zloty(year));
}

int TPitZ::Rok() const {
    return static_cast<int>(P(28).Raw() / Money::kScale);
}

QString TPitZ::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT/Z - " + o.Imie.trimmed() + " " + o.Nazwisko.trimmed();
}

void TPitZ::Calculate() {
    // B.1 to B.3: income and loss of each part
    Set(9, Floored(P(7) - P(8)));
    Set(10, Floored(P(8) - P(7)));
    Set(13, Floored(P(11) - P(12)));
    Set(14, Floored(P(12) - P(11)));
    Set(17, Floored(P(15) - P(16)));
    Set(18, Floored(P(16) - P(15)));
    // B.4: the whole activity with its exempt income apart
    Set(19, P(7));
    Set(20, P(8));
    Set(21, P(13));
    Set(22, P(14) + P(18));
    Set(23, P(17));
    // C.1 the result of the year
    Set(26, Floored(P(24) - P(25)));
    Set(27, Floored(P(25) - P(24)));
    // C.2 the addition lowers the loss or becomes income
    Set(30, Floored(P(27) - P(29)));
    Set(31, Floored(P(29) - P(27)));
    Set(32, P(26) + P(31));
    // C.3 the result after the addition
    Set(33, P(24));
    Set(34, P(25));
    Set(35, P(32));
    Set(36, P(30));
}

bool TPitZ::Filled(int n) const {
    return !P(n).IsZero() || !IsEmpty(n);
}

// Nothing of part B is filled in where it does not apply; its totals 19 and
// 20 go with any amount of B.1 to B.3; 30 to 32 go with the addition.
bool TPitZ::DrukCustom(int n) const {
    if (!IsPitZPartB(n))
        return GetDruk(29);
    if (!partB_)
        return false;
    if (n != 19 && n != 20)
        return Filled(n);
    for (int input : kPartBInputs)
        if (Filled(input))
            return true;
    for (int derived : {9, 10, 13, 14, 17, 18})
        if (!P(derived).IsZero())
            return true;
    return false;
}

std::optional<PitZTotals> ReadPitZTotals(TDM &dm, int podatId, int roleIndex) {
    TQueryCache queries(dm);
    return ReadPitZTotals(queries, podatId, roleIndex);
}

std::optional<PitZTotals> ReadPitZTotals(TQueryCache &queries, int podatId, int roleIndex) {
    TStatement *q = queries.Run("SELECT P19, P20, P21, P22, P23, P33, P34, P35, P36 FROM PitZ "
                                "WHERE PodatId=? AND Rodz=?",
                                {podatId, RoleLetters[roleIndex == 1 ? 1 : 0]});
    if (!q || !q->next()) {
        queries.Done(q);
        return std::nullopt;
    }
    // a value the forms cannot hold reads as an empty position
    const auto amount = [q](int column) {
        const StoredWhole s = ReadStoredWhole(q->value(column), kAmountLimit.Raw());
        return Money::FromRaw(s.state == StoredWhole::State::Taken ? s.value : 0);
    };
    const PitZTotals totals{amount(0), amount(1), amount(2), amount(3), amount(4),
                            amount(5), amount(6), amount(7), amount(8)};
    queries.Done(q);
    return totals;
}
