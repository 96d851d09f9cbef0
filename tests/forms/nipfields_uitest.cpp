// Every NIP box of the program is the one NIP box: in the taxpayer's window,
// the accounting office's data, the returns' identity, the partnerships of
// PIT/B and the identification forms a NIP typed with or without dashes is
// taken and shown in one grouping, and only an invalid one is marked.
#include "app/nipedit.h"
#include "forms/nip1/nip1frm.h"
#include "forms/nip3/nip3frm.h"
#include "forms/pit37/pit37frm.h"
#include "forms/pitb/pitbfrm.h"
#include "taxpayers/biurofrm.h"
#include "taxpayers/podatnikfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <functional>
#include <memory>

namespace {

// A window and its NIP boxes, named for the messages.
struct NipWindow {
    const char *name;
    std::function<std::unique_ptr<QDialog>(TDM &, int)> open;
    std::function<std::vector<std::pair<QString, QWidget *>>(QDialog &)> boxes;
};

template <class Frm> std::vector<std::pair<QString, QWidget *>> Positions(QDialog &d, auto... n) {
    auto &f = static_cast<Frm &>(d);
    return {{QString::number(n), f.Control(n)}...};
}

const NipWindow kWindows[] = {
    {"Dane podatnika", [](TDM &dm, int id) { return std::make_unique<TPodatnikFrm>(dm, id); },
     [](QDialog &d) -> std::vector<std::pair<QString, QWidget *>> {
         auto &f = static_cast<TPodatnikFrm &>(d);
         return {{"NIP", f.Taxpayer.NIP}, {"MNIP", f.Spouse.NIP}};
     }},
    {"Dane biura rachunkowego", [](TDM &dm, int) { return std::make_unique<TBiuroFrm>(dm); },
     [](QDialog &d) -> std::vector<std::pair<QString, QWidget *>> {
         auto &f = static_cast<TBiuroFrm &>(d);
         return {{"NIP", f.EdNIP}, {"Rep NIP", f.EdRepNIP}};
     }},
    {"PIT-37", [](TDM &dm, int id) { return std::make_unique<TPit37Frm>(dm, id); },
     [](QDialog &d) { return Positions<TPit37Frm>(d, 1, 2); }},
    {"PIT/B", [](TDM &dm, int id) { return std::make_unique<TPitBFrm>(dm, id, 0, 1); },
     [](QDialog &d) { return Positions<TPitBFrm>(d, 1, 22, 33, 44); }},
    {"NIP-1", [](TDM &dm, int id) { return std::make_unique<TNip1Frm>(dm, id, 0); },
     [](QDialog &d) { return Positions<TNip1Frm>(d, 1, 80, 127); }},
    {"NIP-3", [](TDM &dm, int id) { return std::make_unique<TNip3Frm>(dm, id, 1); },
     [](QDialog &d) { return Positions<TNip3Frm>(d, 1, 63, 67); }},
};

const struct {
    const char *typed;
    const char *shown;
    bool valid;
} kTyped[] = {
    {"5272301190", "527-230-11-90", true},
    {"527-230-11-90", "527-230-11-90", true},
    {"526-10-43-703", "526-104-37-03", true},
    {"526 104 37 03", "526-104-37-03", true},
    {"527-230-11-91", "527-230-11-91", false},
    {"527230119", "527-230-11-9", false},
    {"", "", true},
};

class NipFields : public FormsTest {};

TEST_F(NipFields, EveryNipBoxTakesAValidNipWithOrWithoutDashesAndMarksOnlyAnInvalidOne) {
    const int id =
        Couple(1, {{"Glowny", "PIT-36"}, {"PitBPod", 1}, {"Nip1Pod", 1}, {"Nip3Mal", 1}});
    for (const NipWindow &w : kWindows) {
        const std::unique_ptr<QDialog> window = w.open(*dm, id);
        ShowActiveWindow(window.get());
        for (const auto &[name, box] : w.boxes(*window)) {
            ASSERT_NE(qobject_cast<TNipEdit *>(box), nullptr)
                << w.name << " " << name.toStdString();
            auto *nip = static_cast<TNipEdit *>(box);
            for (const auto &c : kTyped) {
                SCOPED_TRACE(std::string(w.name) + " " + name.toStdString() + ": " + c.typed);
                TabInto(nip);
                nip->selectAll();
                QTest::keyClick(nip, Qt::Key_Delete);
                QTest::keyClicks(nip, c.typed);
                QTest::keyClick(nip, Qt::Key_Tab);
                EXPECT_EQ(nip->text(), c.shown);
                EXPECT_EQ(nip->toolTip(), c.valid ? "" : U("Nieprawidłowy NIP"));
            }
        }
    }
}

} // namespace
