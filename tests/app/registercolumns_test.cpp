// The register's figures of each main return, computed in the background:
// they agree with the `compute` command, the newest request for a taxpayer
// wins, and stopping leaves no work behind.
#include "app/globals.h"
#include "app/headless.h"
#include "app/register.h"
#include "app/registercolumns.h"
#include "forms/compute/compute.h"
#include "tests/office/generated_office.h"
#include "tests/support/store_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <set>
#include <thread>

namespace {

class RegisterColumns : public StoreTest {
  protected:
    void Fill(int taxpayers) {
        QString error;
        ASSERT_TRUE(generated::FillOffice(*dm, {taxpayers, false}, &error)) << error.toStdString();
        model = std::make_unique<TRegisterModel>(*dm);
        ASSERT_TRUE(model->Reload());
        columns = std::make_unique<TRegisterColumns>(*model, dir.path());
        columns->SetDeliveryInterval(0);
    }
    void TearDown() override {
        columns.reset();
        model.reset();
        StoreTest::TearDown();
    }
    int Known() const {
        int known = 0;
        for (int id : model->Ids())
            known += model->Summary(id) != nullptr;
        return known;
    }
    // Runs the event loop until every taxpayer has his figures.
    void WaitForAll() {
        QElapsedTimer waited;
        waited.start();
        while ((columns->Busy() || Known() < model->rowCount()) && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(Known(), model->rowCount());
    }
    QString Cell(int id, int column) const {
        return model->index(model->RowOf(id), column).data().toString();
    }
    // What `compute` says of the taxpayer's main return.
    struct Computed {
        QString symbol;
        bool saved = false;
        QString toPay, overpaid, findings; // as the register shows them
    };
    Computed Compute(int id) {
        static const std::map<QString, int> toPayPosition = {
            {"PIT-36", 199}, {"PIT-36L", 63}, {"PIT-37", 114}, {"PIT-38", 43}};
        Computed c;
        c.symbol = dm->Scalar("SELECT Glowny FROM Podatnik WHERE PodatId=?", {id}).toString();
        QByteArray out;
        QString error;
        const int code = ComputeForm(
            dir.path(), {"--podatnik", QString::number(id), "--form", c.symbol}, &out, &error);
        EXPECT_TRUE(code == headless::kDone || code == headless::kNotFound) << code;
        if (code != headless::kDone)
            return c;
        c.saved = true;
        const QJsonObject json = QJsonDocument::fromJson(out).object();
        const QJsonObject positions = json["positions"].toObject();
        auto whole = [&](int position) {
            const Money value =
                *Money::Parse(positions[QString::number(position)].toObject()["value"].toString());
            return FormatMoney0(value) == "0" ? QString() : FormatMoney0(value);
        };
        c.toPay = whole(toPayPosition.at(c.symbol));
        c.overpaid = whole(toPayPosition.at(c.symbol) + 1);
        c.findings = QString::number(json["errors"].toArray().size());
        return c;
    }
    void ExpectAgrees(int id) {
        SCOPED_TRACE(id);
        const Computed c = Compute(id);
        EXPECT_EQ(Cell(id, TRegisterModel::Zeznanie), c.symbol);
        EXPECT_EQ(Cell(id, TRegisterModel::DoZaplaty), c.toPay);
        EXPECT_EQ(Cell(id, TRegisterModel::Nadplata), c.overpaid);
        EXPECT_EQ(Cell(id, TRegisterModel::Bledy), c.saved ? c.findings : QString());
    }

    std::unique_ptr<TRegisterModel> model;
    std::unique_ptr<TRegisterColumns> columns;
};

TEST_F(RegisterColumns, AgreeWithComputeForAGeneratedOffice) {
    Fill(40);
    columns->SetWorkers(2);
    columns->RefreshUnknown(model->Ids());
    WaitForAll();
    std::set<QString> seen; // every kind of result is met
    for (int id : model->Ids()) {
        ExpectAgrees(id);
        const Computed c = Compute(id);
        seen.insert(c.symbol);
        if (!c.saved)
            seen.insert("unsaved");
        if (!c.toPay.isEmpty())
            seen.insert("to pay");
        if (!c.overpaid.isEmpty())
            seen.insert("overpaid");
        if (c.findings.toInt() > 0)
            seen.insert("findings");
    }
    EXPECT_EQ(seen, std::set<QString>({"PIT-36", "PIT-36L", "PIT-37", "PIT-38", "unsaved", "to pay",
                                       "overpaid", "findings"}));
}

// A save asks for the taxpayer again; a result of the data before it, still
// on its way, never shows.
TEST_F(RegisterColumns, TheNewestRequestWins) {
    Fill(4);
    const int id = 1; // PIT-37
    columns->RefreshUnknown(model->Ids());
    WaitForAll();
    const QString before = Cell(id, TRegisterModel::DoZaplaty);

    ASSERT_TRUE(dm->Exec("UPDATE Pit37 SET P35 = P35 + 2000000000 WHERE PodatId=?", {id}));
    const int computed = columns->Computed();
    columns->Refresh({id});
    while (columns->Computed() == computed) // its result waits for the event loop
        std::this_thread::yield();
    const QString meanwhile = Compute(id).toPay;
    ASSERT_NE(meanwhile, before);
    ASSERT_TRUE(dm->Exec("UPDATE Pit37 SET P35 = P35 + 3000000000 WHERE PodatId=?", {id}));
    columns->Refresh({id});
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(Cell(id, TRegisterModel::DoZaplaty), meanwhile);
    WaitForAll();
    ExpectAgrees(id);
    EXPECT_NE(Cell(id, TRegisterModel::DoZaplaty), meanwhile);
}

int Threads() {
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Stopping mid-run, or dropping the work with its owner, ends every thread;
// nothing arrives afterwards and a later request computes the rest.
TEST_F(RegisterColumns, StopMidRun) {
    Fill(300);
    const int threads = Threads();
    {
        TRegisterColumns dropped(*model, dir.path());
        dropped.RefreshUnknown(model->Ids());
        while (dropped.Computed() == 0)
            std::this_thread::yield();
    }
    EXPECT_EQ(Threads(), threads);

    columns->RefreshUnknown(model->Ids());
    while (columns->Computed() < 10)
        std::this_thread::yield();
    QCoreApplication::sendPostedEvents(); // some have come in
    columns->Stop();
    EXPECT_FALSE(columns->Busy());
    EXPECT_EQ(Threads(), threads);
    const int known = Known();
    EXPECT_GT(known, 0);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Known(), known);

    columns->RefreshUnknown(model->Ids());
    WaitForAll();
    for (int id : {1, 150, 300})
        ExpectAgrees(id);
}

} // namespace

// A stored amount the model cannot read (another program wrote it) makes the
// return's figures meaningless: the register shows none, and its findings
// say why, for each main return.
TEST_F(RegisterColumns, AReturnWithAnUnreadableAmountShowsNoFigures) {
    Fill(40);
    const struct {
        const char *form, *table, *column;
    } cases[] = {{"PIT-36", "Pit36", "P41"},
                 {"PIT-37", "Pit37", "P35"},
                 {"PIT-36L", "Pit36L", "P28"},
                 {"PIT-38", "Pit38", "P22"}};
    std::vector<int> ids;
    for (const auto &c : cases) {
        const int id = dm->Scalar(QString("SELECT MIN(PodatId) FROM %1").arg(c.table)).toInt();
        ASSERT_GT(id, 0) << c.form;
        ASSERT_TRUE(dm->Exec(QString("UPDATE %1 SET %2 = 9223372036854775807 WHERE PodatId=?")
                                 .arg(c.table, c.column),
                             {id}));
        ids.push_back(id);
    }
    columns->RefreshUnknown(model->Ids());
    WaitForAll();
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].form);
        const ReturnSummary *s = model->Summary(ids[i]);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->readable);
        EXPECT_EQ(Cell(ids[i], TRegisterModel::DoZaplaty), "");
        EXPECT_EQ(Cell(ids[i], TRegisterModel::Nadplata), "");
        EXPECT_GE(Cell(ids[i], TRegisterModel::Bledy).toInt(), 1);
    }
}
