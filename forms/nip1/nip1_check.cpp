// The findings of NIP-1, in the order of the form.
#include "forms/nip1/nip1.h"
#include "taxpayers/numweryf.h"

namespace {

const char *const kNoBox = "Nie zaznaczono żadnego kwadratu";
const char *const kNipMissing = "NIP nie podany";
const char *const kNipInvalid = "Nieprawidłowy NIP";

} // namespace

void TNip1::CheckForm() {
    CheckPurpose(kNipMissing, kNipInvalid);
    CheckPesel();
    Require(11, Text(11).isEmpty(), "Drugie imię nie podane");
    Require(12, Text(12).isEmpty(), "Imię ojca nie podane");
    Require(13, Text(13).isEmpty(), "Imię matki nie podane");
    CheckBirthAndDocuments();
    CheckForeignIdsAndResidence();

    bool registered = false;
    for (int n = 40; n <= 49; ++n)
        registered = registered || !Text(n).trimmed().isEmpty();
    Require(37, GetBox(37, 0) && registered,
            "Jeżeli zaznaczono kwadrat w poz.37, to poz.40-49 powinny zostać puste");
    // an update that keeps the office need not repeat the registration date
    const bool sameOfficeUpdate = GetBox(4, 2) && GetBox(6, 1);
    Require(39, GetBox(38, 0) && !GetDate(39).isValid() && !sameOfficeUpdate,
            "Data zameldowania nie podana");
    CheckAddress(40, GetBox(38, 0));
    CheckAccount(53, AccountStarted(53, 57));
    CheckBusiness();
    CheckAccounts();
    CheckRecords();
    Require(99, !GetDate(99).isValid(), "Data nie podana");
    CheckAddress(100, true, false);
    CheckRepresentative();
    Require(129, !GetDate(129).isValid(), "Data wypełnienia nie podana");
}

// 58 to 62: the start, REGON, kind, PKD code and special status.
void TNip1::CheckBusiness() {
    Require(58, !GetDate(58).isValid(), "Data rozpoczęcia działalności nie podana");
    Require(59, Text(59).isEmpty(), "REGON nie podany");
    Require(60, Memo(60).join(QString()).trimmed().isEmpty(),
            "Rodzaj przeważającej działalności nie podany");
    Require(61, Text(61).isEmpty(), "Kod PKD nie podany");
    Require(62, !GetBox(62, 1) && !GetBox(62, 2) && !GetBox(62, 3), kNoBox);
}

// The refund account (63 to 66) always, the one given before (67), and the
// two business accounts once started.
void TNip1::CheckAccounts() {
    CheckAccount(63, true);
    Require(67, !IsValidAccount(Text(67)), "Nieprawidłowy numer rachunku");
    CheckAccount(68, AccountStarted(68, 72));
    CheckAccount(73, AccountStarted(73, 77));
}

// 78 to 90: the kind of records, who keeps them and where they are.
void TNip1::CheckRecords() {
    Require(78, !GetBox(78, 1) && !GetBox(78, 2) && !GetBox(78, 3) && !GetBox(78, 4), kNoBox);
    Require(79, !GetBox(79, 1) && !GetBox(79, 2), kNoBox);
    const QString &office = Text(80);
    const bool elsewhere = GetBox(79, 1), own = GetBox(79, 2);
    Require(80, elsewhere && IsBlankId(office), kNipMissing);
    Require(80, elsewhere && !IsBlankId(office) && !IsValidNipAnyGrouping(office), kNipInvalid);
    Require(81, elsewhere && Text(81).isEmpty(), "Nazwa pełna nie podana");
    const char *empty = "Pozycja powinna zostać pusta ponieważ zaznaczono w poz.79 kwadrat nr 2";
    Require(80, own && !IsBlankId(office), empty);
    Require(81, own && !Text(81).trimmed().isEmpty(), empty);
    CheckAddress(82, GetBox(78, 1) || GetBox(78, 2) || GetBox(78, 3));
}

// 125 to 128, once any of them is given.
void TNip1::CheckRepresentative() {
    const QString &nip = Text(127);
    const bool started = !Text(125).trimmed().isEmpty() || !Text(126).trimmed().isEmpty() ||
                         !Text(128).trimmed().isEmpty() || !IsBlankId(nip);
    if (!started)
        return;
    Require(125, Text(125).isEmpty(), "Imię nie podane");
    Require(126, Text(126).isEmpty(), "Nazwisko nie podane");
    Require(127, IsBlankId(nip), kNipMissing);
    Require(127, !IsBlankId(nip) && !IsValidNipAnyGrouping(nip), kNipInvalid);
    Require(128, Text(128).isEmpty(), "Adres do korespondencji nie podany");
}
