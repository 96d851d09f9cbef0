#include "app/globals.h"
#include "forms/pit36/pit36.h"
#include "print/common/drukfrm.h"
#include "print/common/printout.h"
#include "print/common/printrun.h"
#include "print/pit36/pit36pages.h"
#include "tests/forms/forms_fixture.h"
#include "tests/print/returnprint.h"
#include "tests/support/pdf_words.h"
#include "tests/support/ui_driver.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace {

using returnprint::Paper;

// The columns b to f of the income tables and the tops of the rows used here.
constexpr double kCol[] = {51.1, 78.6, 106.1, 133.6, 161.1};
constexpr double kRow1 = 37.1, kRow3 = 56.3, kRow8 = 103.8, kSpouseRow1 = 124.5;

class Pit36Print : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterPit36Printout();
        Settings() = GlobalSettings{};
    }
    // A couple on PIT-36 with employment, a business (PIT/B), foreign income
    // in row 8 (PIT/ZG), monthly amounts and the OPP.
    int Taxpayer(int sposob) {
        const int id = Couple(sposob, {{"Glowny", "PIT-36"}, {"PitBPod", 1}, {"PitZGPod", 1}});
        InsertForm("Pit36", id,
                   {{"P41", "61234.56"},
                    {"P45", "5432.00"},
                    {"P84", "4321.09"},
                    {"P201", "123.60"},
                    {"P261", "88.00"},
                    {"KwotaOPP", "55.50"}},
                   {{"P8_1", 1},
                    {"P37", 1},
                    {"P38", 1},
                    {"P39", 2004},
                    {"NazwaOPP", "Fundacja Pomocy"},
                    {"NumerOPP", "0000012345"},
                    {"P306", 1},
                    {"Pelnomocnik", "Nowak Piotr"}});
        InsertForm("PitB", id, {{"P11", "12345.00"}, {"P12", "2345.00"}},
                   {{"Rodz", "P"}, {"NrZal", 1}});
        InsertForm("PitZG", id, {}, {{"Rodz", "P"}, {"NrZal", 1}, {"P7", "Niemcy"}});
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", "P"},
                             {"NrZal", 1},
                             {"Pole", 25},
                             {"Przychod", RawZl("777.00")},
                             {"Koszty", RawZl("0")}});
        return id;
    }
    std::vector<PdfWord> Render(int id, bool overprint) {
        return returnprint::Render(*dm, kPit36, id, dir.filePath("pit36.pdf"), overprint);
    }
};

struct Placed {
    int page;
    QString text;
    QRectF box;
    const char *what;
};

// The values of a joint return, each in the box of its position.
const std::vector<Placed> &JointValues() {
    static const std::vector<Placed> values = {
        {1, "KOWALSKI", Paper(7.1, 140.0, 91.5, 8.6), "9 surname"},
        {1, "KOWALSKA", Paper(7.1, 188.5, 91.5, 8.6), "22 spouse's surname"},
        {1, U("MARSZAŁKOWSKA"), Paper(55.1, 165.1, 93.9, 8.6), "16 street, upper case"},
        {1, U("WARSZAWA-ŚRÓDMIEŚCIE"), Paper(7.1, 110.0, 183, 9.0), "7 office"},
        {2, "234,56", Paper(kCol[0], kRow1, 27.8, 11), "41 revenue"},
        {2, "234,56", Paper(kCol[2], kRow1, 27.8, 11), "43 income"},
        {2, "432", Paper(kCol[4], kRow1, 28.8, 11), "45 advance, whole zloty"},
        {2, "345,00", Paper(kCol[0], kRow3, 27.8, 8.2), "49 business revenue (PIT/B)"},
        {2, "345,00", Paper(kCol[1], kRow3, 27.8, 8.2), "50 business costs (PIT/B)"},
        {2, "000,00", Paper(kCol[2], kRow3, 27.8, 8.2), "51 business income"},
        {2, "777,00", Paper(kCol[0], kRow8, 27.8, 8.2), "75 foreign revenue (PIT/ZG)"},
        {2, "321,09", Paper(kCol[0], kSpouseRow1, 27.8, 11), "84 spouse's revenue"},
        {5, "124", Paper(22.0, 20.0, 28.0, 8.6), "201 January, whole zloty"},
        {6, "88", Paper(22.0, 17.5, 28.0, 8.6), "261 the spouse's January"},
        {6, "FUNDACJA", Paper(0, 187.6, 190.1, 8.5), "312 OPP name"},
        {6, "55,50", Paper(152.7, 196.1, 37.4, 9.0), "314 OPP amount"},
        {6, "NOWAK", Paper(0, 222.6, 190.1, 8.5), "317 representative"},
    };
    return values;
}

TEST_F(Pit36Print, ValuesLandInTheBoxesOfTheirPositionsInFullPrintAndOverprint) {
    const int id = Taxpayer(1);
    for (bool overprint : {false, true}) {
        const auto words = Render(id, overprint);
        for (const Placed &v : JointValues())
            EXPECT_NE(FindWordIn(words, v.text, v.page, v.box), nullptr)
                << v.what << (overprint ? " overprint" : " full");
        // whole-zloty boxes never show grosze
        for (const char *grosze : {"432,00", "123,60", "124,00", "88,00"})
            EXPECT_EQ(FindWord(words, grosze), nullptr) << grosze;
    }
    const auto full = Render(id, false);
    EXPECT_NE(FindWord(full, "(12)", 1), nullptr);
    EXPECT_NE(FindWord(full, "/6", 6), nullptr);
    EXPECT_NE(FindWord(full, "KWOTA", 4), nullptr);
}

// "Nadruk na formularzu" printing to a PDF file writes every ticked page into
// the one file, each as the headless overprint draws it.
TEST_F(Pit36Print, OverprintToAPdfFileHoldsEveryTickedPage) {
    const int id = Taxpayer(1);
    const std::vector<PdfWord> each = Render(id, true);
    auto printout = (*printouts::Find(kPit36))(*dm, PrintTarget{id, 0, 1});
    const QString out = dir.filePath("nadruk.pdf");
    for (const std::vector<int> &pages : {std::vector<int>{1, 2, 3, 4, 5, 6}, {1, 2}, {6}}) {
        SCOPED_TRACE(pages.size());
        OnNextDialog([&](QDialog *d) {
            auto *druk = qobject_cast<TDrukFrm *>(d);
            ASSERT_NE(druk, nullptr);
            druk->Printer().setOutputFormat(QPrinter::PdfFormat);
            druk->Printer().setOutputFileName(out);
            for (int i = 0; i < 6; ++i)
                druk->Strona[i]->setChecked(std::count(pages.begin(), pages.end(), i + 1) > 0);
            druk->Drukuj->click();
        });
        RunPrintout(*dm, *printout, PrintMode::Overprint, nullptr);
        EXPECT_TRUE(messages.entries.empty()) << messages.Texts().join('\n').toStdString();
        const std::vector<PdfWord> words = PdfWords(out);
        ASSERT_EQ(PdfPageCount(out), int(pages.size()));
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_FALSE(PageContent(each, pages[i]).isEmpty()) << pages[i];
            EXPECT_EQ(PageContent(words, int(i) + 1), PageContent(each, pages[i])) << pages[i];
        }
    }
}

// The amount to pay and the overpayment hold grosze when the advances paid
// do: both pages print them as the return holds them.
TEST_F(Pit36Print, TheOverpaymentPrintsItsGrosze) {
    const int id = Couple(0, {{"Glowny", "PIT-36"}});
    InsertForm("Pit36", id, {{"P41", "60000.00"}, {"P45", "8000.00"}, {"P184", "15000.55"}},
               {{"P8_1", 1}});
    TPit36 m(dm.get());
    ASSERT_TRUE(m.Load(id));
    const QString shown = FormatMoney2(m.GetPole(200));
    ASSERT_TRUE(shown.endsWith(",55")) << shown.toStdString();
    const QString last = shown.split(QRegularExpression("\\s")).last();
    for (bool overprint : {false, true})
        EXPECT_NE(FindWord(Render(id, overprint), last, 4), nullptr) << overprint;
}

TEST_F(Pit36Print, TheSpousePartIsBlankWhenFilingAlone) {
    const int id = Taxpayer(0);
    for (bool overprint : {false, true}) {
        const auto words = Render(id, overprint);
        EXPECT_NE(FindWord(words, "KOWALSKI", 1), nullptr);
        for (const char *spouse : {"KOWALSKA", "ANNA", "321,09", "88"})
            EXPECT_EQ(FindWord(words, spouse), nullptr) << spouse << overprint;
        // the spouse's NIP: only the taxpayer's ten digits stand in the top row
        int digits = 0;
        for (const PdfWord &w : WordsIn(words, 1, QRectF(75, 15, 55, 6.5)))
            for (QChar c : w.text)
                digits += c.isDigit();
        EXPECT_EQ(digits, 0) << overprint;
    }
}

TEST_F(Pit36Print, OverprintMarksTheSquaresThatAreSet) {
    const int id = Taxpayer(2);
    const auto words = Render(id, true);
    int marks = 0;
    for (const PdfWord &w : words)
        marks += w.page == 1 && w.text == "X";
    // the filing method (square 3), the purpose (square 1), 37 and 38 of the taxpayer
    EXPECT_EQ(marks, 4);
    EXPECT_NE(FindWordIn(words, "X", 1, QRectF(10 + 88.7, 4 + 89.5, 5, 6)), nullptr);
}

TEST_F(Pit36Print, ANewStoreHasACorrectionRowForEveryOverprintedPosition) {
    std::set<int> poles;
    for (int sposob : {0, 1, 2, 3}) {
        TPit36 model(dm.get());
        ASSERT_TRUE(model.Load(Taxpayer(sposob)));
        for (int n = 35; n <= 38; ++n)
            for (int box = 1; box <= 2; ++box)
                model.SetBox(n, box, true);
        model.SetRok(40, 2005);
        model.SetCel(2, sposob % 2 == 0);
        model.SetBox(308, 1 + sposob % 2, true);
        model.SetBox(309, 1 + sposob % 3, true);
        for (int page = 1; page <= 6; ++page)
            for (const OverprintItem &item : Pit36Overprint(model, page).items)
                poles.insert(item.pole);
    }
    EXPECT_GT(poles.size(), 300u);
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='PIT-36' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
}

TEST_F(Pit36Print, PdfCommandWritesTheFormOrSaysWhyNot) {
    const int id = Taxpayer(0);
    const int without = Couple(0, {{"Glowny", "PIT-36"}});
    const QString out = dir.filePath("cmd.pdf");
    dm.reset(); // the command opens the store itself
    returnprint::ExpectPdfCommand(dir.path(), "PIT-36", id, without, out, 6);
}

} // namespace
