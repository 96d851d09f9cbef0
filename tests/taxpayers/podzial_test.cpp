#include "taxpayers/podzial.h"
#include "tests/support/store_fixture.h"

namespace {

using Podzial = StoreTest;

TEST_F(Podzial, UniqueMatchesFillTheHigherLevels) {
    const QVariantMap mokotow{{"Wojew", "Mazowieckie"}, {"Powiat", "Warszawa"},
                              {"Gmina", "Warszawa"},    {"Miasto", "Warszawa"},
                              {"KodPoczt", "02-512"},   {"Poczta", "Warszawa"}};
    AddTaxpayer(mokotow);
    AddTaxpayer(mokotow); // the same combination twice is still one
    TPodzial p(*dm);
    EXPECT_TRUE(p.ByKodPoczt(" 02-512 "));
    EXPECT_EQ(p.KodPoczt, " 02-512 ");
    EXPECT_EQ(p.Wojew, "Mazowieckie");
    EXPECT_EQ(p.Poczta, "Warszawa");
    EXPECT_EQ(p.Kraj, "Polska");

    TPodzial byTown(*dm);
    EXPECT_TRUE(byTown.ByMiasto("Warszawa"));
    EXPECT_EQ(byTown.Gmina, "Warszawa");
    EXPECT_EQ(byTown.Poczta, "");              // a town does not fill the post office
    EXPECT_FALSE(byTown.ByMiasto("warszawa")); // letter case counts
}

TEST_F(Podzial, AmbiguousOrUnknownFillsNothing) {
    AddTaxpayer({{"Wojew", QString::fromUtf8("Małopolskie")},
                 {"Powiat", "krakowski"},
                 {"Gmina", "Zielonki"},
                 {"Miasto", "Bibice"}});
    AddTaxpayer({{"Wojew", QString::fromUtf8("Małopolskie")},
                 {"Powiat", "krakowski"},
                 {"Gmina", "Michałowice"},
                 {"Miasto", "Bibice"}});
    TPodzial p(*dm);
    EXPECT_FALSE(p.ByMiasto("Bibice"));
    EXPECT_EQ(p.Miasto, "Bibice");
    EXPECT_EQ(p.Gmina, "");
    EXPECT_EQ(p.Wojew, "");
    EXPECT_TRUE(p.ByPowiat("krakowski")); // both share one voivodeship
    EXPECT_EQ(p.Wojew, QString::fromUtf8("Małopolskie"));
    EXPECT_FALSE(p.ByGmina("Nieznana"));
}

TEST_F(Podzial, AnAddressWithNothingToGiveIsNoRival) {
    // the taxpayer being completed is registered with the postal code alone
    AddTaxpayer({{"KodPoczt", "43-300"}});
    AddTaxpayer({{"Wojew", QString::fromUtf8("Śląskie")},
                 {"Powiat", "tyski"},
                 {"Gmina", "Tychy"},
                 {"Miasto", "Tychy"},
                 {"KodPoczt", "43-300"},
                 {"Poczta", "Tychy"}});
    TPodzial p(*dm);
    EXPECT_TRUE(p.ByKodPoczt("43-300"));
    EXPECT_EQ(p.Miasto, "Tychy");
    AddTaxpayer(
        {{"Wojew", QString::fromUtf8("Śląskie")}, {"Miasto", "Bielsko"}, {"KodPoczt", "43-300"}});
    EXPECT_FALSE(TPodzial(*dm).ByKodPoczt("43-300"));
}

TEST_F(Podzial, MisspelledVoivodeshipKeepsTheCountry) {
    AddTaxpayer({{"Wojew", "Mazowsze"}, {"Powiat", "otwocki"}});
    TPodzial p(*dm);
    p.Kraj = "Niemcy";
    EXPECT_TRUE(p.ByPowiat("otwocki"));
    EXPECT_EQ(p.Wojew, "Mazowsze");
    EXPECT_EQ(p.Kraj, "Niemcy");
}

} // namespace
