#include "forms/pitm/pitm.h"

#include "forms/common/calc.h"

namespace {

// The entered amounts of the rows of B.1, each row's advice given together.
constexpr std::initializer_list<int> kRows[] = {{7, 9}, {10, 11, 14}, {15, 16, 19}, {20, 21, 24}};

} // namespace

TPitM::TPitM(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TPersonForm(PitMDef(), dm, std::move(queries)) {
    ClearDefaults();
}

void TPitM::ClearDefaults() {
    SetBox(29, 1, true);
}

int TPitM::CountIn(const TaxpayerRow &row) const {
    return row.PitM[RoleIndex()] ? 1 : 0;
}

bool TPitM::Load(int podatId, int roleIndex) {
    TReadTransaction reading(*queries_);
    if (!BeginPersonLoad(podatId, roleIndex))
        return false;
    ReadFormRow();
    Calculate();
    return true;
}

void TPitM::SetP29(int box, bool flag) {
    if (GetBox(29, box) == flag)
        return;
    SetBox(29, box, flag);
    Calculate();
}

QString TPitM::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT/M - " + o.Imie.trimmed() + " " + o.Nazwisko.trimmed();
}

void TPitM::Calculate() {
    // B.1: the income or loss of each source
    Set(8, P(7));
    Set(12, Floored(P(10) - P(11)));
    Set(13, Floored(P(11) - P(10)));
    Set(17, Floored(P(15) - P(16)));
    Set(18, Floored(P(16) - P(15)));
    Set(22, Floored(P(20) - P(21)));
    Set(23, Floored(P(21) - P(20)));
    // row 5 "RAZEM"
    Set(25, P(7) + P(10) + P(15) + P(20));
    Set(26, P(11) + P(16) + P(21));
    Set(27, P(8) + P(12) + P(17) + P(22));
    Set(28, P(9) + P(14) + P(19) + P(24));
    // B.2: half each when the income belongs to both parents
    const bool both = GetBox(29, 1);
    Set(30, both ? HalfGrosz(P(27)) : P(27));
    Set(31, both ? HalfGrosz(P(28)) : P(28));
}

// A total prints when any amount it adds up prints.
bool TPitM::DrukCustom(int n) const {
    auto any = [this](std::initializer_list<int> parts) {
        for (int part : parts)
            if (GetDruk(part))
                return true;
        return false;
    };
    switch (n) {
    case 8:
        return GetDruk(7);
    case 25:
        return any({7, 10, 15, 20});
    case 26:
        return any({11, 16, 21});
    case 27:
        return any({8, 12, 17, 22});
    case 28:
        return any({9, 14, 19, 24});
    default:
        return false;
    }
}

void TPitM::CheckForm() {
    for (std::initializer_list<int> row : kRows)
        CheckRow(row);
}

// A row with any amount given: each of its amounts left at 0 is worth a look.
void TPitM::CheckRow(std::initializer_list<int> amounts) {
    bool given = false;
    for (int n : amounts)
        given = given || !P(n).IsZero();
    if (!given)
        return;
    for (int n : amounts)
        if (P(n).IsZero())
            AddError(n,
                     QString::fromUtf8("Należy sprawdzić, czy pozycja nie powinna być wypełniona"));
}

PitMShare PitMForReturn(TDM &dm, int podatId, int roleIndex, std::shared_ptr<TQueryCache> queries) {
    TPitM pitM(&dm, std::move(queries));
    if (!pitM.Load(podatId, roleIndex) || !pitM.FormRowRead())
        return {};
    return {pitM.GetPole(30), pitM.GetPole(31)};
}
