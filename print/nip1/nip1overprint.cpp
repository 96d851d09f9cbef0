// NIP-1 overprinted onto the pre-printed form: the places are taken from the
// fields of the full-print pages, which follow the official layout. Texts go
// on as entered; the group squares key their corrections from 201.
#include "forms/nip1/nip1.h"
#include "print/nip1/nip1pages.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kSquareBase = 200;

std::unique_ptr<TPitPage> PageOf(const TNip1 &model, int page) {
    switch (page) {
    case 1:
        return std::make_unique<TNip1_1Prev>(model);
    case 2:
        return std::make_unique<TNip1_2Prev>(model);
    case 3:
        return std::make_unique<TNip1_3Prev>(model);
    default:
        return std::make_unique<TNip1_4Prev>(model);
    }
}

} // namespace

OverprintPage Nip1Overprint(const TNip1 &model, int page) {
    page = std::clamp(page, 1, 4);
    std::vector<OverprintItem> items;
    fieldtable::OverprintFields(items, *PageOf(model, page), nip1layout::PageFields(page),
                                nip1layout::Values(model), kSquareBase);
    return {kNip1, page, false, std::move(items)};
}
