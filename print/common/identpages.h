#pragma once

#include "print/common/fieldtable.h"
#include "print/common/page.h"

#include <QString>
#include <span>

class TIdentificationForm;

// What the identification forms (NIP-1, NIP-3) print alike: the first page
// (the head, part A and the person B.1 to B.3, positions 1 to 36) and at the
// top of the second the registered address, the contact and the personal
// account (B.4 to B.6, 37 to 57).
namespace identpages {

// The columns of a row of the band right of the shaded strip: thirds and halves.
constexpr double kL1 = 7.1, kL2 = 68.1, kL3 = 129.1, kThird = 61.0;
constexpr double kR2 = 98.6, kHalf = 91.5, kAcross = 183.0, kRow = 8.6;

// The squares of positions 4, 6, 16 and 21 are the form's group squares 1 to 18.
constexpr int kPersonSquares = 18;

// The first page without its footer: the head with the form's symbol, its
// subtitle and who files it, and the fields 1 to 36.
void AddPersonPage(TPitPage &page, const QString &symbol, const QString &subtitle,
                   const QString &filer);
std::span<const fieldtable::Field> PersonFields();

// B.4 to B.6 from the top of the second page; the block ends at kContactBottom.
void AddRegisteredAndContact(TPitPage &page);
std::span<const fieldtable::Field> RegisteredAndContactFields();
constexpr double kContactBottom = 59.0 + 3 * kRow;

// What the fields show: the model's texts, dates and boxes, the person's own
// data (NIP, names, birth date, residence address) from the taxpayer row.
fieldtable::Values Values(const TIdentificationForm &model);

} // namespace identpages
