// NIP-3 overprinted onto the pre-printed form: the places are taken from the
// fields of the full-print pages, which follow the official layout. Texts go
// on as entered; the group squares key their corrections from 101.
#include "forms/nip3/nip3.h"
#include "print/nip3/nip3pages.h"

namespace {
constexpr int kSquareBase = 100;
}

OverprintPage Nip3Overprint(const TNip3 &model, int page) {
    std::vector<OverprintItem> items;
    if (page == 1)
        fieldtable::OverprintFields(items, TNip3_1Prev(model), nip3layout::Page1Fields(),
                                    nip3layout::Values(model), kSquareBase);
    else
        fieldtable::OverprintFields(items, TNip3_2Prev(model), nip3layout::Page2Fields(),
                                    nip3layout::Values(model), kSquareBase);
    return {kNip3, page == 1 ? 1 : 2, false, std::move(items)};
}
