#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPit38;

// The two full-print pages of PIT-38 (version 4), filled from a loaded model
// before printing.
class TPit38Page : public TPitPage {
  protected:
    explicit TPit38Page(const TPit38 &model) : model_(model) {}
    void Footer(double left, double top, int pageNo);
    const TPit38 &model_;
};

// The head, parts A (office and purpose), B (identity and address), C (the
// income of art.30b) and D up to the tax paid abroad (33).
class TPit38_1Prev : public TPit38Page {
  public:
    explicit TPit38_1Prev(const TPit38 &model);
    void BeforePrint() override;

  private:
    double AddIncome(double top);
};

// The rest of part D (34, 35), the other taxes and the settlement (E), the
// months (F), the attachments and other information (G), the public-benefit
// organisation (H), the signatures (I) and the office's notes (J).
class TPit38_2Prev : public TPit38Page {
  public:
    explicit TPit38_2Prev(const TPit38 &model);
    void BeforePrint() override;

  private:
    double AddMonths(double top);
    double AddAttachments(double top);
    void AddClosing(double top);
};

namespace pit38print {
// A line of parts D and E: the form's wording left and the amount n in the
// right-hand column.
void AddLine(TPitPage &page, const TPit38 &model, int n, double top, double height);
} // namespace pit38print

// The values of one PIT-38 page as they go onto the pre-printed form.
OverprintPage Pit38Overprint(const TPit38 &model, int page);

// Registers the PIT-38 printout (full pages and overprint) of the main return.
void RegisterPit38Printout();
