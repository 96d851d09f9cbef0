#include "forms/pit37/pit37.h"
#include "print/common/printout.h"
#include "print/pit37/pit37pages.h"

namespace {

// A printout that owns the model its pages read.
struct Pit37Printout : FormPrintout {
    explicit Pit37Printout(TDM &dm) : model(&dm) {}
    TPit37 model;
};

} // namespace

void RegisterPit37Printout() {
    printouts::Register(
        kPit37, [](TDM &dm, const PrintTarget &target) -> std::unique_ptr<FormPrintout> {
            auto printout = std::make_unique<Pit37Printout>(dm);
            const bool loaded = printout->model.Load(target.podatId);
            if (!LoadedWithRow(printout->model, loaded, kPit37, target.podatId))
                return nullptr;
            printout->formCode = kPit37;
            printout->title = "PIT-37";
            const TPit37 &model = printout->model;
            printout->pages.push_back(std::make_unique<TPit37_1Prev>(model));
            printout->pages.push_back(std::make_unique<TPit37_2Prev>(model));
            printout->pages.push_back(std::make_unique<TPit37_3Prev>(model));
            printout->overprint = [&model](int page) { return Pit37Overprint(model, page); };
            return printout;
        });
}
