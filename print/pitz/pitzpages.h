#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPitZ;

// The two full-print pages of PIT/Z: the person and part B on the first,
// part C on the second; filled from a loaded model.
class TPitZ_1Prev : public TPitPage {
  public:
    explicit TPitZ_1Prev(const TPitZ &model);
    void BeforePrint() override;

  private:
    void AddHead();
    void AddPartB();
    const TPitZ &model_;
};

class TPitZ_2Prev : public TPitPage {
  public:
    explicit TPitZ_2Prev(const TPitZ &model);
    void BeforePrint() override;

  private:
    const TPitZ &model_;
};

// The values of one PIT/Z page as they go onto the pre-printed form.
OverprintPage PitZOverprint(const TPitZ &model, int page);

// Registers the PIT/Z printout (full pages and overprint) of either person.
void RegisterPitZPrintout();

// The geometry both the full pages and the overprint follow.
namespace pitzlayout {
// A row of four amounts (revenue, costs, income, loss) or of five (with the
// exempt income) across the band: the left edge and width of box i.
double Left(int count, int i);
double Width(int count, int i);
constexpr double kBoxHeight = 9.5;
// The tops of the rows of amounts: part B (B.1 to B.4) on page 1 and part C
// (C.1, C.2, the lines 30 to 32, C.3) on page 2.
constexpr double kPartBTops[] = {97.1, 113.6, 130.1, 151.1};
constexpr double kC1Top = 20.5, kC2Top = 37.0, kLinesTop = 46.5, kC3Top = 89.0;
} // namespace pitzlayout
