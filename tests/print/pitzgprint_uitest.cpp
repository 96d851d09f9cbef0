#include "app/globals.h"
#include "tests/support/attachment_fixture.h"

namespace {

using PitZGPrint = AttachmentPrintTest;

TEST_F(PitZGPrint, SpousesAttachmentPrintsHerDataAndTheIncomeOfHerPart) {
    const int id = Taxpayer(1);
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET Glowny='PIT-36', PitZGMal=2 WHERE PodatId=?", {id}));
    Insert("PitZG", {{"PodatId", id},
                     {"Rodz", "M"},
                     {"NrZal", 2},
                     {"P7", "Niemcy"},
                     {"P8", "DE"},
                     {"P14", Zl(300)},
                     {"P31", Zl(99)}});
    Insert("Zagranica", {{"PodatId", id},
                         {"Rodz", "M"},
                         {"NrZal", 2},
                         {"Pole", 13},
                         {"Przychod", Zl(10000)},
                         {"Koszty", Zl(12000)}});
    const struct {
        QString text;
        QRectF box;
        const char *what;
    } values[] = {
        {"KOWALSKA", PaperBox(7.1, 55.5, 91.5, 8.6), "3 her surname"},
        {"NIEMCY", PaperBox(7.1, 79.0, 140, 8.8), "7 country, upper case"},
        {"DE", PaperBox(147.1, 79.0, 43.0, 8.8), "8 country code"},
        {"-2", PaperBox(114.1, 142.0, 38, 10.5), "13 a foreign loss"},
        {"300,00", PaperBox(152.1, 142.0, 38, 10.5), "14"},
        {"-2", PaperBox(114.1, 194.5, 38, 10.5), "28 total of column c"},
    };
    for (bool overprint : {false, true}) {
        const auto words = Render(kPitZG, id, 2, overprint, 1);
        for (const auto &v : values)
            EXPECT_NE(FindWordIn(words, v.text, 1, v.box), nullptr)
                << v.what << (overprint ? " overprint" : " full");
        EXPECT_EQ(FindWord(words, "KOWALSKI"), nullptr);
        // part C.2 belongs to PIT-36L: its stored tax is not printed
        EXPECT_EQ(FindWord(words, "99,00"), nullptr);
    }
    EXPECT_NE(FindWord(Render(kPitZG, id, 2, false, 1), "PIT/ZG", 1), nullptr);
}

} // namespace
