#include "print/common/printout.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/formmodel.h"
#include "print/common/canvas.h"
#include "print/common/overprint.h"
#include "print/common/report.h"

#include <QPainter>
#include <map>
#include <numeric>

std::vector<TPitPage *> FormPrintout::Pages() const {
    std::vector<TPitPage *> out;
    for (const auto &p : pages)
        out.push_back(p.get());
    return out;
}

int FormPrintout::OverprintPageCount() const {
    return overprintPages > 0 ? overprintPages : int(pages.size());
}

namespace printouts {

namespace {
std::map<int, PrintoutFactory> &Registry() {
    static std::map<int, PrintoutFactory> registry;
    return registry;
}
} // namespace

void Register(int formCode, PrintoutFactory factory) {
    Registry()[formCode] = std::move(factory);
}

const PrintoutFactory *Find(int formCode) {
    auto it = Registry().find(formCode);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<int> Registered() {
    std::vector<int> codes;
    for (const auto &[code, _] : Registry())
        codes.push_back(code);
    return codes;
}

} // namespace printouts

bool LoadedWithRow(const TFormModel &model, bool loaded, int formCode, int podatId) {
    if (loaded && !model.FormRowRead())
        ShowWarning(MissingFormMessage(formCode, podatId));
    return loaded && model.FormRowRead();
}

bool SavePrintoutPdf(TDM &dm, FormPrintout &printout, const QString &path, bool overprint,
                     QString *error) {
    if (!overprint)
        return report::SavePdf(printout.Pages(), path, dm.DataFolder(), printout.title, error);
    std::vector<int> pages(printout.OverprintPageCount());
    std::iota(pages.begin(), pages.end(), 1);
    return SaveOverprintPdf(dm, path, printout.title,
                            OverprintSheets(dm, printout.overprint, pages), error);
}
