#include "app/globals.h"
#include "forms/pit36l/pit36l.h"
#include "print/common/printout.h"
#include "print/pit36l/pit36lpages.h"
#include "tests/forms/forms_fixture.h"
#include "tests/print/returnprint.h"
#include "tests/support/pdf_words.h"

#include <QRectF>
#include <memory>
#include <set>

namespace {

class Pit36LPrint : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterPit36LPrintout();
        Settings() = GlobalSettings{};
    }
    int Filer(const QVariantMap &changes = {}) {
        QVariantMap row = changes;
        row["Glowny"] = "PIT-36L";
        return Couple(0, row);
    }
    // A PIT-36L with a PIT/B share, foreign income from a PIT/ZG, special
    // agricultural production with a loss, a loss of relief of both kinds,
    // the other flat-rate taxes, months, entered zeros in 32, 56 and 89, and
    // the OPP.
    int Taxpayer() {
        const int id = Filer({{"PitBPod", 1}, {"PitZGPod", 1}, {"Nip3Pod", 1}});
        InsertForm("Pit36L", id,
                   {{"P27", "2000.00"},
                    {"P28", "10000.00"},
                    {"P29", "15000.00"},
                    {"P32", "0"},
                    {"P33", "1000.00"},
                    {"P34", "3000.00"},
                    {"P48", "770.00"},
                    {"P55", "1500.00"},
                    {"P56", "0"},
                    {"P58", "100.00"},
                    {"P59", "30.00"},
                    {"P65", "12.34"},
                    {"P80", "45.67"},
                    {"P89", "0"},
                    {"P100", "234.56"},
                    {"KwotaOPP", "50.00"}},
                   {{"P6_1", 1},
                    {"P20", 1},
                    {"P21", 1},
                    {"P22", 2005},
                    {"P105", 2},
                    {"Straty", "2005 handel"},
                    {"P107", "tel. 601 222 333"},
                    {"NazwaOPP", "Fundacja Pomocy"},
                    {"NumerOPP", "0000012345"},
                    {"Pelnomocnik", "Nowak Piotr"}});
        InsertForm("PitB", id, {{"P11", "60000.00"}, {"P12", "30000.00"}},
                   {{"Rodz", "P"}, {"NrZal", 1}});
        InsertForm("PitZG", id, {{"P31", "500.00"}},
                   {{"Rodz", "P"}, {"NrZal", 1}, {"P7", "Niemcy"}});
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", "P"},
                             {"NrZal", 1},
                             {"Pole", 30},
                             {"Przychod", RawZl("10000.00")},
                             {"Koszty", RawZl("4000.00")}});
        InsertForm("Utrata", id, {{"Gosp", "1000.00"}, {"Rol", "2000.00"}}, {{"Rodz", "P"}});
        return id;
    }
    std::vector<PdfWord> Render(int id, bool overprint) {
        return returnprint::Render(*dm, kPit36L, id, dir.filePath("pit36l.pdf"), overprint);
    }
    // The box of the full-print page `page` named "F" + n, on the paper.
    QRectF Box(int id, int page, int n) {
        TPit36L model(dm.get());
        EXPECT_TRUE(model.Load(id));
        std::unique_ptr<TPitPage> p;
        if (page == 1)
            p = std::make_unique<TPit36L_1Prev>(model);
        else if (page == 2)
            p = std::make_unique<TPit36L_2Prev>(model);
        else
            p = std::make_unique<TPit36L_3Prev>(model);
        const TQRCustomPit *c = p->Find("F" + QString::number(n));
        EXPECT_NE(c, nullptr) << n;
        if (!c)
            return {};
        return QRectF(p->MarginLeft + c->Left, p->MarginTop + c->Top, c->Width, c->Height)
            .adjusted(-1, -1, 1, 1);
    }
    // Whether the box holds nothing but its caption (its number and a full stop).
    void ExpectEmpty(const std::vector<PdfWord> &words, int id, int page, int n,
                     const std::string &what) {
        for (const PdfWord &w : WordsIn(words, page, Box(id, page, n).adjusted(1, 1, -1, -1)))
            EXPECT_TRUE(w.text.endsWith('.')) << what << " " << n << " " << w.text.toStdString();
    }
};

// Whether the text lies in the area: whole, or as the words of its thousands
// groups (the overprint spaces them apart).
bool In(const std::vector<PdfWord> &words, const QString &text, int page, const QRectF &area) {
    if (FindWordIn(words, text, page, area))
        return true;
    const QStringList groups = text.split(' ');
    if (groups.size() < 2)
        return false;
    for (const QString &group : groups)
        if (!FindWordIn(words, group, page, area))
            return false;
    return true;
}

struct Placed {
    int page, n;
    QString text;
    const char *what;
};

// P23 = 60 000 + 10 000, P24 = 30 000 + 4 000, P25 = 36 000; P31 = 5 000;
// P35 = 36 000 - 1 000 - 3 000; Gosp 1 000 without a business loss goes to
// 37, Rol 2 000 is set against 31 (39) leaving 3 000 (41); P42 = 33 000,
// P44 = 6 270, P46 = 500, P47 = 5 770, P49 = 5 000 = P51; P52 = 2 000;
// P61 = 100 - 30; P63 = 5 000 + 70 - 1 500.
const std::vector<Placed> &Values() {
    static const std::vector<Placed> values = {
        {1, 5, U("WARSZAWA-ŚRÓDMIEŚCIE"), "office"},
        {1, 7, "KOWALSKI", "surname, upper case"},
        {1, 14, U("MARSZAŁKOWSKA"), "street, upper case"},
        {1, 22, "5", "the year of the exemption"},
        {1, 23, "70 000,00", "revenue of PIT/B and PIT/ZG"},
        {1, 24, "34 000,00", "costs of PIT/B and PIT/ZG"},
        {1, 25, "36 000,00", "business income"},
        {1, 27, "2 000", "advances due, whole zloty"},
        {1, 28, "10 000,00", "special production revenue"},
        {1, 29, "15 000,00", "special production costs"},
        {1, 31, "5 000,00", "special production loss"},
        {1, 32, "0", "entered zero, whole zloty"},
        {1, TPit36L::kStraty, "HANDEL", "sources of the losses, upper case"},
        {1, 33, "1 000,00", "past losses"},
        {1, 34, "3 000,00", "contributions"},
        {1, 35, "32 000,00", "income after deductions"},
        {2, 36, "3 000,00", "loss of relief"},
        {2, 37, "1 000,00", "added to the income"},
        {2, 39, "2 000,00", "set against the special production loss"},
        {2, 41, "3 000,00", "special production loss left"},
        {2, 42, "33 000,00", "income to tax"},
        {2, 43, "33 000", "tax base, whole zloty"},
        {2, 44, "6 270,00", "tax"},
        {2, 46, "500,00", "tax paid abroad (PIT/ZG)"},
        {2, 47, "5 770,00", "tax after additions"},
        {2, 48, "770,00", "health contribution"},
        {2, 51, "5 000", "tax due, whole zloty"},
        {2, 52, "2 000", "sum of advances due, whole zloty"},
        {2, 53, "3 000", "tax due less advances, whole zloty"},
        {2, 55, "1 500,00", "advances paid"},
        {2, 56, "0,00", "entered zero"},
        {2, 58, "100,00", "foreign flat-rate tax"},
        {2, 59, "30,00", "its tax paid abroad"},
        {3, 61, "70", "difference to pay, whole zloty"},
        {3, 63, "3 570", "to pay"},
        {3, 64, "0", "no overpayment, always printed"},
        {3, 65, "12", "K January, whole zloty"},
        {3, 80, "46", "L April, whole zloty"},
        {3, 89, "0", "M January, entered zero"},
        {3, 100, "235", "M December"},
        {3, 101, "1", "PIT/B count"},
        {3, 103, "1", "PIT/ZG count"},
        {3, 104, "1", "NIP-3 count"},
        {3, 105, "2", "financial statements"},
        {3, 107, "TEL.", "other information, upper case"},
        {3, 108, "FUNDACJA", "OPP name, upper case"},
        {3, 109, "0000012345", "KRS"},
        {3, 110, "50,00", "OPP amount"},
        {3, 112, "NOWAK", "representative, upper case"},
    };
    return values;
}

TEST_F(Pit36LPrint, ValuesLandInTheBoxesOfTheirPositionsInFullPrintAndOverprint) {
    const int id = Taxpayer();
    for (bool overprint : {false, true}) {
        const auto words = Render(id, overprint);
        for (const Placed &v : Values())
            EXPECT_TRUE(In(words, v.text, v.page, Box(id, v.page, v.n)))
                << v.n << " " << v.what << (overprint ? " overprint" : " full");
        if (!overprint)
            continue;
        for (int n : {20, 21}) // the squares: drawn in full print, an X in overprint
            EXPECT_NE(FindWordIn(words, "X", 1, Box(id, 1, n).adjusted(-1, -1, 1, 1)), nullptr)
                << n;
    }
    const auto full = Render(id, false);
    EXPECT_NE(FindWord(full, "PIT-36L", 1), nullptr);
    EXPECT_NE(FindWord(full, "(4)", 1), nullptr);
    EXPECT_NE(FindWord(full, "/3", 3), nullptr);
    EXPECT_NE(FindWord(full, "NADPŁATA", 3), nullptr);
}

TEST_F(Pit36LPrint, WholeZlotyBoxesShowNoGroszeAndUntouchedZerosStayEmpty) {
    const int id = Taxpayer();
    const struct {
        int page, n;
    } whole[] = {{1, 27}, {1, 32}, {2, 43}, {2, 51}, {2, 52}, {2, 53}, {2, 54}, {3, 61},
                 {3, 62}, {3, 63}, {3, 64}, {3, 65}, {3, 80}, {3, 89}, {3, 100}},
      empty[] = {{1, 26}, {1, 30}, {2, 38}, {2, 40},  {2, 45},
                 {2, 50}, {2, 60}, {3, 66}, {3, 102}, {3, 106}};
    for (bool overprint : {false, true}) {
        const auto words = Render(id, overprint);
        const char *kind = overprint ? " overprint" : " full";
        for (const auto &w : whole) {
            const auto in = WordsIn(words, w.page, Box(id, w.page, w.n));
            EXPECT_FALSE(in.empty()) << w.n << kind;
            for (const PdfWord &word : in)
                EXPECT_FALSE(word.text.contains(',')) << w.n << kind << word.text.toStdString();
        }
        for (const auto &e : empty)
            ExpectEmpty(words, id, e.page, e.n, std::string("untouched or zero") + kind);
    }
}

TEST_F(Pit36LPrint, BusinessRevenueAndCostsPrintOnlyWithAnAttachment) {
    const struct Case {
        const char *what;
        QVariantMap attached;
        const char *revenue, *costs; // nullptr: not printed
    } cases[] = {
        {"no attachment", {}, nullptr, nullptr},
        {"PIT/B", {{"PitBPod", 1}}, "600,00", "100,00"},
        {"PIT/ZG", {{"PitZGPod", 1}}, "300,00", "50,00"},
        {"PIT/Z", {{"PitZPod", 1}}, "700,00", "200,00"},
    };
    for (const Case &c : cases) {
        const int id = Filer(c.attached);
        InsertForm("Pit36L", id, {{"P28", "10.00"}}, {{"P6_1", 1}});
        InsertForm("PitB", id, {{"P11", "600.00"}, {"P12", "100.00"}},
                   {{"Rodz", "P"}, {"NrZal", 1}});
        InsertForm("PitZ", id, {{"P33", "700.00"}, {"P34", "200.00"}, {"P35", "500.00"}},
                   {{"Rodz", "P"}});
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", "P"},
                             {"NrZal", 1},
                             {"Pole", 30},
                             {"Przychod", RawZl("300.00")},
                             {"Koszty", RawZl("50.00")}});
        for (bool overprint : {false, true}) {
            const auto words = Render(id, overprint);
            const std::string what = std::string(c.what) + (overprint ? " overprint" : " full");
            if (!c.revenue) {
                ExpectEmpty(words, id, 1, 23, what);
                ExpectEmpty(words, id, 1, 24, what);
                continue;
            }
            EXPECT_TRUE(In(words, c.revenue, 1, Box(id, 1, 23))) << what;
            EXPECT_TRUE(In(words, c.costs, 1, Box(id, 1, 24))) << what;
        }
    }
}

TEST_F(Pit36LPrint, ANewStoreHasACorrectionRowForEveryOverprintedPosition) {
    std::set<int> poles;
    TPit36L model(dm.get());
    ASSERT_TRUE(model.Load(Taxpayer()));
    for (int box = 1; box <= 2; ++box) {
        model.SetCel(box, true);
        for (int page = 1; page <= 3; ++page)
            for (const OverprintItem &item : Pit36LOverprint(model, page).items)
                poles.insert(item.pole);
    }
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='PIT-36L' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
    for (int n : {1, 3, 4, 7, 20, 21, 22, 23, 36, 60, 61, 100, 101, 106, 107, 110, 112, 115, 116})
        EXPECT_TRUE(poles.count(n)) << n;
}

TEST_F(Pit36LPrint, PdfCommandWritesTheFormOrSaysWhyNot) {
    const int id = Taxpayer();
    const int without = Filer();
    const QString out = dir.filePath("cmd.pdf");
    dm.reset(); // the command opens the store itself
    returnprint::ExpectPdfCommand(dir.path(), "PIT-36L", id, without, out, 3);
}

} // namespace
