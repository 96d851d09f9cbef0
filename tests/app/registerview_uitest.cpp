// The register's grid with the figures of each main return: sorted by any
// column, filtered to the returns with findings, refreshed after a save, and
// the current taxpayer and the commands still the ones the user sees.
#include "app/commands.h"
#include "app/globals.h"
#include "app/mainform.h"
#include "app/register.h"
#include "app/registercolumns.h"
#include "app/registerview.h"
#include "app/settingsfile.h"
#include "app/sortheader.h"
#include "forms/compute/summary.h"
#include "tests/office/generated_office.h"
#include "tests/support/store_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <set>

namespace {

const int kMainReturns[] = {kPit36, kPit36L, kPit37, kPit38};

class RegisterGrid : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        QFile::remove(ProgramSettings::Path());
        QString error;
        ASSERT_TRUE(generated::FillOffice(*dm, {40, false}, &error)) << error.toStdString();
        ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET Notatki = 'Notatka ' || PodatId"));
        form = std::make_unique<TMainForm>(*dm);
        form->Columns()->SetDeliveryInterval(0);
        form->resize(1200, 900);
        form->show();
        WaitForColumns();
    }
    void TearDown() override {
        form.reset();
        for (int code : kMainReturns)
            commands::RegisterEditor(code, nullptr);
        for (const char *name : {"Notes", "TaxpayerEdit"})
            commands::Register(name, nullptr);
        StoreTest::TearDown();
    }
    // Runs the event loop until every taxpayer's figures are in and up to date.
    void WaitForColumns() {
        auto done = [this] {
            for (int id : form->Register()->Ids())
                if (!form->Register()->Summary(id))
                    return false;
            return !form->Columns()->Busy();
        };
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(done());
    }
    QTableView *Grid() const { return form->findChild<QTableView *>("PodatnikGrid"); }
    TRegisterView *View() const { return form->View(); }
    QString Shown(int row, int column) const {
        return View()->index(row, column).data().toString();
    }
    QString Stored(const QString &column, int id) const {
        return dm->Scalar(QString("SELECT %1 FROM Podatnik WHERE PodatId=?").arg(column), {id})
            .toString();
    }
    void ClickHeader(int column) {
        QHeaderView *header = Grid()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        Grid()->scrollTo(View()->index(row, 0));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers,
                          QPoint(Grid()->columnViewportPosition(TRegisterModel::Nazwisko) + 5,
                                 Grid()->rowViewportPosition(row) + 3));
    }
    // The whole zloty of a shown amount; nothing for a blank cell.
    static std::optional<qint64> Amount(QString text) {
        text.remove(' ');
        return text.isEmpty() ? std::nullopt : std::optional<qint64>(text.toLongLong());
    }
    // The current taxpayer is the one the grid shows as current, with his notes.
    void ExpectCurrentIsShown() {
        const int row = Grid()->currentIndex().row();
        const int id = form->CurrentId();
        ASSERT_NE(id, 0);
        EXPECT_EQ(Shown(row, TRegisterModel::Nazwisko), Stored("Nazwisko", id));
        EXPECT_EQ(Shown(row, TRegisterModel::NIP), Stored("NIP", id));
        EXPECT_TRUE(Grid()->selectionModel()->isRowSelected(row, {}));
        EXPECT_EQ(form->findChild<QTextBrowser *>("NotatkiPane")->toPlainText(),
                  Stored("Notatki", id));
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(RegisterGrid, SortedByAnyHeaderTheCommandsAddressTheTaxpayerShown) {
    struct Case {
        int column;
        Qt::SortOrder order; // after one click, then after a second
    } cases[] = {{TRegisterModel::DoZaplaty, Qt::DescendingOrder},
                 {TRegisterModel::Nadplata, Qt::DescendingOrder},
                 {TRegisterModel::Bledy, Qt::DescendingOrder},
                 {TRegisterModel::Miasto, Qt::AscendingOrder}};
    for (const Case &c : cases) {
        for (Qt::SortOrder order :
             {c.order, c.order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder}) {
            SCOPED_TRACE(testing::Message() << c.column << " " << order);
            ClickHeader(c.column);
            ASSERT_EQ(Grid()->horizontalHeader()->sortIndicatorOrder(), order);
            // the arrow points up over rows that grow downwards, down over ones that fall
            auto *header = qobject_cast<TSortHeader *>(Grid()->horizontalHeader());
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->ArrowOf(c.column), order == Qt::AscendingOrder
                                                     ? QStyleOptionHeader::SortUp
                                                     : QStyleOptionHeader::SortDown);
            bool blank = false;
            std::optional<qint64> previous;
            for (int r = 0; r < View()->rowCount(); ++r) {
                EXPECT_EQ(Shown(r, TRegisterModel::Lp), QString::number(r + 1));
                if (!TRegisterModel::IsComputed(c.column))
                    continue;
                const std::optional<qint64> amount = Amount(Shown(r, c.column));
                EXPECT_TRUE(amount || r > 0) << "a blank first";
                EXPECT_FALSE(amount && blank) << "blanks come last, row " << r;
                blank = blank || !amount;
                if (amount && previous) {
                    EXPECT_TRUE(order == Qt::AscendingOrder ? *previous <= *amount
                                                            : *previous >= *amount)
                        << r;
                }
                previous = amount ? amount : previous;
            }
        }
    }
    // the register's own order back, and reversed
    ClickHeader(TRegisterModel::Nazwisko);
    EXPECT_EQ(View()->Ids(), form->Register()->Ids());
    ClickHeader(TRegisterModel::Nazwisko);
    std::vector<int> reversed = form->Register()->Ids();
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(View()->Ids(), reversed);

    // under a sort by the amount to pay: the mouse, the keyboard, the search
    // boxes and the commands all meet the taxpayer the grid shows
    ClickHeader(TRegisterModel::DoZaplaty);
    int edited = 0;
    for (int code : kMainReturns)
        commands::RegisterEditor(code, [&](const CommandContext &c) { edited = c.podatId; });
    std::vector<int> chosen;
    commands::Register("Notes", [&](const CommandContext &c) { chosen = c.chosen; });

    ClickRow(3);
    EXPECT_EQ(form->CurrentId(), View()->IdAt(3));
    ExpectCurrentIsShown();
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(form->CurrentId(), View()->IdAt(4));
    ExpectCurrentIsShown();
    form->Row(TMainForm::kMainRow).edit->click();
    EXPECT_EQ(edited, View()->IdAt(4));
    form->Action("Notatki")->trigger();
    EXPECT_EQ(chosen, std::vector<int>{View()->IdAt(4)});

    ClickRow(7, Qt::ShiftModifier); // rows 4 to 7, in view order
    form->Action("Notatki")->trigger();
    EXPECT_EQ(chosen, std::vector<int>(
                          {View()->IdAt(4), View()->IdAt(5), View()->IdAt(6), View()->IdAt(7)}));
    ClickRow(9, Qt::ControlModifier);
    form->Action("Notatki")->trigger();
    EXPECT_EQ(chosen, std::vector<int>({View()->IdAt(4), View()->IdAt(5), View()->IdAt(6),
                                        View()->IdAt(7), View()->IdAt(9)}));

    int last = 0; // low in the view, with a surname typed in plain letters
    for (int r = 0; r < View()->rowCount(); ++r)
        if (Stored("Nazwisko", View()->IdAt(r)).toLatin1() ==
            Stored("Nazwisko", View()->IdAt(r)).toUtf8())
            last = View()->IdAt(r);
    QTest::keyClicks(form->findChild<QLineEdit *>("EdNazwisko"), Stored("Nazwisko", last));
    EXPECT_EQ(form->CurrentId(), View()->IdAt(View()->FindSurname(Stored("Nazwisko", last))));
    EXPECT_EQ(Grid()->selectionModel()->selectedRows().size(), 1); // Shift of capitals
    ExpectCurrentIsShown();
    auto *nip = form->findChild<QLineEdit *>("EdNIP");
    nip->setText(Stored("NIP", last));
    form->findChild<QPushButton *>("SzukajNip")->click();
    EXPECT_EQ(form->CurrentId(), last);
    ExpectCurrentIsShown();
}

TEST_F(RegisterGrid, FilterWithFindings) {
    auto *filter = form->findChild<QCheckBox *>("ZBledami");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->text(), QString::fromUtf8("z błędami"));
    std::set<int> withFindings;
    for (int id : form->Register()->Ids())
        if (const ReturnSummary *s = form->Register()->Summary(id); s->findings > 0)
            withFindings.insert(id);
    ASSERT_FALSE(withFindings.empty());
    ASSERT_LT(withFindings.size(), size_t(form->Register()->rowCount()));

    filter->click();
    const std::vector<int> shown = View()->Ids();
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), withFindings);
    for (int r = 0; r < View()->rowCount(); ++r)
        EXPECT_EQ(Shown(r, TRegisterModel::Lp), QString::number(r + 1));
    EXPECT_TRUE(form->Action("Popraw")->isEnabled());
    ExpectCurrentIsShown();

    // a taxpayer whose only finding is his PESEL has it put right
    int fixed = 0;
    for (int id : shown)
        if (Stored("Pesel", id) == "44051401358" && form->Register()->Summary(id)->findings == 1)
            fixed = id;
    ASSERT_NE(fixed, 0);
    form->SelectTaxpayer(fixed);
    commands::Register("TaxpayerEdit", [this](const CommandContext &c) {
        ASSERT_TRUE(
            dm->Exec("UPDATE Podatnik SET Pesel='44051401359' WHERE PodatId=?", {c.podatId}));
    });
    form->Action("Popraw")->trigger();
    WaitForColumns();
    EXPECT_EQ(form->Register()->Summary(fixed)->findings, 0);
    EXPECT_EQ(View()->RowOf(fixed), -1); // he leaves the view
    EXPECT_EQ(View()->rowCount(), int(withFindings.size()) - 1);
    ExpectCurrentIsShown();

    // choosing him shows the whole register again
    form->SelectTaxpayer(fixed);
    EXPECT_FALSE(filter->isChecked());
    EXPECT_EQ(form->CurrentId(), fixed);
    ExpectCurrentIsShown();
}

// Whoever saves a return, the register's figures follow.
TEST_F(RegisterGrid, ASaveRefreshesTheTaxpayersFigures) {
    const int id = 1; // PIT-37
    commands::RegisterEditor(kPit37, [this](const CommandContext &c) {
        ASSERT_TRUE(
            dm->Exec("UPDATE Pit37 SET P35 = P35 + 1000000000 WHERE PodatId=?", {c.podatId}));
    });
    const std::pair<const char *, std::function<void()>> saves[] = {
        {"the return's editor",
         [&] {
             form->SelectTaxpayer(id);
             form->Row(TMainForm::kMainRow).edit->click();
         }},
        {"another program",
         [&] {
             RunSql(dm->DatabasePath(),
                    {"UPDATE Pit37 SET P35 = P35 + 1000000000 WHERE PodatId=1"});
             QEvent activate(QEvent::WindowActivate);
             QApplication::sendEvent(form.get(), &activate);
         }},
    };
    auto toPay = [&] {
        TRegisterModel *m = form->Register();
        return m->index(m->RowOf(id), TRegisterModel::DoZaplaty).data().toString();
    };
    for (const auto &[who, save] : saves) {
        SCOPED_TRACE(who);
        const QString before = toPay();
        save();
        WaitForColumns();
        const QString after = toPay();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, FormatMoney0(SummarizeMainReturn(*dm, id).toPay));
    }
}

} // namespace
