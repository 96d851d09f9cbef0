// The first page of NIP-1 (4): the head, the purpose and the office (part A),
// the person (B.1), foreign identification numbers (B.2) and the residence
// address (B.3), laid out as on NIP-3.
#include "forms/nip1/nip1.h"
#include "print/common/identpages.h"
#include "print/common/pagefill.h"
#include "print/nip1/nip1pages.h"

namespace nip1layout {
std::span<const fieldtable::Field> Page1Fields() {
    return identpages::PersonFields();
}
} // namespace nip1layout

TNip1_1Prev::TNip1_1Prev(const TNip1 &model) : TNip1Page(model, 1) {
    identpages::AddPersonPage(
        *this, "NIP-1",
        QString::fromUtf8("OSOBY FIZYCZNEJ PROWADZĄCEJ JEDNOOSOBOWO DZIAŁALNOŚĆ GOSPODARCZĄ"),
        QString::fromUtf8("Osoba fizyczna prowadząca we własnym imieniu działalność gospodarczą "
                          "jednoosobowo, będąca podatnikiem podatku dochodowego lub podatku od "
                          "towarów i usług albo płatnikiem podatków lub składek na ubezpieczenia "
                          "społeczne."));
    pagefill::PitFooter(*this, 151.9, 270.7, fmNip1, "4", 1);
}
