#pragma once

#include "forms/common/positions.h"

// The positions that the identification forms (NIP-1, NIP-3) share: columns
// "F<n>" for a position and "F<n>_<box>" for a box of it.
constexpr Position FText(int n, const char *column, const char *caption) {
    return TextOf(n, caption, column);
}
constexpr Position FDate(int n, const char *column, const char *caption) {
    return DateOf(n, caption, column);
}
constexpr Position FBox(int n, int box, const char *column, const char *caption,
                        std::uint8_t flags = 0) {
    return {n, PosKind::Box, PrintRule::None, flags, caption, column, IdField::None, box};
}

// 1 to 7: the person's NIP, the purpose and the tax offices.
std::vector<Position> IdentificationPurpose();
// The person's PESEL in the register, kept in step with position 8 (the
// form's own column): the register's PESEL fills the form as its NIP and
// names do, and the form's goes back to it. The form has no position 2 of
// its own (the office's number of the document).
constexpr int kRegisterPesel = 2;

// 8 to 20: PESEL, names, birth, sex, identity document and citizenship; and
// the register's PESEL behind 8.
std::vector<Position> IdentificationPerson();
// 21: the B.1 positions whose data changed, 8 to 15 and 17 to 20.
std::vector<Position> IdentificationChanges();
// 22 to 25: two foreign identification numbers with their countries.
std::vector<Position> IdentificationForeignIds();
// 26 to 36: the residence, the taxpayer row's address.
std::vector<Position> IdentificationResidence();
// 37 to 49: the registered address.
std::vector<Position> IdentificationRegistered();
