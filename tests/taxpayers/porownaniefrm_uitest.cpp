#include "taxpayers/porownaniefrm.h"
#include "tests/forms/forms_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

class PorownanieWindow : public FormsTest {
  protected:
    // He earns 100 000, she nothing: joint filing saves 6 794 zł.
    int CoupleFiling(int sposob) {
        const int id = Couple(sposob);
        InsertForm("Pit37", id, {{"P35", "101335.00"}, {"P36", "1335.00"}, {"P39", "20000.00"}},
                   {{"P8_1", 1}});
        return id;
    }
};

TEST_F(PorownanieWindow, ShowsBothWaysAndMarksTheCheaper) {
    const int id = CoupleFiling(1);
    TPorownanieFrm f(*dm, id);
    ASSERT_TRUE(f.Loaded());
    QTableWidget *t = f.Table();
    EXPECT_EQ(t->item(0, 0)->text(), QString::fromUtf8("19 306 zł"));
    EXPECT_EQ(t->item(0, 1)->text(), QString::fromUtf8("26 100 zł"));
    EXPECT_EQ(t->item(0, 3)->text(), QString::fromUtf8("26 100 zł"));
    EXPECT_EQ(t->item(2, 0)->text(), QString::fromUtf8("694 zł"));
    EXPECT_TRUE(t->item(0, 0)->font().bold());
    EXPECT_FALSE(t->item(0, 3)->font().bold());
    EXPECT_EQ(
        f.Verdict()->text(),
        QString::fromUtf8("Wspólne rozliczenie z małżonkiem jest korzystniejsze o 6 794 zł."));
    // filing jointly already: nothing to apply
    EXPECT_FALSE(f.ZastosujBtn()->isEnabled());
    EXPECT_EQ(Column("Podatnik", "Sposob", id).toInt(), 1);
}

TEST_F(PorownanieWindow, ZastosujSwitchesTheFilingMethodOnlyWhenConfirmed) {
    const int id = CoupleFiling(0);
    TPorownanieFrm f(*dm, id);
    ASSERT_TRUE(f.Loaded());
    EXPECT_EQ(Column("Podatnik", "Sposob", id).toInt(), 0); // opening writes nothing
    ASSERT_TRUE(f.ZastosujBtn()->isEnabled());
    messages.answers = {false};
    f.ZastosujClick();
    EXPECT_EQ(Column("Podatnik", "Sposob", id).toInt(), 0);
    messages.answers = {true};
    f.ZastosujClick();
    EXPECT_EQ(Column("Podatnik", "Sposob", id).toInt(), 1);
    EXPECT_FALSE(f.ZastosujBtn()->isEnabled());
    EXPECT_TRUE(f.Current()->text().contains(QString::fromUtf8("wspólnie")));
}

TEST_F(PorownanieWindow, NotACoupleSaysWhy) {
    const int id = Couple(0, {{"Glowny", "PIT-38"}});
    TPorownanieFrm f(*dm, id);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(messages.Texts().size(), 1);
}

} // namespace
