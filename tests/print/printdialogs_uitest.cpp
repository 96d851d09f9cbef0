#include "app/globals.h"
#include "print/common/drukfrm.h"
#include "print/common/korektafrm.h"
#include "tests/support/store_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using PrintDialogs = StoreTest;

TEST_F(PrintDialogs, OverprintDialogOffersTheFormsPages) {
    TDrukFrm f(*dm);
    f.Prepare(kPit37);
    EXPECT_EQ(f.windowTitle(), "Nadruk - PIT-37");
    EXPECT_FALSE(f.Strona[2]->isHidden());
    EXPECT_TRUE(f.Strona[3]->isHidden());
    EXPECT_FALSE(f.ZaznaczWszystkie->isHidden());
    EXPECT_FALSE(f.Drukuj->isEnabled()); // no page chosen: nothing to print
    f.Strona[1]->click();
    EXPECT_TRUE(f.Drukuj->isEnabled());
    f.Strona[1]->click();
    EXPECT_FALSE(f.Drukuj->isEnabled());
    f.ZaznaczWszystkie->click();
    EXPECT_TRUE(f.Drukuj->isEnabled());
    EXPECT_EQ(f.Pages(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(f.Sortuj->isEnabled());
    f.Sortuj->setChecked(true);
    EXPECT_FALSE(f.Collate()); // one copy never collates
    f.LiczbaKopii->setValue(2);
    EXPECT_TRUE(f.Sortuj->isEnabled());
    EXPECT_TRUE(f.Collate());

    f.Prepare(kPitM);
    EXPECT_TRUE(f.Strona[0]->isChecked());
    EXPECT_FALSE(f.Strona[0]->isEnabled());
    EXPECT_TRUE(f.Strona[1]->isHidden());
    EXPECT_TRUE(f.ZaznaczWszystkie->isHidden());
    EXPECT_EQ(f.Pages(), std::vector<int>{1});
    EXPECT_TRUE(f.Drukuj->isEnabled());
    f.Prepare(kPrzelew);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Nadruk - Przelew/Wpłata"));
}

TEST_F(PrintDialogs, MarginsAreWrittenOnlyWhenTheyChange) {
    ASSERT_TRUE(dm->Exec("CREATE TABLE WriteLog (n INTEGER)"));
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER log_update AFTER UPDATE ON Margin BEGIN INSERT INTO "
                         "WriteLog VALUES (1); END"));
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER log_insert AFTER INSERT ON Margin BEGIN INSERT INTO "
                         "WriteLog VALUES (1); END"));
    {
        TMarginesyFrm f(*dm, kPit38);
        EXPECT_FALSE(f.Lewy[1]->isHidden());
        EXPECT_TRUE(f.Lewy[2]->isHidden());
        f.Lewy[0]->setValue(3);
        f.Gorny[1]->setValue(-2);
        f.PostBtnClick();
    }
    EXPECT_EQ(Count("WriteLog"), 2); // two new rows
    EXPECT_EQ(dm->MarginLeft(kPit38, 1), 3);
    EXPECT_EQ(dm->MarginTop(kPit38, 2), -2);
    TMarginesyFrm again(*dm, kPit38);
    EXPECT_EQ(again.Lewy[0]->value(), 3);
    again.PostBtnClick();
    EXPECT_EQ(Count("WriteLog"), 2); // nothing changed, nothing written
    again.Gorny[0]->setValue(1);
    again.PostBtnClick();
    EXPECT_EQ(Count("WriteLog"), 3);
}

TEST_F(PrintDialogs, CorrectionsAreEditedAndFound) {
    // a form whose corrections the user adds one by one
    ASSERT_TRUE(dm->Exec("DELETE FROM Korekta WHERE Pit='PIT/M'"));
    const int rows = Count("Korekta");
    for (int pole : {7, 9, 14})
        Insert("Korekta", {{"Pit", "PIT/M"},
                           {"Pole", pole},
                           {"Opis", QString::number(pole)},
                           {"Hint", "opis"},
                           {"KorX", 0},
                           {"KorY", 0}});
    {
        TKorektaFrm f(*dm);
        ASSERT_EQ(f.Grid()->rowCount(), rows + 3);
        f.EdPit->setCurrentText("PIT/M");
        f.EdPole->setValue(14);
        f.IdzDoClick();
        const int row = f.Grid()->currentRow();
        EXPECT_EQ(f.Grid()->item(row, 0)->text(), "PIT/M");
        EXPECT_EQ(f.Grid()->item(row, 1)->text(), "Pole 14");
        f.Grid()->item(row, 3)->setData(Qt::EditRole, -2);
        f.accept(); // a pending edit is posted on closing
    }
    EXPECT_EQ(dm->FieldShiftX(kPitM, 14), -2);
    EXPECT_EQ(dm->FieldShiftX(kPitM, 9), 0);
    TKorektaFrm f(*dm);
    f.Grid()->item(0, 4)->setData(Qt::EditRole, 5);
    f.Cancel();
    EXPECT_EQ(f.Grid()->item(0, 4)->data(Qt::EditRole).toInt(), 0);
    EXPECT_EQ(Count("Korekta"), rows + 3);
}

} // namespace
