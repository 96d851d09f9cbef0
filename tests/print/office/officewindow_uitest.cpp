#include "app/commands.h"
#include "app/mainform.h"
#include "print/common/printrun.h"
#include "print/office/officedialog.h"
#include "print/office/officeprogress.h"
#include "print/office/pdfrun.h"
#include "print/office/wholereturn.h"
#include "tests/office/generated_office.h"
#include "tests/print/office/office_fixture.h"
#include "tests/support/ui_driver.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Runs act once ready() holds (looked at every 10 ms); the watch ends with its
// owner.
void WhenReady(QObject *owner, std::function<bool()> ready, std::function<void()> act) {
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, act] {
        if (!ready())
            return;
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start(10);
}

template <class W> W *Shown() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<W *>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// Runs act on the first window of type W once it is shown.
template <class W> void WhenShown(QObject *owner, std::function<void(W *)> act) {
    WhenReady(
        owner, [] { return Shown<W>() != nullptr; }, [act] { act(Shown<W>()); });
}

class OfficeWindow : public OfficeTest {
  protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // the remembered folder is this test's own, whatever other tests
        // running beside it remember
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        RegisterFormPrinters(*dm);
        WhenShown<QMessageBox>(&watches, [this](QMessageBox *box) {
            summary = box->text();
            box->accept();
        });
    }
    // Chooses the folder and the taxpayers (the chosen ones or all) and saves;
    // inspect sees the dialog first.
    void ChooseOnShow(bool chosenOnly, std::function<void(TOfficeOutputDlg *)> inspect = {}) {
        WhenShown<TOfficeOutputDlg>(&watches, [=, this](TOfficeOutputDlg *d) {
            if (inspect)
                inspect(d);
            d->findChild<QLineEdit *>("FolderPdf")->setText(out);
            d->findChild<QRadioButton *>(chosenOnly ? "Wybrani" : "Wszyscy")->setChecked(true);
            ButtonOf(d, "&Zapisz")->click();
        });
    }
    void TearDown() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        OfficeTest::TearDown();
    }
    QTemporaryDir settingsDir;
    QObject watches;
    QString summary;
};

// The "&Wydruk" menu ends, after a separator, with the whole-office items; the
// register chooses one taxpayer, so the PDF files are every taxpayer's. A
// taxpayer skipped is named with his NIP.
TEST_F(OfficeWindow, TheMenuWritesEveryTaxpayersPdfAndKeepsTheFolder) {
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET NIP='526-104-37-03' WHERE PodatId=?", {adamski}));
    TMainForm form(*dm);
    form.show();
    QMenu *print = nullptr;
    for (QAction *a : form.menuBar()->actions())
        if (a->text() == "&Wydruk")
            print = a->menu();
    ASSERT_NE(print, nullptr);
    const QList<QAction *> items = print->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items[items.size() - 3]->isSeparator());
    EXPECT_EQ(items[items.size() - 2], form.Action("ZeznaniaPdf"));
    EXPECT_EQ(items.last(), form.Action("ZeznaniaDrukarka"));

    bool chosenOffered = true;
    ChooseOnShow(false, [&](TOfficeOutputDlg *d) {
        chosenOffered = d->findChild<QRadioButton *>("Wybrani")->isEnabled();
    });
    form.Action("ZeznaniaPdf")->trigger();
    EXPECT_FALSE(chosenOffered);
    EXPECT_TRUE(summary.contains(
        QString::fromUtf8("Zapisano plików: 2, stron: 14, pominięto podatników: 1")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(
        QString::fromUtf8("Bez zapisanego zeznania: Adamski Adam (NIP 526-104-37-03)")))
        << summary.toStdString();
    EXPECT_EQ(FilesIn(out), QStringList({kowalskiPdf, zakPdf}));
    EXPECT_EQ(TOfficeOutputDlg::RememberedFolder(), out);
}

// A return that lacks a declared attachment is named among the failures and
// leaves no file; on the printer it prints nothing.
TEST_F(OfficeWindow, AnIncompleteReturnIsNamedAndNotWritten) {
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET PitO=3 WHERE PodatId=?", {kowalski}));
    const QString why = QString::fromUtf8("zeznanie niekompletne, dane podatnika wymieniają "
                                          "załącznik, którego nie wypełniono: PIT/O nr 3");
    const QString incomplete = "Kowalski Jan (NIP 526-000-12-46): " + why;
    TMainForm form(*dm);
    form.show();
    ChooseOnShow(false);
    form.Action("ZeznaniaPdf")->trigger();
    EXPECT_EQ(messages.Texts(),
              QStringList(QString::fromUtf8("Nie udało się zapisać zeznań:\n") + incomplete));
    EXPECT_TRUE(summary.contains(QString::fromUtf8(
        "Zapisano plików: 1, stron: 3, pominięto podatników: 1, nie udało się zapisać: 1")))
        << summary.toStdString();
    EXPECT_EQ(FilesIn(out), QStringList({zakPdf}));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("job.pdf"));
    const office::ReturnOutput o =
        office::PrintReturn(*dm, kowalski, printer, report::CurrentLook(), "Kowalski Jan");
    EXPECT_EQ(o.outcome, office::Outcome::Failed);
    EXPECT_EQ(o.message, why);
    EXPECT_FALSE(QFile::exists(dir.filePath("job.pdf")));
}

// "Anuluj" after the first file stops the run of the chosen taxpayers after
// the ones under way: the folder holds whole PDFs of chosen taxpayers alone.
TEST_F(OfficeWindow, CancelLeavesWholePdfsOfTheChosenOnly) {
    ASSERT_TRUE(generated::FillOffice(*dm, {60, true}));
    std::vector<int> chosen = office::RegisterOrder(*dm);
    chosen.erase(std::remove_if(chosen.begin(), chosen.end(), [this](int id) { return id <= zak; }),
                 chosen.end());
    ChooseOnShow(true);
    // "Anuluj" once the first taxpayer is done
    WhenReady(
        &watches,
        [] {
            auto *p = Shown<TOfficeProgress>();
            return p && !p->findChild<QLabel *>("Licznik")->text().startsWith("0 z");
        },
        [] { ButtonOf(Shown<TOfficeProgress>(), "Anuluj")->click(); });
    CommandContext c;
    c.chosen = chosen;
    (*commands::Find("OfficePdf"))(c);
    EXPECT_TRUE(summary.startsWith("Przerwano")) << summary.toStdString();
    const QStringList files = FilesIn(out);
    EXPECT_LT(files.size(), int(chosen.size()));
    EXPECT_FALSE(files.isEmpty());
    EXPECT_FALSE(files.contains(kowalskiPdf) || files.contains(zakPdf));
    ExpectWholePdfs(out, 5);
}

// One print job holds the whole return, named after the taxpayer, each form
// from its first page.
TEST_F(OfficeWindow, APrintJobHoldsTheWholeReturn) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("job.pdf"));
    const office::ReturnOutput o =
        office::PrintReturn(*dm, kowalski, printer, report::CurrentLook(), "Kowalski Jan");
    ASSERT_EQ(o.outcome, office::Outcome::Written) << o.message.toStdString();
    EXPECT_EQ(o.pages, 11);
    EXPECT_EQ(printer.docName(), "Kowalski Jan");
    const auto words = PdfWords(dir.filePath("job.pdf"));
    EXPECT_EQ(PageCount(words), 11);
    const struct {
        int page;
        const char *symbol;
    } firstPages[] = {{1, "PIT-37"}, {4, "PIT/D"}, {6, "PIT/O"}, {8, "PIT/O"}, {10, "NIP-3"}};
    const QRectF foot(0, 270, 210, 27);
    for (const auto &f : firstPages) {
        EXPECT_NE(FindWordIn(words, f.symbol, f.page, foot), nullptr) << f.symbol << f.page;
        EXPECT_NE(FindWordIn(words, "1", f.page, foot), nullptr) << "page 1 of " << f.symbol;
    }
}

} // namespace
