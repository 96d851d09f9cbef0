#include "app/headless.h"
#include "forms/compute/compute.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using PerPersonCompute = FormsTest;

// PIT/M and PIT/Z are computed for the person named by --rodz, from that
// person's row; a person without one is no form.
TEST_F(PerPersonCompute, EachPersonsAttachmentAsJson) {
    const int id = Couple(1, {{"Glowny", "PIT-36L"}, {"NIP", ""}});
    InsertForm("PitM", id, {{"P10", "1000.01"}, {"P11", "0.01"}, {"P14", "1.00"}}, {{"Rodz", "M"}});
    InsertForm("PitZ", id, {{"P7", "500.00"}, {"P24", "80000.00"}, {"P25", "90000.00"}},
               {{"Rodz", "M"}, {"P28", 2005}});
    InsertForm("PitZ", id, {}, {{"Rodz", "P"}});
    const struct {
        const char *form, *rodz;
        int code;
        int position;
        const char *value;
        int empty; // of an input: 1 empty, 0 entered; -1 a derived position
        int positions;
    } cases[] = {
        {"PIT/M", "M", headless::kDone, 30, "500.00", -1, 24},
        {"PIT/M", "M", headless::kDone, 11, "0.01", 0, 24},
        {"PIT/M", "P", headless::kNotFound, 0, nullptr, -1, 0},
        {"PIT/Z", "M", headless::kDone, 27, "10000.00", -1, 30},
        {"PIT/Z", "M", headless::kDone, 7, "0.00", 1, 30}, // part B of a PIT-36L filer
        {"PIT/Z", "M", headless::kDone, 24, "80000.00", 0, 30},
        {"PIT/Z", "M", headless::kDone, 28, "2005.00", -1, 30},
        {"PIT/Z", "P", headless::kDone, 36, "0.00", -1, 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.rodz + " " + std::to_string(c.position));
        QByteArray out;
        QString error;
        ASSERT_EQ(
            ComputeForm(dir.path(),
                        {"--podatnik", QString::number(id), "--form", c.form, "--rodz", c.rodz},
                        &out, &error),
            c.code);
        if (c.code != headless::kDone)
            continue;
        const QJsonObject json = QJsonDocument::fromJson(out).object();
        EXPECT_EQ(json["rodz"].toString(), c.rodz);
        EXPECT_FALSE(json.contains("zal"));
        const QJsonObject positions = json["positions"].toObject();
        EXPECT_EQ(positions.size(), c.positions);
        const QJsonObject p = positions[QString::number(c.position)].toObject();
        EXPECT_EQ(p["value"].toString(), c.value);
        if (c.empty >= 0) {
            EXPECT_EQ(p["empty"].toBool(), c.empty == 1);
        }
        // her identity is checked, not the taxpayer's missing NIP
        EXPECT_EQ(json["errors"].toArray().isEmpty(), QString(c.rodz) == "M");
    }
}

} // namespace
