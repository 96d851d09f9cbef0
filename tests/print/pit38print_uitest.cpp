#include "app/globals.h"
#include "forms/pit38/pit38.h"
#include "print/common/printout.h"
#include "print/pit38/pit38pages.h"
#include "tests/forms/forms_fixture.h"
#include "tests/print/returnprint.h"
#include "tests/support/pdf_words.h"

#include <QRectF>
#include <set>

namespace {

using returnprint::Paper;

// The columns b to e of the income table and its rows; the amount column of
// the lines of parts D and E and the tops of the lines used here.
constexpr double kCol[] = {58.1, 91.1, 124.1, 157.1}, kColWidth = 33.0;
constexpr double kRow1 = 174.5, kRow2 = 183.5, kRow3 = 191.5;
QRectF Line(double top) {
    return Paper(118.0, top, 72.0, 9.0);
}
constexpr double kP28 = 206.5, kP29 = 215.5, kP30 = 224.5, kP31 = 233.5, kP32 = 242.5, kP33 = 251.5;
constexpr double kP34 = 6.0, kP35 = 14.6, kP36 = 34.2, kP37 = 42.8, kP42 = 85.8, kP43 = 94.4,
                 kP44 = 103.0;
constexpr double kMonthWidth = 190.1 / 6, kMonths1 = 122.6, kMonths2 = 136.2;
QRectF Month(int n) {
    const int i = (n - 45) % 6;
    return Paper(i * kMonthWidth, n < 51 ? kMonths1 : kMonths2, kMonthWidth, 8.6);
}

class Pit38Print : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterPit38Printout();
        Settings() = GlobalSettings{};
    }
    // A PIT-38 with sales of shares (PIT-8C), foreign revenue from a PIT/ZG,
    // other flat-rate taxes, entered zeros in 33 and 56, and the OPP.
    int Taxpayer() {
        const int id = Couple(0, {{"Glowny", "PIT-38"}, {"PitZGPod", 1}, {"Nip3Pod", 1}});
        InsertForm("Pit38", id,
                   {{"P20", "12345.67"},
                    {"P21", "2345.67"},
                    {"P22", "500.00"},
                    {"P30", "19.00"},
                    {"P33", "0"},
                    {"P36", "345.60"},
                    {"P38", "100.00"},
                    {"P39", "150.00"},
                    {"P45", "12.34"},
                    {"P56", "0"},
                    {"KwotaOPP", "21.20"}},
                   {{"P6_1", 1},
                    {"P59", "tel. 601 222 333"},
                    {"NazwaOPP", "Fundacja Pomocy"},
                    {"NumerOPP", "0000012345"},
                    {"Pelnomocnik", "Nowak Piotr"}});
        InsertForm("PitZG", id, {{"P33", "20.00"}},
                   {{"Rodz", "P"}, {"NrZal", 1}, {"P7", "Niemcy"}});
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", "P"},
                             {"NrZal", 1},
                             {"Pole", 32},
                             {"Przychod", RawZl("1000.00")},
                             {"Koszty", RawZl("200.00")}});
        return id;
    }
    std::vector<PdfWord> Render(int id, bool overprint) {
        return returnprint::Render(*dm, kPit38, id, dir.filePath("pit38.pdf"), overprint);
    }
};

struct Placed {
    int page;
    QString text;
    QRectF box;
    const char *what;
};

// P22 = 500 + 1000 (PIT/ZG), P23 = 200 (PIT/ZG), P26 = 11 300, P31 = 2 147,
// P32 = 20 (PIT/ZG), P34 = 2 127, P42 = 50, P43 = 2 127 + 345,60 - 50.
const std::vector<Placed> &Values() {
    static const std::vector<Placed> values = {
        {1, "KOWALSKI", Paper(7.1, 108.2, 91.5, 8.6), "7 surname, upper case"},
        {1, U("MARSZAŁKOWSKA"), Paper(55.1, 133.3, 93.9, 8.6), "14 street, upper case"},
        {1, U("WARSZAWA-ŚRÓDMIEŚCIE"), Paper(7.1, 84.4, 183, 9.0), "5 office"},
        {1, "345,67", Paper(kCol[0], kRow1, kColWidth, 9), "20 revenue"},
        {1, "345,67", Paper(kCol[1], kRow1, kColWidth, 9), "21 costs"},
        {1, "500,00", Paper(kCol[0], kRow2, kColWidth, 8), "22 own part with PIT/ZG"},
        {1, "200,00", Paper(kCol[1], kRow2, kColWidth, 8), "23 PIT/ZG costs"},
        {1, "845,67", Paper(kCol[0], kRow3, kColWidth, 8), "24 total revenue"},
        {1, "545,67", Paper(kCol[1], kRow3, kColWidth, 8), "25 total costs"},
        {1, "300,00", Paper(kCol[2], kRow3, kColWidth, 8), "26 income"},
        {1, "300", Line(kP29), "29 tax base, whole zloty"},
        {1, "19,00", Line(kP30), "30 rate"},
        {1, "147,00", Line(kP31), "31 tax"},
        {1, "20,00", Line(kP32), "32 tax paid abroad (PIT/ZG)"},
        {1, "0,00", Line(kP33), "33 entered zero"},
        {2, "127", Line(kP34), "34 tax due, whole zloty"},
        {2, "0", Line(kP35), "35 always printed"},
        {2, "346", Line(kP36), "36 whole zloty"},
        {2, "50", Line(kP42), "42 foreign excess"},
        {2, "423", Line(kP43), "43 to pay"},
        {2, "0", Line(kP44), "44 always printed"},
        {2, "12", Month(45), "45 January, whole zloty"},
        {2, "0", Month(56), "56 entered zero"},
        {2, "1", Paper(0, 160.8, 30, 9), "57 NIP-3"},
        {2, "1", Paper(30, 160.8, 30, 9), "58 PIT/ZG"},
        {2, "TEL.", Paper(0, 169.8, 190.1, 9), "59 other information, upper case"},
        {2, "FUNDACJA", Paper(0, 190.8, 190.1, 8.5), "60 OPP name, upper case"},
        {2, "0000012345", Paper(0, 199.3, 80, 9), "61 KRS"},
        {2, "21,20", Paper(152.7, 199.3, 37.4, 9), "62 OPP amount"},
        {2, "NOWAK", Paper(95, 214.8, 95.1, 11), "64 representative"},
    };
    return values;
}

TEST_F(Pit38Print, ValuesLandInTheBoxesOfTheirPositionsInFullPrintAndOverprint) {
    const int id = Taxpayer();
    for (bool overprint : {false, true}) {
        const auto words = Render(id, overprint);
        for (const Placed &v : Values())
            EXPECT_NE(FindWordIn(words, v.text, v.page, v.box), nullptr)
                << v.what << (overprint ? " overprint" : " full");
    }
    const auto full = Render(id, false);
    EXPECT_NE(FindWord(full, "(4)", 1), nullptr);
    EXPECT_NE(FindWord(full, "/2", 2), nullptr);
    EXPECT_NE(FindWord(full, "NADPŁATA", 2), nullptr);
}

TEST_F(Pit38Print, WholeZlotyBoxesShowNoGroszeAndUntouchedZerosStayEmpty) {
    const int id = Taxpayer();
    const struct {
        int page;
        QRectF box;
        const char *what;
    } whole[] = {{1, Line(kP29), "29"}, {2, Line(kP34), "34"}, {2, Line(kP35), "35"},
                 {2, Line(kP36), "36"}, {2, Line(kP43), "43"}, {2, Line(kP44), "44"},
                 {2, Month(45), "45"},  {2, Month(56), "56"}},
      empty[] = {{1, Paper(kCol[3], kRow3, kColWidth, 8), "27 loss of zero"},
                 {1, Line(kP28), "28 untouched"},
                 {2, Line(kP37), "37 untouched"},
                 {2, Month(46), "46 untouched"}};
    for (bool overprint : {false, true}) {
        const auto words = Render(id, overprint);
        for (const auto &w : whole)
            for (const PdfWord &word : WordsIn(words, w.page, w.box))
                EXPECT_FALSE(word.text.contains(',')) << w.what << " " << word.text.toStdString();
        for (const auto &e : empty) {
            // a box's caption is its number and a full stop; nothing else is there
            for (const PdfWord &word : WordsIn(words, e.page, e.box.adjusted(1, 1, -1, -1)))
                EXPECT_TRUE(word.text.endsWith('.')) << e.what << " " << word.text.toStdString();
        }
    }
}

TEST_F(Pit38Print, OverprintMarksThePurposeSquare) {
    const int id = Taxpayer();
    dm->Exec("UPDATE Pit38 SET P6_1=0, P6_2=1 WHERE PodatId=?", {id});
    const auto words = Render(id, true);
    std::vector<const PdfWord *> marks;
    for (const PdfWord &w : words)
        if (w.text == "X")
            marks.push_back(&w);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->page, 1);
    EXPECT_NE(FindWordIn(words, "X", 1, QRectF(10 + 106.5, 4 + 96.5, 5, 6)), nullptr);
}

TEST_F(Pit38Print, ANewStoreHasACorrectionRowForEveryOverprintedPosition) {
    std::set<int> poles;
    TPit38 model(dm.get());
    ASSERT_TRUE(model.Load(Taxpayer()));
    for (int box = 1; box <= 2; ++box) {
        model.SetCel(box, true);
        for (int page = 1; page <= 2; ++page)
            for (const OverprintItem &item : Pit38Overprint(model, page).items)
                poles.insert(item.pole);
    }
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='PIT-38' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
    for (int n : {1, 4, 7, 20, 56, 62, 64, 67, 68})
        EXPECT_TRUE(poles.count(n)) << n;
}

TEST_F(Pit38Print, PdfCommandWritesTheFormOrSaysWhyNot) {
    const int id = Taxpayer();
    const int without = Couple(0, {{"Glowny", "PIT-38"}});
    const QString out = dir.filePath("cmd.pdf");
    dm.reset(); // the command opens the store itself
    returnprint::ExpectPdfCommand(dir.path(), "PIT-38", id, without, out, 2);
}

} // namespace
