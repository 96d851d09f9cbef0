#include "forms/pito/pito.h"
#include "print/common/printout.h"
#include "print/pito/pitopages.h"

namespace {

// A printout that owns the model its pages read.
struct PitOPrintout : FormPrintout {
    explicit PitOPrintout(TDM &dm) : model(&dm) {}
    TPitO model;
};

} // namespace

void RegisterPitOPrintout() {
    printouts::Register(
        kPitO, [](TDM &dm, const PrintTarget &target) -> std::unique_ptr<FormPrintout> {
            auto printout = std::make_unique<PitOPrintout>(dm);
            const bool loaded = printout->model.Load(target.podatId, target.nrZal);
            if (!LoadedWithRow(printout->model, loaded, kPitO, target.podatId))
                return nullptr;
            printout->formCode = kPitO;
            printout->title = "PIT/O";
            const TPitO &model = printout->model;
            printout->pages.push_back(std::make_unique<TPitO_1Prev>(model));
            printout->pages.push_back(std::make_unique<TPitO_2Prev>(model));
            printout->overprint = [&model](int page) { return PitOOverprint(model, page); };
            return printout;
        });
}
