// The position tables against the store's schema and the forms' layout.
#include "app/schema.h"
#include "forms/pit37/pit37.h"
#include "forms/pitd/pitd.h"
#include "forms/pito/pito.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::set<QString> StoredColumns(const FormDef &def) {
    std::set<QString> out;
    for (int row : def.StoredRows())
        out.insert(def.Column(row));
    return out;
}

TEST(PositionTables, StoreEveryColumnOfTheirTableAndNothingElse) {
    // columns the models leave alone
    const std::set<QString> unused = {"PodatId", "NrZal", "Glowny", "Indyw"};
    for (const FormDef *def : {&Pit37Def(), &PitODef(), &PitDDef()}) {
        SCOPED_TRACE(def->Table().toStdString());
        const schema::Table *table = schema::Find(def->Table());
        ASSERT_NE(table, nullptr);
        std::set<QString> schemaColumns;
        for (const schema::Column &c : table->columns)
            if (!unused.count(c.name))
                schemaColumns.insert(c.name);
        EXPECT_EQ(StoredColumns(*def), schemaColumns);
    }
}

TEST(PositionTables, Pit37SpousePositionsPagesAndAmounts) {
    const FormDef &def = Pit37Def();
    std::set<int> spouseAmounts;
    for (int n : def.Amounts())
        if (def.Find(n)->Has(kSpouse))
            spouseAmounts.insert(n);
    std::set<int> expected = {90, 92, 94, 105, 107};
    for (int n = 62; n <= 88; ++n)
        expected.insert(n);
    EXPECT_EQ(spouseAmounts, expected);
    EXPECT_EQ(def.Amounts().size(), 115u - 35u + 1u + 1u);
    EXPECT_EQ(def.FirstAmount(), 35);
    EXPECT_EQ(def.LastAmount(), 126);
    EXPECT_EQ(def.Page(12), 1);
    EXPECT_EQ(def.Page(103), 2);
    EXPECT_EQ(def.Page(104), 3);
    EXPECT_EQ(def.IdentityPosition(kRoleMalzonek, IdField::KodPoczt), 33);
    EXPECT_EQ(def.IdentityPosition(kRolePodatnik, IdField::Urzad), 7);
    EXPECT_EQ(def.Column(def.BoxRow(121, 3)), "P121_3");
    EXPECT_EQ(def.Column(def.Find(126) - def.Positions().data()), "KwotaOPP");
    std::set<int> whole;
    for (int n : def.Amounts())
        if (def.Find(n)->Has(kWhole))
            whole.insert(n);
    EXPECT_EQ(whole, (std::set<int>{39, 42, 47, 52, 57, 61, 66, 69, 74, 79, 84, 88, 100, 112, 113,
                                    114, 115}));
}

TEST(PositionTables, AttachmentsIdentityAndRanges) {
    EXPECT_EQ(PitODef().IdentityPosition(kRoleMalzonek, IdField::Pesel), 12);
    EXPECT_EQ(PitODef().IdentityPosition(kRolePodatnik, IdField::Wojew), 0);
    EXPECT_EQ(PitODef().FirstAmount(), 13);
    EXPECT_EQ(PitODef().LastAmount(), 63);
    EXPECT_EQ(PitDDef().IdentityPosition(kRoleMalzonek, IdField::Poczta), 29);
    EXPECT_EQ(PitDDef().IdentityPosition(kRolePodatnik, IdField::Urzad), 0);
    EXPECT_EQ(PitDDef().Amounts().size(), 25u);
    EXPECT_EQ(PitDDef().Page(36), 1);
    EXPECT_EQ(PitDDef().Page(37), 2);
}

} // namespace
