#include "forms/common/editors.h"

#include "app/commands.h"
#include "app/globals.h"
#include "forms/nip1/nip1frm.h"
#include "forms/nip3/nip3frm.h"
#include "forms/pit2k/pit2kfrm.h"
#include "forms/pit36/pit36frm.h"
#include "forms/pit36l/pit36lfrm.h"
#include "forms/pit37/pit37frm.h"
#include "forms/pit38/pit38frm.h"
#include "forms/pitb/pitbfrm.h"
#include "forms/pitd/pitdfrm.h"
#include "forms/pitm/pitmfrm.h"
#include "forms/pito/pitofrm.h"
#include "forms/pitz/pitzfrm.h"
#include "forms/pitzg/pitzgfrm.h"

#include <memory>

namespace {

// PIT/D is attached to PIT-37 (37), PIT-36 (36), or taken for a PIT-28 (28).
int MainReturn(const QString &glowny) {
    const QString symbol = glowny.trimmed().toUpper();
    return symbol == "PIT-37" ? 37 : symbol == "PIT-36" ? 36 : 28;
}

// A form's editor for the command's taxpayer, made by `make` from the
// context, shown modally once it has loaded.
template <class Make> void Editor(int formCode, Make make) {
    commands::RegisterEditor(formCode, [make](const CommandContext &c) {
        if (!c.podatId)
            return;
        const auto f = make(c);
        if (f->Loaded())
            f->exec();
    });
}

} // namespace

void RegisterFormEditors(TDM &dm) {
    TDM *d = &dm;
    using C = const CommandContext &;
    Editor(kPit36, [d](C c) { return std::make_unique<TPit36Frm>(*d, c.podatId, c.parent); });
    Editor(kPit37, [d](C c) { return std::make_unique<TPit37Frm>(*d, c.podatId, c.parent); });
    Editor(kPit36L, [d](C c) { return std::make_unique<TPit36LFrm>(*d, c.podatId, c.parent); });
    Editor(kPit38, [d](C c) { return std::make_unique<TPit38Frm>(*d, c.podatId, c.parent); });
    Editor(kPitO,
           [d](C c) { return std::make_unique<TPitOFrm>(*d, c.podatId, c.nrZal, c.parent); });
    Editor(kPitD, [d](C c) {
        return std::make_unique<TPitDFrm>(*d, c.podatId, MainReturn(c.glowny), c.parent);
    });
    Editor(kPitB, [d](C c) {
        return std::make_unique<TPitBFrm>(*d, c.podatId, c.role, c.nrZal, c.parent);
    });
    Editor(kPitZG, [d](C c) {
        return std::make_unique<TPitZGFrm>(*d, c.podatId, c.role, c.nrZal, c.parent);
    });
    Editor(kPitM, [d](C c) { return std::make_unique<TPitMFrm>(*d, c.podatId, c.role, c.parent); });
    Editor(kPit2K, [d](C c) { return std::make_unique<TPit2KFrm>(*d, c.podatId, c.parent); });
    Editor(kPitZ, [d](C c) { return std::make_unique<TPitZFrm>(*d, c.podatId, c.role, c.parent); });
    Editor(kNip1, [d](C c) { return std::make_unique<TNip1Frm>(*d, c.podatId, c.role, c.parent); });
    Editor(kNip3, [d](C c) { return std::make_unique<TNip3Frm>(*d, c.podatId, c.role, c.parent); });
}
