#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

#include <utility>

class TPit36;

// The six full-print pages of PIT-36 (version 12), filled from a loaded
// model before printing.
class TPit36Page : public TPitPage {
  protected:
    explicit TPit36Page(const TPit36 &model) : model_(model) {}
    void Footer(double left, double top, int pageNo);
    const TPit36 &model_;
};

// Parts A to C: the office and purpose, the identity of both persons and the
// additional information.
class TPit36_1Prev : public TPit36Page {
  public:
    explicit TPit36_1Prev(const TPit36 &model);
    void BeforePrint() override;

  private:
    void AddHead();
    void AddPartC(double top);
};

// Part D.1 and D.2: the income tables of the taxpayer and the spouse.
class TPit36_2Prev : public TPit36Page {
  public:
    explicit TPit36_2Prev(const TPit36 &model);
    void BeforePrint() override;

  private:
    void AddColumnHeads(double top);
    double AddPerson(int first, double top);
};

// Parts D.3 to G: the minors' income, the deductions and the tax base.
class TPit36_3Prev : public TPit36Page {
  public:
    explicit TPit36_3Prev(const TPit36 &model);
    void BeforePrint() override;
};

// Parts G to K: the tax, the deductions from it, the flat taxes and the
// amount to pay or the overpayment.
class TPit36_4Prev : public TPit36Page {
  public:
    explicit TPit36_4Prev(const TPit36 &model);
    void BeforePrint() override;
};

// Parts L, M and N.1: the monthly amounts.
class TPit36_5Prev : public TPit36Page {
  public:
    explicit TPit36_5Prev(const TPit36 &model);
    void BeforePrint() override;
};

// Parts N.2 to N.4, the attachments (O), the information on PIT/D and others
// (P), the public-benefit organisation (R), the signatures and the office's
// notes (S, T).
class TPit36_6Prev : public TPit36Page {
  public:
    explicit TPit36_6Prev(const TPit36 &model);
    void BeforePrint() override;

  private:
    double AddAttachments(double top);
    double AddInformation(double top);
    double AddClosing(double top);
};

namespace pit36print {
// The months of one part (L, M or one of N): the form's months in two rows of
// six (with the quarters under months 3, 6, 9 and 12), under each a row per
// person (0 taxpayer, 1 spouse) of `persons`, the first person's twelve
// amounts from `first`, the next person's after them; gives the bottom.
double AddMonths(TPitPage &page, const TPit36 &model, int first, std::pair<int, int> persons,
                 bool quarters, double top);
// The lines of parts D.3 to K on pages 3 and 4.
void AddLines(TPitPage &page, const TPit36 &model, int pageNo);
} // namespace pit36print

// The values of one PIT-36 page as they go onto the pre-printed form.
OverprintPage Pit36Overprint(const TPit36 &model, int page);

// Registers the PIT-36 printout (full pages and overprint) of the main return.
void RegisterPit36Printout();
