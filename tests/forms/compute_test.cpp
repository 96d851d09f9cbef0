#include "app/headless.h"
#include "forms/compute/compute.h"
#include "forms/pit37/pit37.h"
#include "forms/pitd/pitd.h"
#include "forms/pito/pito.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace {

class Compute : public FormsTest {
  protected:
    int Run(const QStringList &args, const QString &folder = {}) {
        out.clear();
        error.clear();
        return ComputeForm(folder.isEmpty() ? dir.path() : folder, args, &out, &error);
    }
    QJsonObject Json() const { return QJsonDocument::fromJson(out).object(); }
    QByteArray out;
    QString error;
};

TEST_F(Compute, WrongUsageMissingStoreAndMissingRows) {
    const int id = Couple(0, {{"PitO", 1}});
    InsertForm("PitO", id, {}, {{"NrZal", 1}});
    const QString p = QString::number(id);
    const std::pair<QStringList, int> cases[] = {
        {{}, headless::kUsage},
        {{"--podatnik", "x", "--form", "PIT-37"}, headless::kUsage},
        {{"--podatnik", p, "--form"}, headless::kUsage},
        {{"--podatnik", p, "--form", "PIT-99"}, headless::kUsage},
        {{"--podatnik", p, "--form", "PIT-37", "--rodz", "M"}, headless::kUsage},
        {{"--podatnik", p, "--form", "PIT-37", "--zal", "2"}, headless::kUsage},
        {{"--podatnik", p, "--form", "PIT-37", "--bogus", "1"}, headless::kUsage},
        {{"--podatnik", "999", "--form", "PIT-37"}, headless::kNotFound},
        {{"--podatnik", p, "--form", "PIT-37"}, headless::kNotFound},
        {{"--podatnik", p, "--form", "PIT/O", "--zal", "2"}, headless::kNotFound},
        {{"--podatnik", p, "--form", "pit/o"}, headless::kDone},
    };
    for (const auto &[args, code] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(Run(args), code);
        EXPECT_EQ(out.isEmpty(), code != headless::kDone);
        EXPECT_EQ(error.isEmpty(), code == headless::kDone);
    }
    QTemporaryDir empty;
    EXPECT_EQ(Run({"--podatnik", p, "--form", "PIT-37"}, empty.path()), headless::kStoreError);
    EXPECT_EQ(Run({"--podatnik", p, "--form", "PIT-37"}, empty.path() + "/none"),
              headless::kStoreError);
}

TEST_F(Compute, Pit37AsJsonWithEveryAmountPositionAndTheFindings) {
    const int id = Couple(0, {{"NIP", ""}});
    InsertForm("Pit37", id, {{"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}});
    ASSERT_EQ(Run({"--podatnik", QString::number(id), "--form", "PIT-37"}), headless::kDone);
    EXPECT_TRUE(out.startsWith("{\"form\": \"PIT-37\", \"podatnik\": " + QByteArray::number(id) +
                               ", \"positions\": {\"35\": "));
    const QJsonObject json = Json();
    const QJsonObject positions = json["positions"].toObject();
    EXPECT_EQ(positions.size(), 115 - 35 + 1 + 1);
    const auto position = [&](int n) { return positions[QString::number(n)].toObject(); };
    EXPECT_EQ(position(35)["value"].toString(), "50000.00");
    EXPECT_FALSE(position(35)["empty"].toBool());
    EXPECT_EQ(position(101)["value"].toString(), "9262.31");
    EXPECT_EQ(position(112)["value"].toString(), "9262.00");
    EXPECT_TRUE(position(114)["print"].toBool());
    EXPECT_FALSE(position(62)["print"].toBool());
    EXPECT_TRUE(position(126)["empty"].toBool());
    const QJsonArray errors = json["errors"].toArray();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].toObject()["pos"].toInt(), 1);
    EXPECT_EQ(errors[0].toObject()["text"].toString(), U("NIP podatnika nie podany"));
    EXPECT_EQ(json["summary"].toString(), U(" Liczba błędów i ostrzeżeń: 1"));
}

TEST_F(Compute, AttachmentsAsJson) {
    const int id = Couple(1, {{"PitO", 2}, {"PitDPod", 1}});
    InsertForm("PitO", id, {{"P62", "12.3456"}},
               {{"NrZal", 2},
                {"P53", "Fundacja"},
                {"P54", "Polska"},
                {"P56", "Warszawa"},
                {"P57", "Prosta"},
                {"P60", "00-950"}});
    InsertForm("PitD", id, {{"P30", "100.00"}});
    ASSERT_EQ(Run({"--podatnik", QString::number(id), "--form", "PIT/O", "--zal", "2"}),
              headless::kDone);
    QJsonObject json = Json();
    EXPECT_EQ(json["form"].toString(), "PIT/O");
    EXPECT_EQ(json["zal"].toInt(), 2);
    EXPECT_EQ(json["positions"].toObject()["62"].toObject()["value"].toString(), "12.3456");
    EXPECT_EQ(json["summary"].toString(), U(" W formularzu nie znaleziono błędów"));
    ASSERT_EQ(Run({"--podatnik", QString::number(id), "--form", "PIT/D", "--rodz", "P"}),
              headless::kDone);
    json = Json();
    EXPECT_EQ(json["form"].toString(), "PIT/D");
    EXPECT_FALSE(json.contains("zal"));
    EXPECT_EQ(json["positions"].toObject()["32"].toObject()["value"].toString(), "100.00");
    EXPECT_EQ(json["positions"].toObject().size(), 25);
}

// The load itself tells whether the form's row was there, so that a row
// deleted after the command checked for it gives "no such form row" and never
// an empty form.
TEST_F(Compute, LoadSaysWhetherTheFormRowWasThere) {
    const int id = Couple(0, {{"PitO", 2}, {"PitDPod", 1}});
    struct Case {
        const char *table;
        QVariantMap key;
        std::function<std::unique_ptr<TFormModel>()> load;
    } cases[] = {
        {"Pit37",
         {},
         [&] {
             auto m = std::make_unique<TPit37>(dm.get());
             EXPECT_TRUE(m->Load(id));
             return std::unique_ptr<TFormModel>(std::move(m));
         }},
        {"PitO",
         {{"NrZal", 2}},
         [&] {
             auto m = std::make_unique<TPitO>(dm.get());
             EXPECT_TRUE(m->Load(id, 2));
             return std::unique_ptr<TFormModel>(std::move(m));
         }},
        {"PitD",
         {},
         [&] {
             auto m = std::make_unique<TPitD>(dm.get());
             EXPECT_TRUE(m->Load(id, 37));
             return std::unique_ptr<TFormModel>(std::move(m));
         }},
    };
    InsertForm("PitO", id, {}, {{"NrZal", 1}}); // another attachment's row is not this one's
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_FALSE(c.load()->FormRowRead());
        InsertForm(c.table, id, {}, c.key);
        EXPECT_TRUE(c.load()->FormRowRead());
        ASSERT_TRUE(dm->Exec(QString("DELETE FROM %1").arg(c.table)));
        EXPECT_FALSE(c.load()->FormRowRead());
    }
}

TEST_F(Compute, CommandIsRegistered) {
    RegisterFormCommands();
    EXPECT_TRUE(headless::IsCommand("compute"));
}

} // namespace
