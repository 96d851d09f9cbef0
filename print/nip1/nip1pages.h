#pragma once

#include "print/common/fieldtable.h"
#include "print/common/overprint.h"
#include "print/common/page.h"

#include <vector>

class TNip1;

// The four full-print pages of NIP-1 (4) of one person, filled from a loaded
// model: the purpose and the person (parts A and B.1 to B.3, positions 1 to
// 36); the registered address, contact, personal account, the business and
// its refund account (B.4 to C.2, 37 to 67); the business accounts, records,
// register, name and main place of business (C.2.1 to C.5.1, 68 to 109);
// another place of business, the attachments, the signature and the
// office's annotations (C.5.2 to F, 110 to 133).
class TNip1Page : public TPitPage {
  public:
    TNip1Page(const TNip1 &model, int pageNo);
    void BeforePrint() override;

  private:
    const TNip1 &model_;
    int pageNo_;
};

class TNip1_1Prev : public TNip1Page {
  public:
    explicit TNip1_1Prev(const TNip1 &model);
};

class TNip1_2Prev : public TNip1Page {
  public:
    explicit TNip1_2Prev(const TNip1 &model);
};

class TNip1_3Prev : public TNip1Page {
  public:
    explicit TNip1_3Prev(const TNip1 &model);
};

class TNip1_4Prev : public TNip1Page {
  public:
    explicit TNip1_4Prev(const TNip1 &model);
};

// The values of one NIP-1 page as they go onto the pre-printed form.
OverprintPage Nip1Overprint(const TNip1 &model, int page);

// Registers the NIP-1 printout (full pages and overprint) of either person.
void RegisterNip1Printout();

namespace nip1layout {
// The fields of page 1 to 4.
std::span<const fieldtable::Field> PageFields(int page);
std::span<const fieldtable::Field> Page1Fields();
std::span<const fieldtable::Field> Page2Fields();
std::span<const fieldtable::Field> Page3Fields();
std::span<const fieldtable::Field> Page4Fields();
// What the fields show: as on NIP-3, with the lines of 60 and the counts of
// attached forms (122, 123; empty when none).
fieldtable::Values Values(const TNip1 &model);
// An address of part C in the residence's order (country to post office)
// from position `first`, three rows from `top`.
std::vector<fieldtable::Field> Address(int first, double top);
} // namespace nip1layout
