// Every window opens with the focus in its first input, so that what is typed
// at once lands there.
#include "app/domyslnefrm.h"
#include "forms/nip1/nip1frm.h"
#include "forms/pit2k/pit2kfrm.h"
#include "forms/pit36/pit36frm.h"
#include "forms/pit37/pit37frm.h"
#include "forms/pito/odlrehabfrm.h"
#include "taxpayers/biurofrm.h"
#include "taxpayers/podatnikfrm.h"
#include "taxpayers/urzedyfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QSpinBox>
#include <functional>
#include <memory>

namespace {

struct Opening {
    const char *name;
    std::function<std::unique_ptr<QDialog>(TDM &, int)> open;
    std::function<QWidget *(QDialog &)> first;
};

template <class Frm> QWidget *Position(QDialog &d, int n) {
    return static_cast<Frm &>(d).Control(n);
}

const Opening kWindows[] = {
    {"new taxpayer", [](TDM &dm, int) { return std::make_unique<TPodatnikFrm>(dm, 0); },
     [](QDialog &d) -> QWidget * { return static_cast<TPodatnikFrm &>(d).Taxpayer.NIP; }},
    {"taxpayer", [](TDM &dm, int id) { return std::make_unique<TPodatnikFrm>(dm, id); },
     [](QDialog &d) -> QWidget * { return static_cast<TPodatnikFrm &>(d).Taxpayer.NIP; }},
    {"office data", [](TDM &dm, int) { return std::make_unique<TBiuroFrm>(dm); },
     [](QDialog &d) -> QWidget * { return static_cast<TBiuroFrm &>(d).EdNIP; }},
    {"tax office", [](TDM &dm, int) { return std::make_unique<TUrzedyFrm>(dm, 0); },
     [](QDialog &d) -> QWidget * { return d.findChild<QLineEdit *>("EdNazwa"); }},
    {"defaults", [](TDM &dm, int) { return std::make_unique<TDomyslneFrm>(dm); },
     [](QDialog &d) -> QWidget * { return static_cast<TDomyslneFrm &>(d).EdWojew; }},
    {"PIT-37", [](TDM &dm, int id) { return std::make_unique<TPit37Frm>(dm, id); },
     [](QDialog &d) { return Position<TPit37Frm>(d, 1); }},
    {"PIT-36", [](TDM &dm, int id) { return std::make_unique<TPit36Frm>(dm, id); },
     [](QDialog &d) { return Position<TPit36Frm>(d, 1); }},
    {"NIP-1", [](TDM &dm, int id) { return std::make_unique<TNip1Frm>(dm, id, 0); },
     [](QDialog &d) { return Position<TNip1Frm>(d, 1); }},
    {"PIT-2K", [](TDM &dm, int id) { return std::make_unique<TPit2KFrm>(dm, id); },
     [](QDialog &d) -> QWidget * { return static_cast<TPit2KFrm &>(d).RokKred; }},
    {"rehabilitation", [](TDM &dm, int id) { return std::make_unique<TOdlRehabFrm>(dm, id, "P"); },
     [](QDialog &d) -> QWidget * { return static_cast<TOdlRehabFrm &>(d).Expense(1); }},
};

class FirstInput : public FormsTest {};

TEST_F(FirstInput, EveryWindowOpensWithTheFocusInItsFirstInput) {
    const int id = Couple(1, {{"Glowny", "PIT-36"}, {"Nip1Pod", 1}, {"Pit2K", 1}});
    for (const Opening &w : kWindows) {
        SCOPED_TRACE(w.name);
        const std::unique_ptr<QDialog> window = w.open(*dm, id);
        ShowActiveWindow(window.get());
        QWidget *first = w.first(*window);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), first->focusProxy() ? first->focusProxy() : first)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "none");
    }
}

} // namespace
