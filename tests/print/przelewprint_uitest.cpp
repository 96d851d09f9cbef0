#include "app/commands.h"
#include "app/fields.h"
#include "app/globals.h"
#include "app/headless.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "print/common/drukfrm.h"
#include "print/common/pdfcommand.h"
#include "print/przelew/przelewfrm.h"
#include "print/przelew/przelewslip.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/pdf_words.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>

namespace {

using formstest::Text;

// The character printed in the box i of a field at (x, y) within the part
// whose top is partTop: its left edge at the box, its top at the line.
const PdfWord *CharAt(const std::vector<PdfWord> &words, const QString &ch, double x, double y) {
    for (const PdfWord &w : words)
        if (w.text == ch && std::abs(w.left - x) < 0.6 && w.top > y - 1.0 && w.top < y + 2.5)
            return &w;
    return nullptr;
}

TPrzelew Record(bool wplata) {
    TPrzelew p;
    p.nazwaA = "US WARSZAWA";
    p.nazwaB = "BIELANY";
    p.kontoUS = "61109010140000071219812874";
    p.kwota = Zl("1234.56");
    p.wplata = wplata;
    p.kontoNad = wplata ? "JED*DWA*TRZ*CZT*56/100" : "27114020040000300201355387";
    p.nadawca1 = "kowalski jan";
    p.nadawca2 = "WARSZAWA, POLNA 1";
    p.identyfikator = "5260250995";
    p.typ = "N";
    p.okres = "07r";
    p.symbol = "PIT37";
    p.identyf = "ZOB1";
    return p;
}

class PrzelewPrint : public FormsTest {
  protected:
    std::vector<PdfWord> Render(const TPrzelew &p) {
        const QString path = dir.filePath("przelew.pdf");
        QString error;
        EXPECT_TRUE(SavePrzelewPdf(*dm, p, path, &error)) << error.toStdString();
        return PdfWords(path);
    }
    // Every character of a field's text in its box, in both parts.
    void ExpectField(const std::vector<PdfWord> &words, int pole, const QString &text, double left,
                     double top) {
        for (const SlipField &f : SlipFields(Record(true)))
            if (f.pole == pole)
                for (double part : {0.0, kSlipSecondPart})
                    for (qsizetype i = 0; i < text.size(); ++i) {
                        if (text[i] == ' ')
                            continue;
                        const double x = left + f.x + i * kSlipCell, y = top + part + f.y;
                        EXPECT_NE(CharAt(words, text.mid(i, 1), x, y), nullptr)
                            << "field " << pole << " char " << i << " at " << x << ", " << y;
                    }
    }
};

TEST_F(PrzelewPrint, EveryCharacterFallsIntoItsBoxOnBothParts) {
    const auto words = Render(Record(true));
    const double left = kSlipLeft, top = kSlipTop;
    ExpectField(words, 1, "US WARSZAWA", left, top);
    ExpectField(words, 2, "BIELANY", left, top);
    ExpectField(words, 3, "61109010140000071219812874", left, top);
    ExpectField(words, 5, "1234,56-----", left, top);
    ExpectField(words, 6, "JED*DWA*TRZ*CZT*56/100", left, top);
    ExpectField(words, 7, "KOWALSKI JAN", left, top);
    ExpectField(words, 8, "WARSZAWA, POLNA 1", left, top);
    ExpectField(words, 9, "5260250995", left, top);
    ExpectField(words, 10, "N", left, top);
    ExpectField(words, 11, "07r", left, top); // the period as typed
    ExpectField(words, 12, "PIT37", left, top);
    ExpectField(words, 13, "ZOB1", left, top);
    for (double part : {0.0, kSlipSecondPart}) {
        EXPECT_NE(CharAt(words, "X", left + 48.5, top + part + 27.7), nullptr) << part;
        EXPECT_EQ(CharAt(words, "X", left + 43, top + part + 27.5), nullptr) << part;
    }
    for (const PdfWord &w : words)
        EXPECT_EQ(w.text.size(), 1) << w.text.toStdString(); // one character a box
}

TEST_F(PrzelewPrint, TransferMarksItsBoxAndTheMarginsMoveEverything) {
    Insert("Margin", {{"SymbolPit", "Przelew"}, {"Strona", 1}, {"Lewy", 3}, {"Gorny", -2}});
    const auto words = Render(Record(false));
    const double left = kSlipLeft + 3, top = kSlipTop - 2;
    ExpectField(words, 1, "US WARSZAWA", left, top);
    ExpectField(words, 6, "27114020040000300201355387", left, top);
    ExpectField(words, 5, "1234,56-----", left, top);
    for (double part : {0.0, kSlipSecondPart}) {
        const PdfWord *x = CharAt(words, "X", left + 43, top + part + 27.5);
        ASSERT_NE(x, nullptr) << part;
        EXPECT_GT(x->bottom - x->top, 4.0); // 14 pt, the other characters 10 pt
        EXPECT_EQ(CharAt(words, "X", left + 48.5, top + part + 27.7), nullptr) << part;
    }
    const PdfWord *digit = CharAt(words, "1", left + 79, top + 27.5);
    ASSERT_NE(digit, nullptr);
    EXPECT_LT(digit->bottom - digit->top, 4.0);
}

// The headless slip runs the checks of "Drukuj": each refusal names its
// finding, has its own exit code and writes nothing.
TEST_F(PrzelewPrint, PdfCommandWritesTheDefaultSlipAndRefusesWhatDrukujRefuses) {
    auto office = [&](const QVariantMap &row) {
        Insert("Urzedy", row);
        return dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    };
    const int full = office({{"Nazwa", "US"},
                             {"NazwaA", U("Urząd Skarbowy Warszawa")},
                             {"Konto", "61 1090 1014 0000 0712 1981 2874"}});
    const int noAccount = office({{"Nazwa", "US2"}, {"NazwaA", U("Urząd Skarbowy Radom")}});
    const int noName = office({{"Nazwa", "US3"}, {"Konto", "61 1090 1014 0000 0712 1981 2874"}});
    auto payer = [&](QVariantMap changes, const char *revenue, const char *advances = "6000.00") {
        if (!changes.contains("UrzadId"))
            changes["UrzadId"] = full;
        const int id = Couple(0, changes);
        if (revenue)
            InsertForm("Pit37", id, {{"P35", revenue}, {"P36", "1302.00"}, {"P39", advances}});
        return QString::number(id);
    };
    // a saved return with a stored value that cannot be read
    auto unreadable = [&] {
        const QString id = payer({}, "50000.00");
        EXPECT_TRUE(dm->Exec("UPDATE Pit37 SET P39='dużo' WHERE PodatId=?", {id.toInt()}));
        return id;
    };
    struct Case {
        const char *name;
        QString podatnik;
        int code;
        const char *message;
    } cases[] = {
        {"the default slip", payer({}, "50000.00"), headless::kDone, ""},
        {"an overpayment", payer({}, "50000.00", "20000.00"), headless::kRefused,
         "Kwota wpłaty/przelewu musi być podana."},
        {"no saved return", payer({}, nullptr), headless::kRefused,
         "Kwota wpłaty/przelewu musi być podana."},
        {"no tax office", payer({{"UrzadId", QVariant()}}, "50000.00"), headless::kRefused,
         "Nazwa i adres organu podatkowego muszą być podane."},
        {"an office without its name", payer({{"UrzadId", noName}}, "50000.00"), headless::kRefused,
         "Nazwa i adres organu podatkowego muszą być podane."},
        {"an office without its account", payer({{"UrzadId", noAccount}}, "50000.00"),
         headless::kRefused, "Numer rachunku bankowego organu podatkowego musi być podany."},
        {"no names", payer({{"Nazwisko", ""}, {"Imie", " "}}, "50000.00"), headless::kRefused,
         "Nazwa i adres zobowiązanego muszą być podane."},
        {"a blank NIP", payer({{"NIP", "   -   -  -  "}}, "50000.00"), headless::kRefused,
         "NIP zobowiązanego musi być podany."},
        {"an invalid NIP", payer({{"NIP", "526-025-09-96"}}, "50000.00"), headless::kRefused,
         "NIP zobowiązanego jest nieprawidłowy."},
        // 900 000 zł and more in words do not fit the boxes
        {"words beyond the boxes", payer({}, "900000.00"), headless::kRefused,
         "Kwota słownie nie mieści się w 27 kratkach formularza."},
        {"no such taxpayer", "999", headless::kNotFound, ""},
        // the advances unread would make the whole tax due
        {"a return that cannot be read", unreadable(), headless::kRefused,
         "Nie wszystkie zapisane wartości zeznania PIT-37 dają się odczytać"},
    };
    dm.reset(); // the command opens the store itself
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = dir.filePath(QString("%1.pdf").arg(c.name));
        QString error;
        const QStringList args = {"--podatnik", c.podatnik, "--form", "przelew", "--out", out};
        EXPECT_EQ(PrintFormToPdf(dir.path(), args, &error), c.code);
        const bool reported = *c.message ? error.startsWith(U(c.message)) : true;
        EXPECT_TRUE(reported) << error.toStdString();
        EXPECT_EQ(error.isEmpty(), c.code == headless::kDone) << error.toStdString();
        EXPECT_EQ(QFile::exists(out), c.code == headless::kDone);
    }
    const auto words = PdfWords(dir.filePath("the default slip.pdf"));
    for (double part : {0.0, kSlipSecondPart}) {
        const double top = kSlipTop + part;
        EXPECT_NE(CharAt(words, "3", kSlipLeft + 79, top + 27.5), nullptr);
        EXPECT_NE(CharAt(words, "K", kSlipLeft + 4.5, top + 45), nullptr);
        EXPECT_NE(CharAt(words, "T", kSlipLeft + 4.5, top + 36), nullptr); // TRZ*DWA*…
        EXPECT_NE(CharAt(words, "X", kSlipLeft + 48.5, top + 27.7), nullptr);
    }
}

TEST_F(PrzelewPrint, PdfCommandUsage) {
    const QString podatnik = QString::number(Couple(0));
    dm.reset();
    const QString out = dir.filePath("slip.pdf");
    for (const QStringList &args :
         {QStringList{"--podatnik", podatnik, "--form", "PRZELEW"},
          QStringList{"--podatnik", podatnik, "--form", "PRZELEW", "--out", out, "--rodz", "M"}}) {
        QString error;
        EXPECT_EQ(PrintFormToPdf(dir.path(), args, &error), headless::kUsage);
        EXPECT_FALSE(error.isEmpty());
    }
}

class PrzelewFrm : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        Settings() = GlobalSettings{};
        Insert("Urzedy", {{"Nazwa", "US"},
                          {"NazwaA", U("Urząd Skarbowy Warszawa")},
                          {"NazwaB", "Bielany"},
                          {"Konto", "61 1090 1014 0000 0712 1981 2874"}});
    }
    std::unique_ptr<TPrzelewFrm> Open(const QVariantMap &changes = {}) {
        QVariantMap row = changes;
        row["UrzadId"] = dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
        row.insert("Konto", "27 1140-2004 0000 3002 0135 5387");
        id = Couple(0, row);
        InsertForm("Pit37", id, {{"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}});
        auto f = std::make_unique<TPrzelewFrm>(*dm, id);
        EXPECT_TRUE(f->Loaded());
        return f;
    }
    void ShowActive(QWidget *w) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    int id = 0;
};

// A return with a stored value that cannot be read gives the window no amount,
// and the clerk is told why when it opens.
TEST_F(PrzelewFrm, AReturnThatCannotBeReadGivesNoAmountAndSaysWhy) {
    Open();
    ASSERT_TRUE(dm->Exec("UPDATE Pit37 SET P39='dużo' WHERE PodatId=?", {id}));
    messages.Clear();
    TPrzelewFrm f(*dm, id);
    EXPECT_EQ(f.EdKwota->Value(), Money());
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().front().startsWith(
        U("Nie wszystkie zapisane wartości zeznania PIT-37 dają się odczytać")));
}

TEST_F(PrzelewFrm, OpensWithTheDefaultsAndSwitchesTheSixthField) {
    auto f = Open({{"Konto", "27 1140-2004 0000 3002 0135 5387"}});
    EXPECT_EQ(Text(f->windowTitle()), Text("Przelew/Wpłata - Kowalski Jan"));
    EXPECT_EQ(Text(f->EdNazwaAUS->text()), Text("URZĄD SKARBOWY WARSZAWA"));
    EXPECT_EQ(f->EdKontoUS->text(), "61109010140000071219812874");
    EXPECT_EQ(f->EdKwota->Value(), Zl("3262.00"));
    EXPECT_TRUE(f->Wplata->isChecked());
    EXPECT_EQ(Text(f->LblKontoNad->text()), Text("K&wota słownie"));
    EXPECT_EQ(Text(f->EdKontoNad->text()), Text("TRZ*DWA*SZE*DWA*0/100"));
    EXPECT_EQ(f->EdTyp->currentText(), "N - NIP");
    EXPECT_EQ(f->EdSymbol->currentText(), "PIT37");
    EXPECT_EQ(f->EdOkres->text(), "07R");
    EXPECT_EQ(f->EdIdentyf->text(), "");
    f->Przelew->setChecked(true);
    EXPECT_EQ(Text(f->LblKontoNad->text()), Text("Numer rachunku banko&wego zobowiązanego"));
    EXPECT_EQ(f->EdKontoNad->text(), "27114020040000300201355387"); // all 26 digits
    f->Wplata->setChecked(true);
    EXPECT_EQ(Text(f->EdKontoNad->text()), Text("TRZ*DWA*SZE*DWA*0/100"));
    // typed text is upper case
    QTest::keyClicks(f->EdIdentyf, "ab1");
    EXPECT_EQ(f->EdIdentyf->text(), "AB1");
}

TEST_F(PrzelewFrm, LongPrefillsAreCutVisiblyAndCanBeEdited) {
    auto f = Open({{"Nazwisko", U("Grzegorzewska-Brzęczyszczykiewicz")}, {"Imie", "Anna"}});
    EXPECT_EQ(f->EdNadawca1->text().size(), 27);
    EXPECT_TRUE(HasMarker(f->EdNadawca1));
    EXPECT_TRUE(f->EdNadawca1->toolTip().contains(U("BRZĘCZYSZCZYKIEWICZ ANNA")));
    EXPECT_FALSE(HasMarker(f->EdNadawca2));
    f->EdNadawca1->setText("");
    QTest::keyClicks(f->EdNadawca1, "GRZEGORZEWSKA-B. ANNA");
    EXPECT_FALSE(HasMarker(f->EdNadawca1));
}

TEST_F(PrzelewFrm, AmountIsRoundedToGroszeAndTheWordsFollowIt) {
    auto f = Open();
    Type(f->EdKwota, "12,345");
    EXPECT_EQ(f->EdKwota->Value(), Zl("12.35"));
    EXPECT_EQ(Text(f->EdKontoNad->text()), Text("JED*DWA*35/100"));
    Type(f->EdKwota, "150000");
    EXPECT_EQ(f->EdKontoNad->text().size(), 27); // as much as the field holds, marked
    EXPECT_TRUE(HasMarker(f->EdKontoNad));
    // words that would be cut are never printed
    EXPECT_FALSE(f->Checked());
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_TRUE(messages.entries[0].text.startsWith(U("Kwota słownie nie mieści się")));
    // by transfer the words are not needed
    f->Przelew->setChecked(true);
    EXPECT_FALSE(HasMarker(f->EdKontoNad));
    EXPECT_TRUE(f->Checked());
}

// Copies printed to a PDF file are the pages of that one file.
TEST_F(PrzelewFrm, CopiesPrintedToAPdfFileAreItsPages) {
    auto f = Open();
    const QString out = dir.filePath("przelew.pdf");
    OnNextDialog([&](QDialog *d) {
        auto *druk = qobject_cast<TDrukFrm *>(d);
        ASSERT_NE(druk, nullptr);
        druk->Printer().setOutputFormat(QPrinter::PdfFormat);
        druk->Printer().setOutputFileName(out);
        druk->LiczbaKopii->setValue(3);
        druk->Drukuj->click();
    });
    f->DrukujClick();
    EXPECT_TRUE(messages.entries.empty()) << messages.Texts().join('\n').toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    ASSERT_EQ(PdfPageCount(out), 3);
    const std::vector<PdfWord> words = PdfWords(out);
    EXPECT_NE(CharAt(words, "3", kSlipLeft + 79, kSlipTop + 27.5), nullptr); // 3262,00
    for (int page : {2, 3})
        EXPECT_EQ(PageContent(words, page), PageContent(words, 1)) << page;
}

TEST_F(PrzelewFrm, PrintingFromInsideTheAmountTakesTheNewAmountAndItsWords) {
    auto f = Open();
    ShowActive(f.get());
    f->EdKwota->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f->EdKwota->hasFocus());
    f->EdKwota->setText("500,5");
    // Enter presses "&Drukuj" while the focus stays in the amount; the
    // overprint dialog is cancelled, so the transfer dialog stays open
    OnNextDialog([](QDialog *d) { d->reject(); });
    QTest::keyClick(f->EdKwota, Qt::Key_Return);
    EXPECT_TRUE(messages.entries.empty()) << messages.Texts().join('\n').toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Dane().kwota, Zl("500.50"));
    EXPECT_EQ(Text(f->EdKontoNad->text()), Text("PIĘ*ZER*ZER*50/100"));
    const TPrzelew p = BuildPrzelew(f->Dane());
    EXPECT_EQ(SlipAmount(p.kwota), "500,50------");
}

TEST_F(PrzelewFrm, ChecksWarnAndGoToTheField) {
    auto f = Open();
    ShowActive(f.get());
    struct Case {
        std::function<void(TPrzelewFrm &)> change;
        const char *message;
    } cases[] = {
        {[](TPrzelewFrm &f) { f.EdNIP->setText("526-025-09-96"); },
         "NIP zobowiązanego jest nieprawidłowy."},
        {[](TPrzelewFrm &f) { f.EdKwota->SetValue(Money()); },
         "Kwota wpłaty/przelewu musi być podana."},
        {[](TPrzelewFrm &f) { f.EdNazwaAUS->setText(" "); },
         "Nazwa i adres organu podatkowego muszą być podane."},
    };
    QWidget *expected[] = {f->EdNIP, f->EdKwota, f->EdNazwaAUS};
    int i = 0;
    for (const Case &c : cases) {
        messages.Clear();
        c.change(*f);
        EXPECT_FALSE(f->Checked());
        QApplication::processEvents();
        ASSERT_EQ(messages.entries.size(), 1u) << i;
        EXPECT_EQ(messages.entries[0].kind, "warning");
        EXPECT_EQ(Text(messages.entries[0].text), Text(c.message));
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << i;
        ++i;
    }
}

TEST_F(PrzelewFrm, AReturnOutsideTheFourGivesNoAmountAndNoSymbol) {
    auto f = Open({{"Glowny", "PIT-40"}});
    EXPECT_EQ(f->EdKwota->Value(), Money());
    EXPECT_EQ(f->EdSymbol->currentText(), "");
    EXPECT_EQ(Text(f->EdKontoNad->text()), Text("ZER*0/100"));
    EXPECT_FALSE(f->Checked());
    EXPECT_EQ(Text(messages.entries.at(0).text), Text("Kwota wpłaty/przelewu musi być podana."));
}

} // namespace

namespace {

TEST_F(PrzelewFrm, MainWindowsTransferOpensTheDialogForTheTaxpayer) {
    RegisterPrzelewWindow(*dm);
    const CommandHandler *transfer = commands::Find("Transfer");
    ASSERT_NE(transfer, nullptr);
    auto f = Open();
    QString caption;
    OnNextDialog([&caption](QDialog *d) {
        caption = d->windowTitle();
        if (qEnvironmentVariableIsSet("ULVO_SHOT"))
            d->grab().save(qEnvironmentVariable("ULVO_SHOT"));
        d->reject();
    });
    CommandContext c;
    c.podatId = id;
    (*transfer)(c);
    EXPECT_EQ(Text(caption), Text("Przelew/Wpłata - Kowalski Jan"));
}

} // namespace
