// The NIP fields of the accounting office's data take a valid number however
// it is grouped, typed and left with Tab, and mark only invalid ones.
#include "app/fields.h"
#include "taxpayers/biurofrm.h"
#include "tests/support/store_fixture.h"
#include "tests/support/ui_driver.h"

#include <QLineEdit>

namespace {

class BiuroNip : public StoreTest {};

TEST_F(BiuroNip, AValidNipIsAcceptedWithOrWithoutDashesAndOnlyAnInvalidOneMarked) {
    const struct {
        const char *typed;
        bool valid;
    } cases[] = {
        {"527-230-11-90", true},
        {"526-104-37-03", true},
        {"5272301190", true},
        {"5261043703", true},
        {"527-23-01-190", true},
        {"526 104 37 03", true},
        {"", true},
        {"527-230-11-91", false},
        {"527230119", false},
        {"027-230-11-90", false},
        {"527-230-11-9a", false},
    };
    TBiuroFrm form(*dm);
    ShowActiveWindow(&form);
    for (QLineEdit *box : {form.EdNIP, form.EdRepNIP}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (box == form.EdNIP ? " (office)" : " (agent)"));
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            TypeAndTab(box, c.typed);
            EXPECT_EQ(HasMarker(box), !c.valid);
        }
    }
}

} // namespace
