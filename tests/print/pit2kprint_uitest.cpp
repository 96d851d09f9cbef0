#include "app/globals.h"
#include "app/headless.h"
#include "forms/pit2k/pit2k.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/pit2k/pit2kpages.h"
#include "tests/support/attachment_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace {

using namespace pit2klayout;

// The text of the words inside a box joined: a comb's characters stand apart.
QString Joined(const std::vector<PdfWord> &words, int page, const QRectF &box) {
    QString text;
    for (const PdfWord &w : WordsIn(words, page, box))
        if (!w.text.endsWith('.')) // not a caption's number
            text += w.text;
    return text;
}

// The value's room of a box: below its caption.
QRectF ValueRoom(double left, double top, double width, double height) {
    return PaperBox(left, top + 3.0, width, height - 3.0);
}

class Pit2KPrint : public AttachmentPrintTest {
  protected:
    // A couple with the statement: credit of 2003, building 2004 to 2006, a
    // purchase (box 3).
    int Couple(const QString &surname = "Kowalski") {
        const int id = AddTaxpayer({{"Nazwisko", surname},
                                    {"Imie", "Jan"},
                                    {"NIP", "526-025-09-95"},
                                    {"Glowny", "PIT-37"},
                                    {"Sposob", 1},
                                    {"Pit2K", 1},
                                    {"Miasto", QString::fromUtf8("Łódź")},
                                    {"KodPoczt", "90-001"},
                                    {"MNazwisko", QString::fromUtf8("Żółć")},
                                    {"MImie", "Anna"},
                                    {"MNIP", "123-456-32-18"},
                                    {"MDataUr", "1963-07-21"}});
        Insert("Pit2K", {{"PodatId", id},
                         {"RokKred", 2003},
                         {"KwKred", Zl(700)},
                         {"RokBud", 2004},
                         {"RokZak", 2006},
                         {"Budowa", 0},
                         {"Wklad", 0},
                         {"Zakup", 1},
                         {"Nadbud", 0},
                         {"KwWydat", Zl(900.5)},
                         {"KwFakt", Zl(800.25)},
                         {"DataDekl", "2008-04-15"}});
        return id;
    }
    std::vector<PdfWord> RenderOf(int id, bool overprint) {
        return Render(kPit2K, id, 1, overprint);
    }
};

TEST_F(Pit2KPrint, ValuesLandInTheirBoxesUpperCasedInFullPrintAndAsEnteredInOverprint) {
    const int id = Couple();
    const struct {
        const char *full, *over;
        QRectF box;
        const char *what;
    } words[] = {
        {"KOWALSKI", "Kowalski", ValueRoom(7.1, kTaxpayerTop, 91.5, 8.6), "3 surname"},
        {"ŁÓDŹ", "Łódź", ValueRoom(7.1, kTaxpayerTop + 33.5, 78.3, 8.6), "12 town"},
        {"90-001", "90-001", ValueRoom(84.9, kTaxpayerTop + 33.5, 32.0, 8.6), "13 postal code"},
        {"ŻÓŁĆ", "Żółć", ValueRoom(7.1, kSpouseTop, 91.5, 8.6), "15 spouse's surname"},
        {"ANNA", "Anna", ValueRoom(98.3, kSpouseTop, 91.5, 8.8), "16 spouse's first name"},
        {"700,00", "700,00", ValueRoom(90.1, kCreditTop, 100.0, 9.0), "28 credit"},
        {"900,50", "900,50", ValueRoom(7.1, kExpensesTop, 91.5, 9.0), "32 expenses"},
        {"800,25", "800,25", ValueRoom(98.6, kExpensesTop, 91.5, 9.0), "33 invoiced"},
    };
    const struct {
        QRectF box;
        const char *digits, *what;
    } combs[] = {
        {PaperBox(95.0, 8.2, 95.1, 9.0), "1234563218", "2 spouse's NIP"},
        {PaperBox(7.1, kSpouseTop + 8.3, 183.0, 8.8), "21071963", "17 spouse's birth date"},
        {PaperBox(7.1, kCreditTop, 83.0, 9.0), "2003", "27 credit year"},
        {PaperBox(7.1, kBuildingTop, 91.5, 9.0), "2004", "29 start"},
        {PaperBox(98.6, kBuildingTop, 91.5, 9.0), "2006", "30 end"},
        {PaperBox(7.1, kSignaturesTop, 70.0, 12.0), "15042008", "34 date of filling"},
    };
    for (bool overprint : {false, true}) {
        SCOPED_TRACE(overprint ? "overprint" : "full");
        const auto pdf = RenderOf(id, overprint);
        for (const auto &w : words) {
            const QString shown = QString::fromUtf8(overprint ? w.over : w.full);
            EXPECT_NE(FindWordIn(pdf, shown, 1, w.box), nullptr) << w.what;
            if (shown != QString::fromUtf8(w.full)) { // the other case is nowhere
                EXPECT_EQ(FindWord(pdf, QString::fromUtf8(w.full)), nullptr) << w.what;
            }
        }
        for (const auto &c : combs)
            EXPECT_EQ(Joined(pdf, 1, c.box).remove(QRegularExpression("[^0-9]")), c.digits)
                << c.what;
    }
}

TEST_F(Pit2KPrint, YearsPrintOnlyFrom1901To2099) {
    const int id = Couple();
    const struct {
        int year;
        const char *printed;
    } cases[] = {{1900, ""}, {1901, "1901"}, {2099, "2099"}, {2100, ""}, {0, ""}};
    for (const auto &c : cases) {
        ASSERT_TRUE(dm->Exec("UPDATE Pit2K SET RokZak=?", {c.year}));
        for (bool overprint : {false, true}) {
            const auto pdf = RenderOf(id, overprint);
            const QString digits = Joined(pdf, 1, PaperBox(98.6, kBuildingTop, 91.5, 9.0))
                                       .remove(QRegularExpression("[^0-9]"));
            EXPECT_EQ(digits, c.printed) << c.year << (overprint ? " overprint" : " full");
        }
    }
}

TEST_F(Pit2KPrint, TheKindOfInvestmentIsCrossedInItsSquare) {
    const int id = Couple();
    TPit2K m(dm.get());
    for (int kind = 1; kind <= 4; ++kind) {
        ASSERT_TRUE(m.Load(id));
        m.SetInvestmentKind(kind, true);
        TPit2K_1Prev page(m);
        page.BeforePrint();
        const OverprintPage over = Pit2KOverprint(m, 1);
        for (int box = 1; box <= 4; ++box) {
            EXPECT_EQ(static_cast<TQRCheckBox *>(page.Find(QString("F31_%1").arg(box)))->Checked,
                      box == kind)
                << kind << " " << box;
            const bool marked =
                std::any_of(over.items.begin(), over.items.end(),
                            [&](const OverprintItem &i) { return i.pole == 35 + box; });
            EXPECT_EQ(marked, box == kind) << kind << " " << box;
        }
    }
}

TEST_F(Pit2KPrint, BothPagesGoOnOneSheetInDuplexAndOnlyTheFirstIsOverprinted) {
    const int id = Couple();
    auto printout = (*printouts::Find(kPit2K))(*dm, PrintTarget{id, 0, 1});
    ASSERT_NE(printout, nullptr);
    EXPECT_EQ(printout->pages.size(), 2u);
    EXPECT_TRUE(printout->duplex);
    EXPECT_EQ(printout->OverprintPageCount(), 1);
    const auto full = RenderOf(id, false);
    EXPECT_NE(FindWord(full, QString::fromUtf8("OBJAŚNIENIA"), 2), nullptr);
    EXPECT_NE(FindWord(full, "/2", 2), nullptr);
    const auto over = RenderOf(id, true);
    EXPECT_TRUE(
        std::none_of(over.begin(), over.end(), [](const PdfWord &w) { return w.page > 1; }));
}

TEST_F(Pit2KPrint, EveryOverprintedPositionHasACorrectionRow) {
    const int id = Couple();
    TPit2K m(dm.get());
    ASSERT_TRUE(m.Load(id));
    std::set<int> poles;
    for (int kind = 1; kind <= 4; ++kind) {
        m.SetInvestmentKind(kind, true);
        for (const OverprintItem &item : Pit2KOverprint(m, 1).items)
            poles.insert(item.pole);
    }
    for (int n = 1; n <= 39; ++n) // all but the kind itself (its squares 36 to 39) and 35
        EXPECT_EQ(poles.count(n), n == 31 || n == 35 ? 0u : 1u) << n;
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='PIT-2K' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
}

// A surname of 100 characters takes a smaller font and is cut at its box.
TEST_F(Pit2KPrint, ALongSurnameStaysInsideItsBox) {
    const QString surname = QString::fromUtf8("Brzęczyszczykiewicz").repeated(6).left(100);
    const int id = Couple(surname);
    for (bool overprint : {false, true}) {
        const auto pdf = RenderOf(id, overprint);
        const QString start = overprint ? QString::fromUtf8("Brzę") : QString::fromUtf8("BRZĘ");
        const QRectF box = PaperBox(7.1, kTaxpayerTop, 91.5, 8.6);
        int found = 0;
        for (const PdfWord &w : pdf) {
            if (!w.text.startsWith(start))
                continue;
            ++found;
            EXPECT_TRUE(w.left > box.left() && w.right < box.right())
                << (overprint ? "overprint " : "full ") << w.left << " " << w.right;
        }
        EXPECT_EQ(found, 1) << (overprint ? "overprint" : "full");
    }
}

TEST_F(Pit2KPrint, PdfCommandWritesTheStatement) {
    const int id = Couple();
    const int without = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Glowny", "PIT-37"}});
    const QString out = dir.filePath("cmd.pdf");
    const QString podatnik = QString::number(id);
    const struct {
        QStringList args;
        int code;
        const char *printed;
    } cases[] = {
        {{"--podatnik", podatnik}, headless::kDone, "KOWALSKI"},
        {{"--podatnik", podatnik, "--overprint"}, headless::kDone, "Kowalski"},
        {{"--podatnik", podatnik, "--rodz", "M"}, headless::kUsage, nullptr},
        {{"--podatnik", QString::number(without)}, headless::kNotFound, nullptr},
    };
    dm.reset(); // the command opens the store itself
    for (const auto &c : cases) {
        QFile::remove(out);
        const QStringList args = c.args + QStringList{"--form", "pit-2k", "--out", out};
        QString error;
        EXPECT_EQ(PrintFormToPdf(dir.path(), args, &error), c.code) << args.join(' ').toStdString();
        if (c.printed)
            EXPECT_NE(FindWord(PdfWords(out), c.printed, 1), nullptr) << c.printed;
        else
            EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
