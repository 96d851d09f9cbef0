// The findings of PIT/B beyond the person's identification: every part in use
// names its business or partnership completely.
#include "forms/pitb/pitb.h"

#include "taxpayers/numweryf.h"

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

} // namespace

void TPitB::CheckForm() {
    for (int first : {8, 14})
        CheckBusiness(first);
    for (int first : {20, 31, 42})
        CheckPartnership(first);
}

// kind, REGON, place
void TPitB::CheckBusiness(int first) {
    if (!PartUsed(first))
        return;
    if (Text(first).trimmed().isEmpty())
        AddError(first, Utf8("Rodzaj działalności nie podany"));
    const QString &regon = Text(first + 1);
    if (IsBlankId(regon))
        AddError(first + 1, Utf8("REGON nie podany"));
    else if (!IsValidRegon(regon))
        AddError(first + 1, Utf8("Nieprawidłowy REGON"));
    if (Text(first + 2).trimmed().isEmpty())
        AddError(first + 2, Utf8("Miejsce prowadzenia działalności nie podane"));
}

// name, share, NIP, REGON, place (a memo on C.1, one line on C.2 and C.3)
void TPitB::CheckPartnership(int first) {
    if (!PartUsed(first))
        return;
    if (Memo(first).join('\n').trimmed().isEmpty())
        AddError(first, Utf8("Nazwa spółki nie podana"));
    if (P(first + 1).IsZero())
        AddError(first + 1, Utf8("Udział podatnika w przychodach spółki nie podany"));
    const QString &nip = Text(first + 2);
    if (IsBlankId(nip))
        AddError(first + 2, Utf8("NIP spółki nie podany"));
    else if (!IsValidNip(nip))
        AddError(first + 2, Utf8("Nieprawidłowy NIP spółki"));
    const QString &regon = Text(first + 3);
    if (IsBlankId(regon))
        AddError(first + 3, Utf8("REGON spółki nie podany"));
    else if (!IsValidRegon(regon))
        AddError(first + 3, Utf8("Nieprawidłowy REGON spółki"));
    const int place = first + 4;
    const bool memo = Def().Find(place)->kind == PosKind::Memo;
    if ((memo ? Memo(place).join('\n') : Text(place)).trimmed().isEmpty())
        AddError(place, Utf8("Miejsce prowadzenia działalności spółki nie podane"));
}
