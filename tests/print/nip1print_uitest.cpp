#include "app/globals.h"
#include "app/headless.h"
#include "forms/nip1/nip1.h"
#include "forms/nip1/nip1frm.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/nip1/nip1pages.h"
#include "tests/print/fieldprint.h"
#include "tests/support/ui_driver.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <set>

namespace {

using fieldtable::Field;

const Field &FieldOf(int page, int n) {
    return FieldIn(nip1layout::PageFields(page), n);
}

QRectF BoxOf(int page, int n) {
    return ValueBox(FieldOf(page, n));
}

QString Joined(const std::vector<PdfWord> &words, int page, int n) {
    return JoinedIn(words, page, BoxOf(page, n));
}

QString SquareName(int n, int box) {
    return box == 0 ? QString("F%1").arg(n) : QString("F%1_%2").arg(n).arg(box);
}

class Nip1Print : public AttachmentPrintTest {
  protected:
    // A couple, each with a NIP-1: the taxpayer's filled on every page, the
    // spouse's with her name only.
    int Couple(const QString &surname = "Kowalski") {
        const int id = AddTaxpayer({{"Nazwisko", surname},
                                    {"Imie", "Jan"},
                                    {"NIP", "526-025-09-95"},
                                    {"DataUr", "1961-03-05"},
                                    {"Glowny", "PIT-36"},
                                    {"Sposob", 1},
                                    {"Nip1Pod", 1},
                                    {"Nip1Mal", 1},
                                    {"Kraj", "Polska"},
                                    {"Miasto", QString::fromUtf8("Łódź")},
                                    {"KodPoczt", "90-001"},
                                    {"MNazwisko", QString::fromUtf8("Żółć")},
                                    {"MImie", "Anna"}});
        Insert("NIP1", {{"PodatId", id},
                        {"Rodz", "P"},
                        {"F4_2", 1},
                        {"F5", QString::fromUtf8("Naczelnik Urzędu Skarbowego Łódź-Bałuty")},
                        {"F8", "61030512345"},
                        {"F16_2", 1},
                        {"F21_12", 1},
                        {"F37", 1},
                        {"F47", "Radom"},
                        {"F52", "Jan@Example.pl"},
                        {"F58", "2007-02-01"},
                        {"F59", "123456785"},
                        {"F60", QString::fromUtf8("Handel detaliczny\nUsługi transportowe")},
                        {"F62_2", 1},
                        {"F62_3", 1},
                        {"F64", "Bank Polski"},
                        {"F72", 1},
                        {"F78_2", 1},
                        {"F79_1", 1},
                        {"F80", "5260250995"},
                        {"F81", "Biuro Rachunkowe"},
                        {"F90", "90-002"},
                        {"F94", "2007-01-15"},
                        {"F96", "Sklep Jan Kowalski"},
                        {"F98", 1},
                        {"F104", "Piotrkowska"},
                        {"F110_2", 1},
                        {"F115", "Zgierska"},
                        {"F119", "91-003"},
                        {"F122", 2},
                        {"F123", 0},
                        {"F124_3", 1},
                        {"F124_6", 1},
                        {"F126", "Nowak"},
                        {"F127", "1234563218"},
                        {"F129", "2008-04-20"}});
        Insert("NIP1", {{"PodatId", id}, {"Rodz", "M"}, {"F4_1", 1}});
        return id;
    }
    std::vector<PdfWord> RenderOf(int id, int role, bool overprint) {
        return Render(kNip1, id, 1, overprint, role);
    }
};

TEST_F(Nip1Print, ValuesLandInTheirFieldsUpperCasedInFullPrintAndAsEnteredInOverprint) {
    const int id = Couple();
    const struct {
        int page, n;
        const char *full, *over;
    } words[] = {
        {1, 5, "NACZELNIK", "Naczelnik"},
        {1, 9, "KOWALSKI", "Kowalski"},
        {1, 34, "ŁÓDŹ", "Łódź"},
        {2, 47, "RADOM", "Radom"},
        {2, 52, "JAN@EXAMPLE.PL", "Jan@Example.pl"},
        {2, 64, "BANK", "Bank"},
        {3, 81, "BIURO", "Biuro"},
        {3, 96, "SKLEP", "Sklep"},
        {3, 104, "PIOTRKOWSKA", "Piotrkowska"},
        {4, 115, "ZGIERSKA", "Zgierska"},
        {4, 126, "NOWAK", "Nowak"},
    };
    const struct {
        int page, n;
        const char *text;
    } combs[] = {
        {1, 8, "61030512345"},  {1, 35, "90-001"},    {2, 58, "01022007"}, {2, 59, "123456785"},
        {3, 80, "5260250995"},  {3, 90, "90-002"},    {3, 94, "15012007"}, {4, 119, "91-003"},
        {4, 127, "1234563218"}, {4, 129, "20042008"}, {4, 122, "2"},       {4, 123, ""},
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
}

// The codes typed in the window take their form: the postal codes with their
// dash, the PKD code of the 2007 classification whole; saved and printed so.
// A postal code stored as five digits prints with its dash too.
TEST_F(Nip1Print, CodesTypedInTheWindowAreSavedAndPrintedWhole) {
    const int id = Couple();
    ASSERT_TRUE(dm->Exec("UPDATE NIP1 SET F48='00950' WHERE PodatId=? AND Rodz='P'", {id}));
    EXPECT_EQ(Joined(RenderOf(id, 0, false), 2, 48), "00-950");
    const struct {
        int page, n;
        const char *keys, *shown, *column;
    } typed[] = {
        {1, 35, "31042", "31-042", "KodPoczt"}, {2, 48, "02495", "02-495", "F48"},
        {2, 61, "5153b", "51.53.B", "F61"},     {3, 90, "90-010", "90-010", "F90"},
        {3, 108, "01234", "01-234", "F108"},    {4, 119, "9100x3", "91-003", "F119"},
    };
    {
        TNip1Frm frm(*dm, id, 0);
        ShowActiveWindow(&frm);
        for (const auto &t : typed) {
            ASSERT_TRUE(frm.JumpTo(t.n));
            auto *e = qobject_cast<QLineEdit *>(frm.Control(t.n));
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, t.keys);
            QTest::keyClick(e, Qt::Key_Tab);
            EXPECT_EQ(e->text(), t.shown) << t.n;
        }
        frm.PostBtn->click();
    }
    for (const auto &t : typed) {
        const QString table = t.n == 35 ? "Podatnik" : "NIP1";
        const QString rodz = t.n == 35 ? QString() : " AND Rodz='P'";
        EXPECT_EQ(
            dm->Scalar(QString("SELECT %1 FROM %2 WHERE PodatId=?%3").arg(t.column, table, rodz),
                       {id})
                .toString(),
            t.shown)
            << t.n;
    }
    for (bool overprint : {false, true}) {
        SCOPED_TRACE(overprint ? "overprint" : "full");
        const auto pdf = RenderOf(id, 0, overprint);
        for (const auto &t : typed)
            EXPECT_EQ(Joined(pdf, t.page, t.n), t.shown) << t.n;
    }
}

TEST_F(Nip1Print, FullPrintHasFourPagesEachWithItsFooter) {
    const auto pdf = RenderOf(Couple(), 0, false);
    std::set<int> pages;
    for (const PdfWord &w : pdf)
        pages.insert(w.page);
    EXPECT_EQ(pages, (std::set<int>{1, 2, 3, 4}));
    for (int page = 1; page <= 4; ++page) {
        EXPECT_NE(FindWord(pdf, "NIP-1", page), nullptr) << page;
        EXPECT_NE(FindWord(pdf, "/4", page), nullptr) << page;
    }
}

// The kind of business (60) is a list of lines: each stands in the box of 60
// under the one before, and lines beyond the box's room are left out, in
// both prints.
TEST_F(Nip1Print, TheLinesOf60StandOneUnderAnotherInsideTheirBox) {
    const int id = Couple();
    ASSERT_TRUE(dm->Exec("UPDATE NIP1 SET F60=? WHERE Rodz='P'",
                         {QString::fromUtf8("Handel detaliczny\nUsługi transportowe\nDoradztwo\n"
                                            "Produkcja\nNaprawy\nSzkolenia\nTłumaczenia")}));
    const char *const full[] = {"HANDEL", "USŁUGI", "DORADZTWO"};
    const char *const entered[] = {"Handel", "Usługi", "Doradztwo"};
    for (bool overprint : {false, true}) {
        SCOPED_TRACE(overprint ? "overprint" : "full");
        const auto pdf = RenderOf(id, 0, overprint);
        const Field &f = FieldOf(2, 60);
        const QRectF box = PaperBox(f.left, f.top, f.width, f.height);
        double above = 0;
        for (const char *line : overprint ? entered : full) {
            const PdfWord *w = FindWordIn(pdf, QString::fromUtf8(line), 2, box);
            ASSERT_NE(w, nullptr) << line;
            EXPECT_GT(w->top, above) << line;
            above = w->top;
        }
        for (const char *beyond : {"TŁUMACZENIA", "Tłumaczenia"})
            EXPECT_EQ(FindWord(pdf, QString::fromUtf8(beyond)), nullptr);
    }
}

// The squares set in the store are crossed, in full print on the page and in
// overprint by an X over them; no other square is.
TEST_F(Nip1Print, TheSetSquaresAndNoOthersAreCrossed) {
    const int id = Couple();
    TNip1 m(dm.get());
    ASSERT_TRUE(m.Load(id, 0));
    const std::set<QString> set = {"F4_2",  "F16_2", "F21_12", "F37",    "F62_2",  "F62_3", "F72",
                                   "F78_2", "F79_1", "F98",    "F110_2", "F124_3", "F124_6"};
    TNip1_1Prev page1(m);
    TNip1_2Prev page2(m);
    TNip1_3Prev page3(m);
    TNip1_4Prev page4(m);
    TNip1Page *pages[] = {&page1, &page2, &page3, &page4};
    const auto over = RenderOf(id, 0, true);
    int squares = 0;
    for (int page = 1; page <= 4; ++page) {
        TNip1Page &full = *pages[page - 1];
        full.BeforePrint();
        for (const Field &f : nip1layout::PageFields(page)) {
            for (const fieldtable::Square &s : f.squares) {
                const QString name = SquareName(f.n, s.box);
                const auto *square = static_cast<const TQRCheckBox *>(full.Find(name));
                ASSERT_NE(square, nullptr) << name.toStdString();
                ++squares;
                EXPECT_EQ(square->Checked, set.count(name) == 1) << name.toStdString();
                const QRectF at = PaperBox(square->Left - 1, square->Top - 2, 5, 6);
                EXPECT_EQ(FindWordIn(over, "X", page, at) != nullptr, set.count(name) == 1)
                    << name.toStdString();
            }
        }
    }
    EXPECT_EQ(squares, 42); // 36 of the groups and the six single squares
}

TEST_F(Nip1Print, TheSpousesFormShowsHerOwnData) {
    const int id = Couple();
    for (bool overprint : {false, true}) {
        const auto pdf = RenderOf(id, 1, overprint);
        const QString surname = QString::fromUtf8(overprint ? "Żółć" : "ŻÓŁĆ");
        EXPECT_NE(FindWordIn(pdf, surname, 1, BoxOf(1, 9)), nullptr);
        EXPECT_EQ(FindWord(pdf, overprint ? "Kowalski" : "KOWALSKI"), nullptr);
        EXPECT_TRUE(Joined(pdf, 1, 8).isEmpty());
        EXPECT_TRUE(Joined(pdf, 3, 96).isEmpty());
    }
}

TEST_F(Nip1Print, EveryOverprintedPositionHasACorrectionRow) {
    const int id = Couple();
    TNip1 m(dm.get());
    ASSERT_TRUE(m.Load(id, 0));
    const std::set<int> groups = {4, 6, 16, 21, 62, 78, 79, 110, 124};
    for (int n : {37, 38, 57, 72, 77, 98})
        m.SetBox(n, 0, true);
    std::set<int> poles;
    // every square of the groups in turn (a group keeps one box set)
    for (int page = 1; page <= 4; ++page) {
        for (const Field &f : nip1layout::PageFields(page)) {
            if (groups.count(f.n) == 0)
                continue;
            for (const fieldtable::Square &s : f.squares) {
                m.SetBox(f.n, s.box, true);
                std::set<int> once;
                for (int p = 1; p <= 4; ++p)
                    for (const OverprintItem &item : Nip1Overprint(m, p).items)
                        EXPECT_TRUE(once.insert(item.pole).second) << item.pole;
                poles.insert(once.begin(), once.end());
            }
        }
    }
    for (int n = 1; n <= 300; ++n) {
        // the office's boxes and the signature are not printed on; the
        // squares of the groups key their corrections from 201
        const bool printed =
            (n <= 129 && n != 2 && n != 3 && groups.count(n) == 0) || (n >= 201 && n <= 236);
        EXPECT_EQ(poles.count(n), printed ? 1u : 0u) << n;
    }
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='NIP-1' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
}

// A full business name of 80 characters takes a smaller font and stays whole
// inside its box.
TEST_F(Nip1Print, ALongBusinessNameStaysWholeInsideItsBox) {
    const int id = Couple();
    const QString name = QString::fromUtf8("Przedsiębiorstwo Handlowo-Usługowe Jan Kowalski "
                                           "i Wspólnicy Zakład w Łodzi")
                             .leftJustified(80, QChar('X'));
    ASSERT_EQ(name.size(), 80);
    ASSERT_TRUE(dm->Exec("UPDATE NIP1 SET F96=? WHERE Rodz='P'", {name}));
    for (bool overprint : {false, true}) {
        SCOPED_TRACE(overprint ? "overprint" : "full");
        const auto pdf = RenderOf(id, 0, overprint);
        const QRectF box = BoxOf(3, 96); // below the caption
        QString shown;
        for (const PdfWord &w : pdf) {
            if (w.page != 3 || w.top < box.top() || w.bottom > box.bottom())
                continue;
            EXPECT_TRUE(w.left > box.left() && w.right < box.right())
                << w.text.toStdString() << ": " << w.left << " to " << w.right;
            shown += (shown.isEmpty() ? "" : " ") + w.text;
        }
        EXPECT_EQ(shown, overprint ? name : name.toUpper());
    }
}

TEST_F(Nip1Print, PdfCommandPrintsEitherPersonsForm) {
    const int id = Couple();
    const int without = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Glowny", "PIT-36"}});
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
        {without, {}, headless::kNotFound, nullptr},
    };
    dm.reset(); // the command opens the store itself
    for (const auto &c : cases) {
        QFile::remove(out);
        const QStringList args =
            QStringList{"--podatnik", QString::number(c.podatnik), "--form", "NIP-1", "--out",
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
