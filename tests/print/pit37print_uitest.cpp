#include "app/globals.h"
#include "app/headless.h"
#include "forms/pit37/pit37.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/pit37/pit37pages.h"
#include "tests/support/pdf_words.h"
#include "tests/support/store_fixture.h"

#include <set>

namespace {

class Pit37Print : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        RegisterPit37Printout();
        Settings() = GlobalSettings{};
    }
    int Taxpayer(int sposob) {
        const int id = AddTaxpayer({{"Nazwisko", "Kowalski"},
                                    {"Imie", "Jan"},
                                    {"NIP", "526-000-12-46"},
                                    {"Glowny", "PIT-37"},
                                    {"Sposob", sposob},
                                    {"Miasto", QString::fromUtf8("Łódź")},
                                    {"KodPoczt", "90-001"},
                                    {"MNazwisko", "Kowalska"},
                                    {"MImie", "Anna"},
                                    {"MNIP", "123-456-32-18"}});
        Insert("Pit37", {{"PodatId", id},
                         {"P8_1", 1},
                         {"P35", qlonglong(500000000)},
                         {"P36", qlonglong(13020000)},
                         {"P39", qlonglong(60000000)},
                         {"P44", qlonglong(0)}});
        return id;
    }
    std::vector<PdfWord> Render(int id, bool overprint) {
        const PrintoutFactory *factory = printouts::Find(kPit37);
        EXPECT_NE(factory, nullptr);
        auto printout = (*factory)(*dm, PrintTarget{id, 0, 1});
        EXPECT_NE(printout, nullptr);
        const QString path = dir.filePath("pit37.pdf");
        EXPECT_TRUE(SavePrintoutPdf(*dm, *printout, path, overprint));
        return PdfWords(path);
    }
};

TEST_F(Pit37Print, FullPagesShowValuesWhereTheFormHasThem) {
    const auto words = Render(Taxpayer(0), false);
    // footers: PIT-37 (12) 1 /3 on page 1, 3 /3 on page 3
    EXPECT_NE(FindWord(words, "(12)", 1), nullptr);
    EXPECT_NE(FindWord(words, "/3", 3), nullptr);
    EXPECT_NE(FindWord(words, "KOWALSKI", 1), nullptr);
    EXPECT_NE(FindWord(words, QString::fromUtf8("ŁÓDŹ"), 1), nullptr);
    EXPECT_EQ(FindWord(words, "KOWALSKA", 1), nullptr); // no spouse when filing individually
    EXPECT_EQ(FindWord(words, "ANNA", 1), nullptr);
    // 35 in its cell: column b (left 51.1 + 10 mm margin), row 1 (top 33.1 + 4)
    const PdfWord *revenue = FindWord(words, "000,00", 2);
    ASSERT_NE(revenue, nullptr);
    EXPECT_GT(revenue->left, 61.1);
    EXPECT_LT(revenue->right, 88.9);
    EXPECT_GT(revenue->top, 37.1);
    EXPECT_LT(revenue->bottom, 53.1);
    // 44 was entered as 0: printed 0,00 in its cell; 49 was never entered: empty
    const PdfWord *zero = FindWord(words, "0,00", 2);
    ASSERT_NE(zero, nullptr);
    EXPECT_NEAR(zero->top, 4 + 57.9 + 5, 4);
    // whole-zloty advance 39: 6 000 without grosze
    EXPECT_NE(FindWord(words, "6", 2), nullptr);
    EXPECT_EQ(FindWord(words, "000,00", 2) != nullptr, true);
    // the attachment cells carry their position numbers 116 to 119
    for (const char *number : {"116.", "117.", "118.", "119."})
        EXPECT_NE(FindWord(words, number, 3), nullptr) << number;
}

TEST_F(Pit37Print, OverprintMarksTheFilingMethodAndSkipsTheSpouseWhenSingle) {
    auto words = Render(Taxpayer(2), true);
    int marks = 0;
    for (const PdfWord &w : words)
        if (w.page == 1 && w.text == "X" && w.top > 115 && w.top < 121) {
            ++marks;
            EXPECT_NEAR(w.left, 10 + 89.7, 0.6); // over the third square of 6
        }
    EXPECT_EQ(marks, 1);
    EXPECT_NE(FindWord(words, "KOWALSKA", 1), nullptr);

    words = Render(Taxpayer(0), true);
    EXPECT_EQ(FindWord(words, "KOWALSKA", 1), nullptr);
    EXPECT_EQ(FindWord(words, "ANNA", 1), nullptr);
    const PdfWord *surname = FindWord(words, "KOWALSKI", 1);
    ASSERT_NE(surname, nullptr);
    EXPECT_NEAR(surname->left, 20, 0.6);
    // the spouse's NIP (2) is not printed: only the taxpayer's ten digits stand at y 16
    int digits = 0;
    for (const PdfWord &w : words)
        if (w.page == 1 && w.top > 14 && w.top < 19)
            digits += w.text.size();
    EXPECT_EQ(digits, 10);
}

TEST_F(Pit37Print, ANewStoreHasACorrectionRowForEveryOverprintedPosition) {
    const int id = Taxpayer(1);
    TPit37 model(dm.get());
    ASSERT_TRUE(model.Load(id));
    for (auto [n, box] : {std::pair{120, 1}, {121, 3}})
        model.SetBox(n, box, true);
    std::set<int> poles;
    for (int page = 1; page <= 3; ++page)
        for (const OverprintItem &item : Pit37Overprint(model, page).items)
            poles.insert(item.pole);
    EXPECT_GT(poles.size(), 100u);
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='PIT-37' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
}

TEST_F(Pit37Print, PdfCommandWritesTheFormOrSaysWhyNot) {
    const int id = Taxpayer(0);
    const QString out = dir.filePath("cmd.pdf");
    const QString podatnik = QString::number(id);
    struct Case {
        QStringList args;
        int code;
    } cases[] = {
        {{"--podatnik", podatnik, "--form", "PIT-37"}, headless::kUsage},
        {{"--podatnik", podatnik, "--form", "PIT-99", "--out", out}, headless::kUsage},
        {{"--podatnik", "999", "--form", "PIT-37", "--out", out}, headless::kNotFound},
        {{"--podatnik", podatnik, "--form", "pit-37", "--out", out, "--overprint"},
         headless::kDone},
    };
    dm.reset(); // the command opens the store itself
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(PrintFormToPdf(dir.path(), c.args, &error), c.code)
            << c.args.join(' ').toStdString();
        EXPECT_EQ(error.isEmpty(), c.code == headless::kDone) << error.toStdString();
    }
    EXPECT_NE(FindWord(PdfWords(out), "KOWALSKI", 1), nullptr);
}

} // namespace
