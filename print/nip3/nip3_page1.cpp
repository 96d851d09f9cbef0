// The first page of NIP-3 (4): the head, the purpose and the office (part A),
// the person (B.1), foreign identification numbers (B.2) and the residence
// address (B.3), laid out as on NIP-1.
#include "forms/nip3/nip3.h"
#include "print/common/identpages.h"
#include "print/common/pagefill.h"
#include "print/nip3/nip3pages.h"

namespace nip3layout {
std::span<const fieldtable::Field> Page1Fields() {
    return identpages::PersonFields();
}
} // namespace nip3layout

TNip3_1Prev::TNip3_1Prev(const TNip3 &model) : model_(model) {
    identpages::AddPersonPage(
        *this, "NIP-3",
        QString::fromUtf8("OSOBY FIZYCZNEJ NIEPROWADZĄCEJ WE WŁASNYM IMIENIU DZIAŁALNOŚCI "
                          "GOSPODARCZEJ"),
        QString::fromUtf8("Osoba fizyczna niewykonująca we własnym imieniu działalności "
                          "gospodarczej: wspólnik spółki cywilnej, jawnej lub partnerskiej, "
                          "płatnik podatków lub składek niebędący podatnikiem, albo osoba "
                          "kończąca działalność gospodarczą."));
    pagefill::PitFooter(*this, 151.9, 270.7, fmNip3, "4", 1);
}

void TNip3_1Prev::BeforePrint() {
    fieldtable::FillFields(*this, nip3layout::Page1Fields(), nip3layout::Values(model_));
}
