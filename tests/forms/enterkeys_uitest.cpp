// Enter in a field of an editor never saves and closes it: a field with a
// default takes the default, any other field stays as it is, the window
// stays open and nothing is written until "&Zapisz".
#include "app/formactions.h"
#include "app/mainform.h"
#include "app/windows.h"
#include "forms/common/editors.h"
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
#include "forms/pito/odlrehabfrm.h"
#include "forms/pito/pitofrm.h"
#include "forms/pitz/pitzfrm.h"
#include "forms/pitzg/pitzgfrm.h"
#include "taxpayers/podatnikfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <functional>
#include <memory>

namespace {

// An editor of the couple `id`, and the table its "&Zapisz" writes.
struct Editor {
    const char *name;
    std::function<std::unique_ptr<QDialog>(TDM &, int)> open;
    const char *table;
};

template <class Frm, class... Args> auto Make(Args... args) {
    return [=](TDM &dm, int id) -> std::unique_ptr<QDialog> {
        return std::make_unique<Frm>(dm, id, args...);
    };
}

const Editor kEditors[] = {
    {"PIT-36", Make<TPit36Frm>(), "Pit36"},
    {"PIT-36L", Make<TPit36LFrm>(), "Pit36L"},
    {"PIT-37", Make<TPit37Frm>(), "Pit37"},
    {"PIT-38", Make<TPit38Frm>(), "Pit38"},
    {"PIT/O", Make<TPitOFrm>(1), "PitO"},
    {"PIT/D", Make<TPitDFrm>(36), "PitD"},
    {"PIT/B", Make<TPitBFrm>(0, 1), "PitB"},
    {"PIT/B spouse", Make<TPitBFrm>(1, 1), "PitB"},
    {"PIT/Z", Make<TPitZFrm>(0), "PitZ"},
    {"PIT/ZG", Make<TPitZGFrm>(1, 1), "PitZG"},
    {"PIT/M", Make<TPitMFrm>(0), "PitM"},
    {"PIT-2K", Make<TPit2KFrm>(), "Pit2K"},
    {"NIP-1", Make<TNip1Frm>(0), "NIP1"},
    {"NIP-3 spouse", Make<TNip3Frm>(1), "NIP3"},
    {"rehabilitation", Make<TOdlRehabFrm>(QString("P")), "OdlRehab"},
    {"taxpayer", Make<TPodatnikFrm>(), nullptr},
};

class EnterKeys : public FormsTest {
  protected:
    int CoupleWithEveryForm() {
        return Couple(1, {{"Glowny", "PIT-36"},
                          {"PitBPod", 1},
                          {"PitBMal", 1},
                          {"PitDPod", 1},
                          {"Pit2K", 1},
                          {"PitMPod", 1},
                          {"PitO", 1},
                          {"PitZPod", 1},
                          {"PitZGMal", 1},
                          {"Nip1Pod", 1},
                          {"Nip3Mal", 1}});
    }
};

TEST_F(EnterKeys, EnterInAnyFieldOfAnyEditorNeverClosesIt) {
    const int id = CoupleWithEveryForm();
    const QString before = Column("Podatnik", "Nazwisko || Imie || MNazwisko", id).toString();
    for (const Editor &e : kEditors) {
        const std::unique_ptr<QDialog> window = e.open(*dm, id);
        ShowActiveWindow(window.get());
        int pressed = 0;
        for (QWidget *field : FieldsInTabOrder(window.get())) {
            TabInto(field);
            if (!field->isVisible() || !field->isEnabled())
                continue;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ++pressed;
            ASSERT_TRUE(window->isVisible()) << e.name << ": " << field->objectName().toStdString()
                                             << " " << field->metaObject()->className();
        }
        EXPECT_GT(pressed, 5) << e.name;
        EXPECT_EQ(window->result(), 0) << e.name;
        if (e.table) {
            EXPECT_EQ(Count(e.table, "PodatId=?", {id}), 0) << e.name;
        }
    }
    EXPECT_EQ(Column("Podatnik", "Nazwisko || Imie || MNazwisko", id).toString(), before);
}

// The trial's case: Enter in "53. Kraj siedziby banku" of NIP-1 opened from
// the register. The form stays open with what was typed, so the keys that
// follow are still the form's, not the register's; Escape then asks.
TEST_F(EnterKeys, EnterInTheBanksCountryOfNip1OpenedFromTheRegisterKeepsTheFormOpen) {
    const int id = CoupleWithEveryForm();
    AddTaxpayer({{"Nazwisko", "Nowak"}});
    RegisterRegisterWindows(*dm);
    RegisterFormEditors(*dm);
    TMainForm main(*dm);
    ShowActiveWindow(&main);
    ASSERT_EQ(main.CurrentId(), id);
    bool stayed = false;
    OnNextDialog([&](QDialog *d) {
        ShowActiveWindow(d);
        auto &nip1 = static_cast<TNip1Frm &>(*d);
        ASSERT_TRUE(nip1.JumpTo(53));
        QTest::keyClicks(QApplication::focusWidget(), "Niemcy");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        stayed = d->isVisible();
        EXPECT_EQ(qobject_cast<QLineEdit *>(nip1.Control(53))->text(), "Niemcy");
        messages.answers = {true};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    main.Row(1 + kRowNip1).edit->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(messages.Texts(),
              QStringList{U("Formularz został zmieniony.\nZamknąć go bez zapisania zmian?")});
    EXPECT_EQ(Count("NIP1", "PodatId=?", {id}), 0);
}

} // namespace
