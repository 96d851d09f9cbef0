#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDM;
class TFormModel;

// What one form prints for one taxpayer: its full-print pages and, per page,
// its overprint. Made for one preview, print or overprint and freed after.
struct FormPrintout {
    int formCode = 0;
    QString title; // the form's symbol, the print job's name
    std::vector<std::unique_ptr<TPitPage>> pages;
    std::function<OverprintPage(int page)> overprint;
    // How many pages the overprint has (0: as many as the full print).
    int overprintPages = 0;
    // Whether the full print goes on both sides of the sheet (long edge).
    bool duplex = false;

    std::vector<TPitPage *> Pages() const;
    int OverprintPageCount() const;
};

// What sets a form's printout apart from the usual one.
struct PrintoutOptions {
    int overprintPages = 0; // 0: one overprint page per full page
    bool duplex = false;
};

// Which form to print: the taxpayer, the person (0 taxpayer, 1 spouse) and
// the attachment number.
struct PrintTarget {
    int podatId = 0;
    int role = 0;
    int nrZal = 1;
};

// Loads the form for the target; nothing when it cannot be loaded (the
// reason has been shown).
using PrintoutFactory =
    std::function<std::unique_ptr<FormPrintout>(TDM &dm, const PrintTarget &target)>;

namespace printouts {
void Register(int formCode, PrintoutFactory factory);
const PrintoutFactory *Find(int formCode);
std::vector<int> Registered();
} // namespace printouts

// Whether a printout's model loaded with the form's own row; when the row is
// gone (deleted since the print was chosen) says so: an empty form is never printed.
bool LoadedWithRow(const TFormModel &model, bool loaded, int formCode, int podatId);

// Writes the form to a PDF file: the full pages, or with overprint the values
// alone as they go onto the pre-printed form (every overprint page). False,
// with the reason in *error, when the file cannot be written or is one of the
// store's files; an existing file then stays as it was.
bool SavePrintoutPdf(TDM &dm, FormPrintout &printout, const QString &path, bool overprint,
                     QString *error = nullptr);

// Registers the printout of a form whose pages read one model: `load` loads
// the model for the target (false, or no row of the form: nothing to print,
// the reason shown), the
// pages are built in order from the loaded model, and `overprint` gives the
// values of each page as they go onto the pre-printed form.
template <class Model, class... Pages>
void RegisterModelPrintout(int formCode, const QString &title,
                           std::function<bool(Model &, TDM &, const PrintTarget &)> load,
                           OverprintPage (*overprint)(const Model &, int),
                           PrintoutOptions options = {}) {
    struct Owned : FormPrintout {
        explicit Owned(TDM &dm) : model(&dm) {}
        Model model; // the pages read it for as long as the printout lives
    };
    printouts::Register(
        formCode, [=](TDM &dm, const PrintTarget &target) -> std::unique_ptr<FormPrintout> {
            auto printout = std::make_unique<Owned>(dm);
            if (!LoadedWithRow(printout->model, load(printout->model, dm, target), formCode,
                               target.podatId))
                return nullptr;
            printout->formCode = formCode;
            printout->title = title;
            printout->overprintPages = options.overprintPages;
            printout->duplex = options.duplex;
            const Model &model = printout->model;
            (printout->pages.push_back(std::make_unique<Pages>(model)), ...);
            printout->overprint = [&model, overprint](int page) { return overprint(model, page); };
            return printout;
        });
}
