#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPit37;

// The three full-print pages of PIT-37 (version 12), filled from a loaded
// model before printing.
class TPit37_1Prev : public TPitPage {
  public:
    explicit TPit37_1Prev(const TPit37 &model);
    void BeforePrint() override;

  private:
    const TPit37 &model_;
};

class TPit37_2Prev : public TPitPage {
  public:
    explicit TPit37_2Prev(const TPit37 &model);
    void BeforePrint() override;

  private:
    void AddIncomeTable();
    void AddDeductions();
    const TPit37 &model_;
};

class TPit37_3Prev : public TPitPage {
  public:
    explicit TPit37_3Prev(const TPit37 &model);
    void BeforePrint() override;

  private:
    const TPit37 &model_;
};

// The values of one PIT-37 page as they go onto the pre-printed form.
OverprintPage Pit37Overprint(const TPit37 &model, int page);

// Registers the PIT-37 printout (full pages and overprint).
void RegisterPit37Printout();
