// The positions of PIT-2K: the identification and address of the taxpayer
// (part A) and of the spouse (part B), then the investment (part C).
#include "forms/pit2k/pit2k.h"

#include "forms/common/identityblocks.h"

namespace {

constexpr Position Year(int n, const char *caption, const char *column) {
    return {n, PosKind::Number, PrintRule::Custom, kYear, caption, column, IdField::None, 0};
}

constexpr Position Amount(int n, const char *caption, const char *column) {
    return Input(n, PrintRule::NonZero, caption, 0, column);
}

constexpr Position Kind(int box, const char *caption, const char *column) {
    return {31, PosKind::Box, PrintRule::None, kOneAtMost, caption, column, IdField::None, box};
}

std::vector<Position> Positions() {
    return Joined({
        {Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika"),
         Ident(2, IdField::NIP, "Numer Identyfikacji Podatkowej małżonka", kSpouse)},
        NameAndBirth(3),
        AddressBlock(6),
        NameAndBirth(15, kSpouse),
        AddressBlock(18, kSpouse),
        {Year(27, "Rok, w którym uzyskano kredyt", "RokKred"),
         Amount(28, "Kwota uzyskanego kredytu", "KwKred"),
         Year(29, "Rok rozpoczęcia budowy", "RokBud"), Year(30, "Rok zakończenia budowy", "RokZak"),
         Kind(1, "budowa budynku mieszkalnego", "Budowa"),
         Kind(2, "wkład budowlany lub mieszkaniowy do spółdzielni mieszkaniowej", "Wklad"),
         Kind(3, "zakup nowo wybudowanego budynku lub lokalu mieszkalnego", "Zakup"),
         Kind(4, "nadbudowa, rozbudowa lub przebudowa na cele mieszkalne", "Nadbud"),
         Amount(32, "Kwota poniesionych wydatków", "KwWydat"),
         Amount(33, "Kwota wydatków udokumentowana fakturami VAT", "KwFakt"),
         DateOf(34, "Data wypełnienia", "DataDekl")},
    });
}

} // namespace

const FormDef &Pit2KDef() {
    static const FormDef def(kPit2K, "Pit2K", {1}, Positions(), {"GetPole", {.catalogue = false}});
    return def;
}
