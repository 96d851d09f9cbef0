// The print selection and the checks of PIT-36 beyond the identity catalogue.
#include "forms/pit36/pit36.h"

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

// The positions of a person's income rows 1 to 8 (the taxpayer's; the
// spouse's are 43 further on): revenue, costs (0: none), advance.
struct RowPositions {
    int revenue, costs, advance;
};
constexpr RowPositions kRows[8] = {{41, 42, 45}, {46, 0, 48},  {49, 50, 53}, {55, 56, 59},
                                   {60, 61, 64}, {65, 66, 69}, {70, 71, 74}, {75, 76, 79}};

} // namespace

// A row is filled when its revenue or costs hold a value (or were entered),
// or else its advance does; the business row's revenue and costs count only
// by their value, as they come from an attachment.
bool TPit36::RowFilled(int person, int row) const {
    const int s = person == 0 ? 0 : 43;
    const RowPositions &r = kRows[row - 1];
    auto given = [this](int n) { return !P(n).IsZero() || !IsEmpty(n); };
    const bool amounts = row == 3 ? !P(r.revenue + s).IsZero() || !P(r.costs + s).IsZero()
                                  : given(r.revenue + s) || (r.costs && given(r.costs + s));
    return amounts || given(r.advance + s);
}

bool TPit36::AnyRowFilled(int person) const {
    for (int row = 1; row <= 8; ++row)
        if (RowFilled(person, row))
            return true;
    return false;
}

bool TPit36::DrukCustom(int n) const {
    switch (n) {
    case 47:
    case 90:
        return GetDruk(n - 1);
    case 49:
    case 50:
        return RowFilled(0, 3);
    case 92:
    case 93:
        return RowFilled(1, 3);
    case 54:
        return GetBox(37, 1);
    case 97:
        return GetBox(37, 2);
    case 128:
        return HasPitM(1) && !P(128).IsZero();
    case 129:
    case 130:
        return GetDruk(n - 2);
    case 145:
    case 146:
        return GetDruk(144);
    case 175:
    case 176:
        return GetDruk(174);
    case 157:
    case 158:
    case 159:
    case 160:
        return !P(n).IsZero() || GetDruk(n - 4);
    case 162:
        return HasPitZG(0);
    case 163:
        return HasPitZG(1);
    default:
        if (n >= 80 && n <= 83)
            return AnyRowFilled(0);
        if (n >= 123 && n <= 126)
            return AnyRowFilled(1);
        return AttachmentCount(n) > 0; // 297 to 305
    }
}

void TPit36::CheckForm() {
    CheckIncomeRows({{41, 42, 45},
                     {46, 48},
                     {49, 50, 53},
                     {55, 56, 59},
                     {60, 61, 64},
                     {65, 66, 69},
                     {70, 71, 74},
                     {75, 76, 79}});
    if (IsJoint())
        CheckIncomeRows({{84, 85, 88},
                         {89, 91},
                         {92, 93, 96},
                         {98, 99, 102},
                         {103, 104, 107},
                         {108, 109, 112},
                         {113, 114, 117},
                         {118, 119, 122}});
    CheckAdvancesPaid(181, 184);
    CheckHousing();
    CheckOpp();
}

// A row with any amount given should have all its amounts filled in; here an
// amount counts by its value alone.
void TPit36::CheckIncomeRows(std::initializer_list<std::initializer_list<int>> rows) {
    for (const auto &row : rows) {
        bool used = false;
        for (int n : row)
            used = used || !P(n).IsZero();
        if (!used)
            continue;
        for (int n : row)
            if (P(n).IsZero())
                AddError(n, Utf8("Należy sprawdzić, czy pozycja nie powinna być wypełniona"));
    }
}

// Housing reliefs without PIT/D: where the PIT/D was filed.
void TPit36::CheckHousing() {
    if (!HasHousingAmounts() || PitDAttached())
        return;
    if (!GetBox(308, 1) && !GetBox(308, 2))
        AddError(308, Utf8("Należy zaznaczyć właściwy kwadrat"));
    if (!GetBox(309, 1) && !GetBox(309, 2) && !GetBox(309, 3))
        AddError(309, Utf8("Należy zaznaczyć właściwy kwadrat"));
    if (Text(310).trimmed().isEmpty())
        AddError(310, Utf8("Należy podać NIP, nazwisko i imię małżonka oraz urząd, do którego "
                           "został złożony PIT/D"));
}

void TPit36::CheckOpp() {
    if (!OppUsed())
        return;
    CheckOppRequest(312, LimitOPP());
}
