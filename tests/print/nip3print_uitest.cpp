#include "app/globals.h"
#include "app/headless.h"
#include "forms/nip3/nip3.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/nip3/nip3pages.h"
#include "tests/print/fieldprint.h"

#include <QFile>
#include <QRegularExpression>
#include <set>

namespace {

using fieldtable::Field;

const Field &FieldOf(int page, int n) {
    return FieldIn(page == 1 ? nip3layout::Page1Fields() : nip3layout::Page2Fields(), n);
}

QRectF BoxOf(int page, int n) {
    return ValueBox(FieldOf(page, n));
}

QString Joined(const std::vector<PdfWord> &words, int page, int n) {
    return JoinedIn(words, page, BoxOf(page, n));
}

class Nip3Print : public AttachmentPrintTest {
  protected:
    // A couple, each with a NIP-3: the taxpayer's filled in every part, the
    // spouse's with her name only.
    int Couple(const QString &surname = "Kowalski") {
        const int id = AddTaxpayer({{"Nazwisko", surname},
                                    {"Imie", "Jan"},
                                    {"NIP", "526-025-09-95"},
                                    {"DataUr", "1961-03-05"},
                                    {"Glowny", "PIT-37"},
                                    {"Sposob", 1},
                                    {"Nip3Pod", 1},
                                    {"Nip3Mal", 1},
                                    {"Kraj", "Polska"},
                                    {"Miasto", QString::fromUtf8("Łódź")},
                                    {"KodPoczt", "90-001"},
                                    {"MNazwisko", QString::fromUtf8("Żółć")},
                                    {"MImie", "Anna"}});
        Insert("Nip3", {{"PodatId", id},
                        {"Rodz", "P"},
                        {"F4_2", 1},
                        {"F5", QString::fromUtf8("Naczelnik Urzędu Skarbowego Łódź-Bałuty")},
                        {"F6_1", 1},
                        {"F8", "61030512345"},
                        {"F12", QString::fromUtf8("Józef")},
                        {"F16_2", 1},
                        {"F21_9", 1},
                        {"F38", 1},
                        {"F39", "1990-01-03"},
                        {"F47", "Radom"},
                        {"F48", "26-600"},
                        {"F52", "Jan@Example.pl"},
                        {"F56", "12 3456 7890"},
                        {"F57", 1},
                        {"F58", "2007-12-31"},
                        {"F59", 1},
                        {"F61", "Jan"},
                        {"F63", "5260250995"},
                        {"F65", "2008-04-20"},
                        {"F67", "1234563218"},
                        {"F68", "Biuro Rachunkowe"}});
        Insert("Nip3", {{"PodatId", id}, {"Rodz", "M"}, {"F4_1", 1}});
        return id;
    }
    std::vector<PdfWord> RenderOf(int id, int role, bool overprint) {
        return Render(kNip3, id, 1, overprint, role);
    }
};

TEST_F(Nip3Print, ValuesLandInTheirFieldsUpperCasedInFullPrintAndAsEnteredInOverprint) {
    const int id = Couple();
    const struct {
        int page, n;
        const char *full, *over;
    } words[] = {
        {1, 5, "NACZELNIK", "Naczelnik"},
        {1, 9, "KOWALSKI", "Kowalski"},
        {1, 10, "JAN", "Jan"},
        {1, 12, "JÓZEF", "Józef"},
        {1, 27, "POLSKA", "Polska"},
        {1, 34, "ŁÓDŹ", "Łódź"},
        {2, 47, "RADOM", "Radom"},
        {2, 52, "JAN@EXAMPLE.PL", "Jan@Example.pl"},
        {2, 56, "1234567890", "1234567890"}, // kept without its blanks
        {2, 68, "BIURO", "Biuro"},
    };
    const struct {
        int page, n;
        const char *text;
    } combs[] = {
        {1, 8, "61030512345"}, {1, 14, "05031961"}, {1, 35, "90-001"},
        {2, 39, "03011990"},   {2, 48, "26-600"},   {2, 58, "31122007"},
        {2, 63, "5260250995"}, {2, 65, "20042008"}, {2, 67, "1234563218"},
    };
    for (bool overprint : {false, true}) {
        SCOPED_TRACE(overprint ? "overprint" : "full");
        const auto pdf = RenderOf(id, 0, overprint);
        for (const auto &w : words) {
            const QString shown = QString::fromUtf8(overprint ? w.over : w.full);
            EXPECT_NE(FindWordIn(pdf, shown, w.page, BoxOf(w.page, w.n)), nullptr) << w.n;
            if (shown != QString::fromUtf8(w.full)) {
                EXPECT_EQ(FindWord(pdf, QString::fromUtf8(w.full)), nullptr) << w.n;
            }
        }
        for (const auto &c : combs)
            EXPECT_EQ(Joined(pdf, c.page, c.n).remove(QRegularExpression("[^0-9-]")), c.text)
                << c.n;
        EXPECT_TRUE(Joined(pdf, 1, 7).isEmpty()); // nothing stored, nothing printed
    }
    EXPECT_NE(FindWord(RenderOf(id, 0, false), "NIP-3", 2), nullptr);
}

// The squares set in the store are crossed, in full print on the page and in
// overprint by an X over them; no other square is.
TEST_F(Nip3Print, TheSetSquaresAndNoOthersAreCrossed) {
    const int id = Couple();
    TNip3 m(dm.get());
    ASSERT_TRUE(m.Load(id, 0));
    const std::set<QString> set = {"F4_2", "F6_1", "F16_2", "F21_9", "F38", "F57", "F59"};
    TNip3_1Prev page1(m);
    TNip3_2Prev page2(m);
    page1.BeforePrint();
    page2.BeforePrint();
    const auto over = RenderOf(id, 0, true);
    for (int page : {1, 2}) {
        for (const Field &f : page == 1 ? nip3layout::Page1Fields() : nip3layout::Page2Fields()) {
            for (const fieldtable::Square &s : f.squares) {
                const QString name =
                    s.box == 0 ? QString("F%1").arg(f.n) : QString("F%1_%2").arg(f.n).arg(s.box);
                const TPitPage &full = page == 1 ? static_cast<TPitPage &>(page1) : page2;
                const auto *square = static_cast<const TQRCheckBox *>(full.Find(name));
                ASSERT_NE(square, nullptr) << name.toStdString();
                EXPECT_EQ(square->Checked, set.count(name) == 1) << name.toStdString();
                const QRectF at = PaperBox(square->Left - 1, square->Top - 2, 5, 6);
                EXPECT_EQ(FindWordIn(over, "X", page, at) != nullptr, set.count(name) == 1)
                    << name.toStdString();
            }
        }
    }
}

TEST_F(Nip3Print, TheSpousesFormShowsHerOwnData) {
    const int id = Couple();
    for (bool overprint : {false, true}) {
        const auto pdf = RenderOf(id, 1, overprint);
        const QString surname = QString::fromUtf8(overprint ? "Żółć" : "ŻÓŁĆ");
        EXPECT_NE(FindWordIn(pdf, surname, 1, BoxOf(1, 9)), nullptr);
        EXPECT_EQ(FindWord(pdf, overprint ? "Kowalski" : "KOWALSKI"), nullptr);
        EXPECT_TRUE(Joined(pdf, 1, 8).isEmpty());
    }
}

TEST_F(Nip3Print, EveryOverprintedPositionHasACorrectionRow) {
    const int id = Couple();
    TNip3 m(dm.get());
    ASSERT_TRUE(m.Load(id, 0));
    std::set<int> poles;
    for (int box : {1, 2}) { // each square of the groups once
        for (int n : {4, 6, 16})
            m.SetBox(n, box, true);
        for (int changed : {8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20})
            m.SetBox(21, changed, true);
        for (int n : {37, 38, 57, 59, 60})
            m.SetBox(n, 0, true);
        for (int page : {1, 2})
            for (const OverprintItem &item : Nip3Overprint(m, page).items)
                poles.insert(item.pole);
    }
    for (int n = 1; n <= 118; ++n) {
        // the office's boxes, the signature and the groups (their squares
        // from 101 on) are not printed on
        const bool printed =
            (n <= 68 && n != 2 && n != 3 && n != 4 && n != 6 && n != 16 && n != 21 && n != 66) ||
            n >= 101;
        EXPECT_EQ(poles.count(n), printed ? 1u : 0u) << n;
    }
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='NIP-3' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
}

// A surname and a first name of 100 characters take a smaller font and are
// cut at their boxes.
TEST_F(Nip3Print, LongNamesStayInsideTheirBoxes) {
    const QString surname = QString::fromUtf8("Brzęczyszczykiewicz").repeated(6).left(100);
    const int id = Couple(surname);
    ASSERT_TRUE(dm->Exec("UPDATE Nip3 SET F11=? WHERE Rodz='P'", {QString(100, QChar('W'))}));
    for (bool overprint : {false, true}) {
        SCOPED_TRACE(overprint ? "overprint" : "full");
        const auto pdf = RenderOf(id, 0, overprint);
        const struct {
            int n;
            QString start;
        } names[] = {{9, QString::fromUtf8(overprint ? "Brzę" : "BRZĘ")}, {11, "WWW"}};
        for (const auto &name : names) {
            const Field &f = FieldOf(1, name.n);
            const QRectF box = PaperBox(f.left, f.top, f.width, f.height);
            int found = 0;
            for (const PdfWord &w : pdf) {
                if (!w.text.startsWith(name.start))
                    continue;
                ++found;
                EXPECT_TRUE(w.left > box.left() && w.right < box.right())
                    << name.n << ": " << w.left << " to " << w.right;
            }
            EXPECT_EQ(found, 1) << name.n;
        }
    }
}

TEST_F(Nip3Print, PdfCommandPrintsEitherPersonsForm) {
    const int id = Couple();
    const int without = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Glowny", "PIT-37"}});
    const QString out = dir.filePath("cmd.pdf");
    const struct {
        int podatnik;
        QStringList args;
        int code;
        const char *printed;
    } cases[] = {
        {id, {}, headless::kDone, "KOWALSKI"},
        {id, {"--rodz", "M", "--overprint"}, headless::kDone, "Anna"},
        {without, {"--rodz", "M"}, headless::kNotFound, nullptr},
    };
    dm.reset(); // the command opens the store itself
    for (const auto &c : cases) {
        QFile::remove(out);
        const QStringList args =
            QStringList{"--podatnik", QString::number(c.podatnik), "--form", "NIP-3", "--out",
                        out} +
            c.args;
        QString error;
        EXPECT_EQ(PrintFormToPdf(dir.path(), args, &error), c.code) << args.join(' ').toStdString();
        if (c.printed)
            EXPECT_NE(FindWord(PdfWords(out), c.printed, 1), nullptr) << c.printed;
        else
            EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
