// Masked boxes (PESEL, dates, accounts, the register's NIP search): a click
// into the empty part of the box, or Tab into it, puts the cursor at the
// first empty place, so that the digits typed next are taken, not dropped.
#include "app/datebox.h"
#include "app/fieldentry.h"
#include "app/mainform.h"
#include "forms/pit37/pit37frm.h"
#include "taxpayers/podatnikfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <functional>
#include <memory>

namespace {

// A masked box of a window, already holding `before` when it is clicked.
struct MaskedCase {
    const char *name;
    std::function<QLineEdit *(QWidget &)> box;
    const char *before, *typed, *shown;
};

QLineEdit *Named(QWidget &w, const char *name) {
    return w.findChild<QLineEdit *>(name);
}

const MaskedCase kTaxpayer[] = {
    {"PESEL", [](QWidget &w) { return Named(w, "EdPesel"); }, "", "44051401359", "44051401359"},
    {"PESEL half typed", [](QWidget &w) { return Named(w, "EdPesel"); }, "440514", "01359",
     "44051401359"},
    {"spouse's PESEL", [](QWidget &w) { return Named(w, "EdMPesel"); }, "", "82031505824",
     "82031505824"},
    {"birth date", [](QWidget &w) { return Named(w, "EdDataUr"); }, "", "14051944", "14-05-1944"},
    {"birth date half typed", [](QWidget &w) { return Named(w, "EdDataUr"); }, "1405", "1944",
     "14-05-1944"},
    {"account", [](QWidget &w) { return Named(w, "EdKonto"); }, "4510", "1010100000000000001234",
     "45 1010 1010 0000 0000 0000 1234"},
};

const MaskedCase kPit37[] = {
    {"11. birth date",
     [](QWidget &w) { return qobject_cast<QLineEdit *>(static_cast<TPit37Frm &>(w).Control(11)); },
     "", "14051944", "14-05-1944"},
    {"12. PESEL",
     [](QWidget &w) { return qobject_cast<QLineEdit *>(static_cast<TPit37Frm &>(w).Control(12)); },
     "4405", "1401359", "44051401359"},
};

const MaskedCase kRegister[] = {
    {"NIP search", [](QWidget &w) { return Named(w, "EdNIP"); }, "", "526", "526-___-__-__"},
};

class MaskedFields : public FormsTest {
  protected:
    // Empties the box, types what it already holds and leaves it; then comes
    // back into it as `enter` does and types on.
    void Check(QWidget &window, const MaskedCase &c,
               const std::function<void(QLineEdit *)> &enter) {
        SCOPED_TRACE(c.name);
        QLineEdit *box = c.box(window);
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->inputMask().isEmpty());
        TabInto(box);
        box->clear();
        QTest::keyClicks(box, c.before);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_FALSE(box->hasFocus());
        enter(box);
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->displayText(), c.shown);
    }
    static void ClickIntoTheEmptyPart(QLineEdit *box) {
        BringForward(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    }
    void CheckAll(QWidget &window, const auto &cases) {
        for (const MaskedCase &c : cases) {
            Check(window, c, ClickIntoTheEmptyPart);
            Check(window, c, [](QLineEdit *box) { TabInto(box); });
        }
    }
};

TEST_F(MaskedFields, AClickOrTabPutsTheCursorAtTheFirstEmptyPlace) {
    const int id = Couple(1);
    TPodatnikFrm taxpayer(*dm, 0);
    ShowActiveWindow(&taxpayer);
    CheckAll(taxpayer, kTaxpayer);
    TPit37Frm pit37(*dm, id);
    ShowActiveWindow(&pit37);
    CheckAll(pit37, kPit37);
    TMainForm main(*dm);
    ShowActiveWindow(&main);
    CheckAll(main, kRegister);
}

// A click among the digits typed puts the cursor there, to correct one.
TEST_F(MaskedFields, AClickAmongTheTypedDigitsStaysThere) {
    TPodatnikFrm taxpayer(*dm, 0);
    ShowActiveWindow(&taxpayer);
    QLineEdit *pesel = taxpayer.Taxpayer.Pesel;
    TabInto(pesel);
    QTest::keyClicks(pesel, "44051401358");
    QTest::keyClick(pesel, Qt::Key_Tab);
    QTest::mouseClick(pesel, Qt::LeftButton, {}, QPoint(2, pesel->height() / 2));
    EXPECT_EQ(pesel->cursorPosition(), 0);
    QTest::keyClicks(pesel, "3");
    EXPECT_EQ(pesel->text(), "34051401358");
}

TEST(FirstEmptyPlace, OfMasksAndTheirText) {
    const struct {
        const char *mask, *typed;
        int place;
    } cases[] = {
        {"99999999999;_", "", 0},    {"99999999999;_", "4405", 4},
        {"99-99-9999;_", "1405", 6}, {"99-99-9999;_", "14051944", -1},
        {"999-999-99-99", "52", 2},  {"\\A99;_", "7", 2},
        {">AA-99;_", "ab", 3},       {"", "123", -1},
    };
    for (const auto &c : cases) {
        QLineEdit box;
        box.setInputMask(c.mask);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(FirstEmptyPlace(box), c.place) << c.mask << " " << c.typed;
    }
}

} // namespace
