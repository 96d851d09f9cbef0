// The checks of PIT-37 beyond the identity catalogue, in the form's order.
#include "forms/pit37/pit37.h"

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

} // namespace

void TPit37::CheckForm() {
    CheckIncomeRows({{35, 36, 39}, {40, 42}, {43, 44, 47}, {48, 49, 52}, {53, 54, 57}});
    if (IsJoint())
        CheckIncomeRows({{62, 63, 66}, {67, 69}, {70, 71, 74}, {75, 76, 79}, {80, 81, 84}});
    CheckHousingBoxes();
    CheckOpp();
}

// A row with any amount given should have all its amounts filled in.
void TPit37::CheckIncomeRows(std::initializer_list<std::initializer_list<int>> rows) {
    for (const auto &row : rows) {
        bool used = false;
        for (int n : row)
            used = used || !P(n).IsZero();
        if (!used)
            continue;
        for (int n : row)
            if (IsEmpty(n))
                AddError(n, Utf8("Należy sprawdzić, czy pozycja nie powinna być wypełniona"));
    }
}

// Boxes 120 and 121 say where a PIT/D filed with another return went.
void TPit37::CheckHousingBoxes() {
    const bool box120 = GetBox(120, 1) || GetBox(120, 2);
    const bool box121 = GetBox(121, 1) || GetBox(121, 2) || GetBox(121, 3);
    const bool housing = !P(95).IsZero() || !P(96).IsZero() || !P(109).IsZero();
    if (housing && !PitDAttached()) {
        if (!box120)
            AddError(120, Utf8("Należy zaznaczyć właściwy kwadrat"));
        if (!box121)
            AddError(121, Utf8("Należy zaznaczyć właściwy kwadrat"));
    }
    if (PitDAttached()) {
        const QString text = Utf8("Pozycję wypełniają podatnicy, którzy załącznik PIT/D "
                                  "dołączyli do innego niż składane zeznanie");
        if (box120)
            AddError(120, text);
        if (box121)
            AddError(121, text);
    }
    if (GetBox(120, 2) && Memo(122).join('\n').trimmed().isEmpty())
        AddError(122, Utf8("Pozycja powinna być wypełniona ponieważ zaznaczono w poz.120 "
                           "kwadrat nr 2"));
}

void TPit37::CheckOpp() {
    const bool noName = Text(124).trimmed().isEmpty();
    const bool noNumber = Text(125).trimmed().isEmpty();
    if (noName && noNumber && IsEmpty(126))
        return;
    CheckOppRequest(124, LimitOPP());
}
