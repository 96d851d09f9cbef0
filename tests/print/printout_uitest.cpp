#include "app/globals.h"
#include "print/common/printout.h"
#include "print/common/printrun.h"
#include "print/common/prn.h"
#include "tests/support/pdf_words.h"
#include "tests/support/store_fixture.h"
#include "tests/support/ui_driver.h"

#include <QPrinterInfo>

namespace {

class Printout : public StoreTest {
  protected:
    // A one-page form with the amount of position 7 at a known place.
    std::unique_ptr<FormPrintout> Make(Money value, bool printed) {
        auto p = std::make_unique<FormPrintout>();
        p->formCode = kPitM;
        p->title = "PIT/M";
        auto page = std::make_unique<TPitPage>();
        auto *box = page->Add<TQRCurrBox>(100, 50, 40, 9, "F7");
        box->Caption = "7.";
        box->Value = printed ? value : Money();
        box->PrintZero = printed;
        p->pages.push_back(std::move(page));
        p->overprint = [value, printed](int page) {
            OverprintPage o{kPitM, page, false, {}};
            o.items.push_back(
                {7, 150.0, 120.0,
                 [value](TPrn &prn, int x, int y) { prn.PrintAmount(x, y, value, false); },
                 [printed] { return printed; }});
            return o;
        };
        return p;
    }
    QString Pdf() const { return dir.filePath("out.pdf"); }
};

TEST_F(Printout, FullPageAmountSitsInItsBox) {
    auto p = Make(*Money::Parse("1234.5"), true);
    ASSERT_TRUE(SavePrintoutPdf(*dm, *p, Pdf(), false));
    const auto words = PdfWords(Pdf());
    const PdfWord *amount = FindWord(words, "234,50");
    ASSERT_NE(amount, nullptr);
    // the box spans 110..150 mm across and 54..63 mm down (page margins 10 and 4)
    EXPECT_GT(amount->left, 110);
    EXPECT_LT(amount->right, 150);
    EXPECT_GT(amount->top, 54);
    EXPECT_LT(amount->bottom, 63.5);
    EXPECT_NE(FindWord(words, "7."), nullptr);
}

TEST_F(Printout, OverprintPutsValuesAtTheirPlacesShiftedByMarginsAndCorrections) {
    Insert("Margin", {{"SymbolPit", "PIT/M"}, {"Strona", 1}, {"Lewy", 3}, {"Gorny", 2}});
    ASSERT_TRUE(dm->Exec("UPDATE Korekta SET KorX=-2, KorY=0 WHERE Pit='PIT/M' AND Pole=7"));
    auto p = Make(*Money::Parse("0"), true);
    ASSERT_TRUE(SavePrintoutPdf(*dm, *p, Pdf(), true));
    const auto words = PdfWords(Pdf());
    ASSERT_EQ(words.size(), 1u); // values alone: no frames, no captions
    EXPECT_EQ(words[0].text, "0,00");
    EXPECT_NEAR(words[0].right, 151, 0.6); // right-aligned at 150 - 2 + 3
    EXPECT_NEAR(words[0].top, 122, 1.0);
}

TEST_F(Printout, UnprintedPositionsStayEmpty) {
    auto p = Make(*Money::Parse("55"), false);
    ASSERT_TRUE(SavePrintoutPdf(*dm, *p, Pdf(), true));
    EXPECT_TRUE(PdfWords(Pdf()).empty());
    ASSERT_TRUE(SavePrintoutPdf(*dm, *p, Pdf(), false));
    const auto words = PdfWords(Pdf());
    EXPECT_NE(FindWord(words, "7."), nullptr);
    EXPECT_EQ(FindWord(words, "0,00"), nullptr);
}

// On a machine without a printer the failure says why and where to turn.
TEST_F(Printout, PrintingWithoutAPrinterSaysWhy) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    auto p = Make(*Money::Parse("1"), true);
    RunPrintout(*dm, *p, PrintMode::Print, nullptr);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "error");
    EXPECT_TRUE(messages.entries[0].text.startsWith(
        QString::fromUtf8("Nie udało się wydrukować formularza PIT/M: w systemie nie "
                          "skonfigurowano żadnej drukarki.")));
    EXPECT_TRUE(messages.entries[0].text.contains("PDF"));

    // the overprint says the same once its pages are chosen
    messages.Clear();
    OnNextDialog([](QDialog *d) { ButtonOf(d, "D&rukuj")->click(); });
    RunPrintout(*dm, *p, PrintMode::Overprint, nullptr);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_TRUE(
        messages.entries[0].text.contains(QString::fromUtf8("nie skonfigurowano żadnej drukarki")));
}

} // namespace
