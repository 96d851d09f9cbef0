#pragma once

#include "print/common/fieldtable.h"
#include "print/common/overprint.h"
#include "print/common/page.h"

class TNip3;

// The two full-print pages of NIP-3 (4) of one person: the purpose, the
// person and the residence address (parts A and B.1 to B.3) on the first; the
// registered address, contact, personal account, the end of the business,
// the attachments, the signature and the annotations (B.4 to G) on the
// second. Filled from a loaded model.
class TNip3_1Prev : public TPitPage {
  public:
    explicit TNip3_1Prev(const TNip3 &model);
    void BeforePrint() override;

  private:
    void AddHead();
    const TNip3 &model_;
};

class TNip3_2Prev : public TPitPage {
  public:
    explicit TNip3_2Prev(const TNip3 &model);
    void BeforePrint() override;

  private:
    const TNip3 &model_;
};

// The values of one NIP-3 page as they go onto the pre-printed form.
OverprintPage Nip3Overprint(const TNip3 &model, int page);

// Registers the NIP-3 printout (full pages and overprint) of either person.
void RegisterNip3Printout();

namespace nip3layout {
// The fields of each page.
std::span<const fieldtable::Field> Page1Fields();
std::span<const fieldtable::Field> Page2Fields();
// What the fields show: the model's texts, dates and boxes, the person's own
// data (NIP, names, birth date, residence address) from the taxpayer row.
fieldtable::Values Values(const TNip3 &model);
} // namespace nip3layout
