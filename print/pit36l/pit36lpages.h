#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPit36L;

// The three full-print pages of PIT-36L (version 4), filled from a loaded
// model before printing.
class TPit36LPage : public TPitPage {
  protected:
    explicit TPit36LPage(const TPit36L &model) : model_(model) {}
    void Footer(double left, double top, int pageNo);
    const TPit36L &model_;
};

// The head, parts A (office and purpose), B (identity and address), C (the
// additional information 20 to 22), D (the income table 23 to 32) and E (the
// deductions 33 to 35).
class TPit36L_1Prev : public TPit36LPage {
  public:
    explicit TPit36L_1Prev(const TPit36L &model);
    void BeforePrint() override;

  private:
    double AddAdditional(double top);
    double AddIncome(double top);
    void AddDeductions(double top);
};

// The loss of relief (F), the tax (G), the tax due and the advances (H) and
// part I up to the tax paid abroad (60).
class TPit36L_2Prev : public TPit36LPage {
  public:
    explicit TPit36L_2Prev(const TPit36L &model);
    void BeforePrint() override;
};

// The rest of part I (61, 62), the amount to pay or the overpayment (J), the
// months (K to M), the attachments (N), the other information (O), the
// public-benefit organisation (P), the signatures (Q) and the office's notes (R).
class TPit36L_3Prev : public TPit36LPage {
  public:
    explicit TPit36L_3Prev(const TPit36L &model);
    void BeforePrint() override;

  private:
    double AddMonths(double top, const char *letter, int first);
    double AddAttachments(double top);
    void AddClosing(double top);
};

namespace pit36lprint {
// The title of a part of the form.
QString Title(const char *letter);
// A line of parts E to J: the form's wording left and the amount n in the
// right-hand column.
void AddLine(TPitPage &page, const TPit36L &model, int n, double top, double height);
// Lines first to last from top, each `height` high; gives the bottom.
double AddLines(TPitPage &page, const TPit36L &model, int first, int last, double top,
                double height);
// What an attachment box 101 to 106 shows: the count when it prints.
QString Count(const TPit36L &model, int n);
} // namespace pit36lprint

// The values of one PIT-36L page as they go onto the pre-printed form.
OverprintPage Pit36LOverprint(const TPit36L &model, int page);

// Registers the PIT-36L printout (full pages and overprint) of the main return.
void RegisterPit36LPrintout();
