#include "app/headless.h"
#include "forms/compute/compute.h"
#include "forms/pit37/pit37.h"
#include "forms/pitd/pitd.h"
#include "forms/pito/pito.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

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
    // the amounts 35 to 115 and 126, and the attachment counts 116 to 119
    EXPECT_EQ(positions.size(), 115 - 35 + 1 + 1 + 4);
    EXPECT_EQ(positions["116"].toObject()["value"].toString(), "0.00");
    EXPECT_FALSE(positions["116"].toObject()["print"].toBool());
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

// A stored value that a model cannot take reads exactly as the empty column:
// the same positions, and the findings of the empty column plus the one of
// the value (none for a negative amount, ignored as SetField ignores it).
struct HostileCase {
    const char *form;
    int sposob;
    const char *table, *column, *sql;
    const char *finding; // at the position of the column
};

int PositionOf(const QString &column) {
    return column == "KwotaOPP" ? 126 : column.mid(1).toInt();
}

TEST_F(Compute, HostileStoredValuesReadAsEmptyWithAFinding) {
    const char *badAmount = "Nieprawidłowy zapis kwoty";
    const char *beyond = "Kwota poza zakresem";
    const HostileCase cases[] = {
        {"PIT-37", 1, "Pit37", "P89", "-50000000", nullptr}, // social contributions
        {"PIT-37", 1, "Pit37", "P104", "-5000000", nullptr}, // health contributions
        {"PIT-37", 1, "Pit37", "P90", "-1", nullptr},
        {"PIT-37", 1, "Pit37", "P36", "-13020000", nullptr},
        {"PIT-37", 1, "Pit37", "P62", "-1", nullptr},
        {"PIT-37", 1, "Pit37", "KwotaOPP", "-1000", nullptr},
        {"PIT-37", 1, "Pit37", "P35", "'12.50'", badAmount},
        {"PIT-37", 1, "Pit37", "P35", "12.5", badAmount},
        {"PIT-37", 1, "Pit37", "P39", "'dużo'", badAmount},
        {"PIT-37", 1, "Pit37", "P39", "X'3132'", badAmount},
        {"PIT-37", 1, "Pit37", "P105", "1e300", badAmount},
        {"PIT-37", 1, "Pit37", "P102", "9223372036854775807", beyond},
        {"PIT-37", 1, "Pit37", "P89", "9223372036854775807", beyond},
        {"PIT-37", 1, "Pit37", "P35", "10000000000000000", beyond},
        {"PIT-37", 1, "Pit37", "KwotaOPP", "10000000000000000", beyond},
        {"PIT-37", 0, "Pit37", "P62", "'dużo'", nullptr},   // the spouse does not count
        {"PIT-37", 1, "PitO", "P30", "-10000000", nullptr}, // through the attachment
        {"PIT/O", 1, "PitO", "P13", "-1", nullptr},
        {"PIT/O", 1, "PitO", "P30", "'7.5'", badAmount},
        {"PIT/O", 1, "PitO", "P34", "-3", nullptr},
        {"PIT/O", 1, "PitO", "P34", "100", "Liczba poza zakresem"},
        {"PIT/O", 1, "PitO", "P34", "'dwoje'", "Nieprawidłowy zapis liczby"},
        {"PIT/D", 1, "PitD", "P30", "'100.5'", badAmount},
        {"PIT/D", 1, "PitD", "P47", "-1", nullptr},
        {"PIT/D", 1, "PitD", "P38", "-10000", nullptr},
    };
    for (const HostileCase &c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column + " = " + c.sql);
        const int id = Couple(c.sposob, {{"PitO", 1}, {"PitDPod", 1}});
        InsertForm("Pit37", id,
                   {{"P35", "50000.00"},
                    {"P36", "1302.00"},
                    {"P39", "6000.00"},
                    {"P62", "30000.00"},
                    {"P63", "1000.00"},
                    {"P66", "3000.00"},
                    {"P89", "1000.00"},
                    {"P90", "500.00"},
                    {"P102", "10.00"},
                    {"P104", "500.00"},
                    {"P105", "300.00"},
                    {"KwotaOPP", "5.00"}},
                   {{"NazwaOPP", "Fundacja"}, {"NumerOPP", "0000012345"}});
        InsertForm("PitO", id, {{"P13", "100.00"}, {"P30", "50.00"}, {"P35", "1000.00"}},
                   {{"NrZal", 1}, {"P34", 2}});
        InsertForm("PitD", id, {{"P30", "100.00"}, {"P47", "200.00"}});
        const QStringList args{"--podatnik", QString::number(id), "--form", c.form};
        const QString update =
            QString("UPDATE %1 SET %2=%3 WHERE PodatId=?").arg(c.table, c.column);
        ASSERT_TRUE(dm->Exec(update.arg(c.sql), {id}));
        ASSERT_EQ(Run(args), headless::kDone);
        const QJsonObject hostile = Json();
        ASSERT_TRUE(dm->Exec(update.arg("NULL"), {id}));
        ASSERT_EQ(Run(args), headless::kDone);
        const QJsonObject empty = Json();
        EXPECT_EQ(hostile["positions"], empty["positions"]);
        QJsonArray findings = hostile["errors"].toArray();
        if (c.finding) {
            const QJsonObject expected{{"pos", PositionOf(c.column)}, {"text", U(c.finding)}};
            const auto at = std::find(findings.begin(), findings.end(), expected);
            if (at != findings.end())
                findings.erase(at);
            else
                ADD_FAILURE() << "no finding " << c.finding;
        }
        EXPECT_EQ(findings, empty["errors"].toArray());
    }
}

// Every input of the return and its attachments at the largest amount the
// amount control takes (the costs left empty, so that the incomes are the
// largest): the sums are exact and nothing wraps or saturates.
TEST_F(Compute, LargestAmountsSumWithoutOverflow) {
    const int id = Couple(1, {{"PitO", 1}, {"PitDPod", 1}});
    const Money limit = kAmountLimit;
    const std::set<int> costs = {36, 44, 49, 54, 63, 71, 76, 81};
    Insert("Pit37", {{"PodatId", id}});
    Insert("PitO", {{"PodatId", id}, {"NrZal", 1}, {"P34", 99}});
    Insert("PitD", {{"PodatId", id}});
    for (const FormDef *def : {&Pit37Def(), &PitODef(), &PitDDef()})
        for (int row : def->StoredRows()) {
            const Position &p = def->Positions()[row];
            if (p.kind != PosKind::Input || (def == &Pit37Def() && costs.count(p.number)))
                continue;
            ASSERT_TRUE(dm->Exec(
                QString("UPDATE %1 SET %2=? WHERE PodatId=?").arg(def->Table(), def->Column(row)),
                {qlonglong(limit.Raw()), id}));
        }
    struct Sum {
        const char *form;
        int position, terms;
    } sums[] = {{"PIT-37", 58, 5}, {"PIT-37", 85, 5}, {"PIT-37", 113, 10},
                {"PIT/O", 28, 7},  {"PIT/O", 40, 4},  {"PIT/D", 40, 2}};
    std::map<QString, QJsonObject> positions;
    for (const char *form : {"PIT-37", "PIT/O", "PIT/D"}) {
        SCOPED_TRACE(form);
        ASSERT_EQ(Run({"--podatnik", QString::number(id), "--form", form}), headless::kDone);
        positions[form] = Json()["positions"].toObject();
        for (const auto &value : positions[form]) {
            const auto m = Money::Parse(value.toObject()["value"].toString());
            ASSERT_TRUE(m.has_value());
            EXPECT_GE(*m, Money());
            EXPECT_LE(*m, limit * 10); // nothing beyond the sum of ten rows
        }
        for (const auto &finding : Json()["errors"].toArray())
            EXPECT_FALSE(finding.toObject()["text"].toString().contains("zakres"));
    }
    const auto value = [&](const char *form, int n) {
        return *Money::Parse(positions[form][QString::number(n)].toObject()["value"].toString());
    };
    for (const Sum &sum : sums)
        EXPECT_EQ(value(sum.form, sum.position), limit * sum.terms)
            << sum.form << " " << sum.position;
    // without the attachments' deductions the ten incomes are taxed: the tax
    // of a half base above the top bracket, doubled, is close to 80 % of it
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET PitO=0, PitDPod=0 WHERE PodatId=?", {id}));
    ASSERT_EQ(Run({"--podatnik", QString::number(id), "--form", "PIT-37"}), headless::kDone);
    positions["PIT-37"] = Json()["positions"].toObject();
    EXPECT_EQ(value("PIT-37", 99), limit * 8); // ten incomes less two contributions
    EXPECT_GT(value("PIT-37", 101), value("PIT-37", 100).MulDiv(79, 100));
    EXPECT_LT(value("PIT-37", 101), value("PIT-37", 100).MulDiv(80, 100));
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
