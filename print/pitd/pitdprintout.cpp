#include "forms/compute/request.h"
#include "forms/pitd/pitd.h"
#include "print/common/printout.h"
#include "print/pitd/pitdpages.h"

namespace {

// A printout that owns the model its pages read.
struct PitDPrintout : FormPrintout {
    explicit PitDPrintout(TDM &dm) : model(&dm) {}
    TPitD model;
};

} // namespace

void RegisterPitDPrintout() {
    printouts::Register(
        kPitD, [](TDM &dm, const PrintTarget &target) -> std::unique_ptr<FormPrintout> {
            auto printout = std::make_unique<PitDPrintout>(dm);
            // the attachment goes with the taxpayer's main return
            const bool loaded =
                printout->model.Load(target.podatId, MainReturnOf(dm, target.podatId));
            if (!LoadedWithRow(printout->model, loaded, kPitD, target.podatId))
                return nullptr;
            printout->formCode = kPitD;
            printout->title = "PIT/D";
            const TPitD &model = printout->model;
            printout->pages.push_back(std::make_unique<TPitD_1Prev>(model));
            printout->pages.push_back(std::make_unique<TPitD_2Prev>(model));
            printout->overprint = [&model](int page) { return PitDOverprint(model, page); };
            return printout;
        });
}
