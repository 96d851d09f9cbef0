#include "forms/nip1/nip1.h"
#include "print/common/identpages.h"
#include "print/common/pagefill.h"
#include "print/nip1/nip1pages.h"

namespace nip1layout {

std::span<const fieldtable::Field> PageFields(int page) {
    switch (page) {
    case 1:
        return Page1Fields();
    case 2:
        return Page2Fields();
    case 3:
        return Page3Fields();
    default:
        return Page4Fields();
    }
}

fieldtable::Values Values(const TNip1 &m) {
    fieldtable::Values values = identpages::Values(m);
    values.text = [&m, text = values.text](int n) {
        if (n != 122 && n != 123)
            return text(n);
        const int count = m.AttachedForms(n);
        return count == 0 ? QString() : QString::number(count);
    };
    values.lines = [&m](int n) { return m.Memo(n); };
    return values;
}

std::vector<fieldtable::Field> Address(int first, double top) {
    using fieldtable::Kind;
    using namespace identpages;
    const double row2 = top + kRow, row3 = top + 2 * kRow, half = kThird / 2;
    return {
        {first, Kind::Text, kL1, top, kThird, kRow, "Kraj"},
        {first + 1, Kind::Text, kL2, top, kThird, kRow, "Województwo"},
        {first + 2, Kind::Text, kL3, top, kThird, kRow, "Powiat"},
        {first + 3, Kind::Text, kL1, row2, kThird, kRow, "Gmina"},
        {first + 4, Kind::Text, kL2, row2, kThird, kRow, "Ulica"},
        {first + 5, Kind::Text, kL3, row2, half, kRow, "Nr domu"},
        {first + 6, Kind::Text, kL3 + half, row2, half, kRow, "Nr lokalu"},
        {first + 7, Kind::Text, kL1, row3, kThird, kRow, "Miejscowość"},
        {first + 8, Kind::Comb, kL2, row3, half, kRow, "Kod pocztowy", 6},
        {first + 9, Kind::Text, kL2 + half, row3, kThird + half, kRow, "Poczta"},
    };
}

} // namespace nip1layout

TNip1Page::TNip1Page(const TNip1 &model, int pageNo) : model_(model), pageNo_(pageNo) {}

void TNip1Page::BeforePrint() {
    fieldtable::FillFields(*this, nip1layout::PageFields(pageNo_), nip1layout::Values(model_));
}
