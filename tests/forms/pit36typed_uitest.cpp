// A joint PIT-36 typed into its editor and saved reads back exactly as the
// same return written into the store by SQL: the `compute` answer (every
// amount, print flag, empty flag and finding) and the stored columns.
#include "app/headless.h"
#include "forms/common/amtedit.h"
#include "forms/compute/compute.h"
#include "forms/pit36/pit36frm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// The amounts as typed (Polish decimal comma, blanks grouping thousands) and
// as a script stores them (the model keeps what was typed; 191 is limited to
// 189 only in the computation, 314 is cut to tens of grosze when typed).
struct Typed {
    int n;
    const char *text, *stored;
};
const Typed kAmounts[] = {
    // the taxpayer's rows 1, 2, 5 and 6; 66 typed as 0
    {41, "52 000,00", "52000.00"},
    {42, "1335", "1335.00"},
    {45, "6100,00", "6100.00"},
    {46, "12000", "12000.00"},
    {48, "900", "900.00"},
    {60, "4000", "4000.00"},
    {61, "800", "800.00"},
    {64, "720", "720.00"},
    {65, "18000,50", "18000.50"},
    {66, "0", "0"},
    // the spouse's rows 1, 2, 7 and 8; 119 typed as 0
    {84, "31000", "31000.00"},
    {85, "1335", "1335.00"},
    {88, "2500", "2500.00"},
    {89, "9000", "9000.00"},
    {91, "600", "600.00"},
    {113, "5000", "5000.00"},
    {114, "2500", "2500.00"},
    {117, "400", "400.00"},
    {118, "3000", "3000.00"},
    {119, "0", "0"},
    // deductions from income and from tax
    {131, "1000", "1000.00"},
    {133, "2000", "2000.00"},
    {135, "7000", "7000.00"},
    {136, "4000,25", "4000.25"},
    {142, "500", "500.00"},
    {143, "300", "300.00"},
    {166, "12,34", "12.34"},
    {170, "4000", "4000.00"},
    {171, "2600", "2600.00"},
    {178, "100", "100.00"},
    {179, "50", "50.00"},
    // the settlement
    {184, "10000", "10000.00"},
    {185, "300", "300.00"},
    {187, "120", "120.00"},
    {189, "500", "500.00"},
    {190, "200", "200.00"},
    {191, "600", "600.00"},
    {192, "150", "150.00"},
    {193, "10", "10.00"},
    // the monthly parts L and N, the OPP transfer
    {201, "100", "100.00"},
    {213, "50", "50.00"},
    {249, "1000", "1000.00"},
    {296, "25", "25.00"},
    {314, "50,37", "50.30"},
};

const std::pair<int, const char *> kTexts[] = {
    {TPit36::kStraty, "działalność 2005"},
    {310, "123-456-32-18 Kowalska Anna, US Warszawa-Śródmieście"},
    {311, "tel. 22 555 01 02"},
    {312, "Fundacja Pomocy"},
    {313, "0000012345"},
    {317, "Nowak Piotr"},
};

// The boxes that are ticked, by column; every other box is clear.
const std::pair<int, int> kBoxes[] = {{8, 2}, {35, 1}, {37, 2}, {308, 2}, {309, 2}};
const char *const kBoxColumns[] = {"P8_1",   "P8_2",   "P35",    "P36",    "P37",
                                   "P38",    "P35a",   "P36a",   "P37a",   "P38a",
                                   "P308_1", "P308_2", "P309_1", "P309_2", "P309_3"};
const std::pair<int, int> kCounts[] = {{39, 2004}, {40, 2005}, {306, 1}, {307, 2}};

QString BoxColumn(int n, int box) {
    if (n >= 35 && n <= 38)
        return QString("P%1%2").arg(n).arg(box == 2 ? "a" : "");
    return QString("P%1_%2").arg(n).arg(box);
}

class Pit36Typed : public FormsTest {
  protected:
    int Taxpayer() { return Couple(1, {{"Glowny", "PIT-36"}, {"PitO", 0}}); }
    // The return as a script writes it: amounts, boxes, years, counts, texts.
    void StoreBySql(int id) {
        QVariantMap row;
        for (const Typed &a : kAmounts)
            row[a.n == 314 ? QString("KwotaOPP") : QString("P%1").arg(a.n)] = RawZl(a.stored);
        for (const char *column : kBoxColumns)
            row[column] = 0;
        for (const auto &[n, box] : kBoxes)
            row[BoxColumn(n, box)] = 1;
        for (const auto &[n, value] : kCounts)
            row[QString("P%1").arg(n)] = value;
        for (const auto &[n, text] : kTexts) {
            const char *column = Pit36Def().Find(n)->column;
            row[column ? QString::fromLatin1(column) : QString("P%1").arg(n)] = U(text);
        }
        row["PodatId"] = id;
        Insert("Pit36", row);
    }
    // Types the return into the editor the way a user does, and saves it.
    void TypeAndSave(int id) {
        TPit36Frm frm(*dm, id);
        ASSERT_TRUE(frm.Loaded());
        frm.show();
        QApplication::setActiveWindow(&frm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
        for (const auto &[n, box] : kBoxes) {
            auto *b = qobject_cast<QCheckBox *>(frm.BoxControl(n, box));
            ASSERT_NE(b, nullptr) << n;
            b->click();
        }
        for (const Typed &a : kAmounts) {
            ASSERT_NE(frm.Amount(a.n), nullptr) << a.n;
            Type(frm.Amount(a.n), U(a.text));
        }
        for (const auto &[n, value] : kCounts) {
            frm.IntField(n)->setValue(value);
            frm.IntFieldExit(n);
        }
        for (const auto &[n, text] : kTexts) {
            auto *e = qobject_cast<QLineEdit *>(frm.Control(n));
            ASSERT_NE(e, nullptr) << n;
            e->setText(U(text));
            frm.TextFieldExit(n);
        }
        frm.PostBtnClick();
    }
    // The `compute` answer, with the taxpayer's key left out.
    QJsonObject Computed(int id) {
        QByteArray out;
        QString error;
        EXPECT_EQ(ComputeForm(dir.path(), {"--podatnik", QString::number(id), "--form", "PIT-36"},
                              &out, &error),
                  headless::kDone)
            << error.toStdString();
        QJsonObject json = QJsonDocument::fromJson(out).object();
        EXPECT_EQ(json.take("podatnik").toInt(), id);
        return json;
    }
    static std::string Line(const QJsonValue &v) {
        const QJsonDocument d =
            v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
        return d.toJson(QJsonDocument::Compact).toStdString();
    }
    QSqlRecord Row(int id) {
        QSqlQuery q(dm->Db());
        q.prepare("SELECT * FROM Pit36 WHERE PodatId=?");
        q.addBindValue(id);
        EXPECT_TRUE(q.exec() && q.next());
        return q.record();
    }
};

TEST_F(Pit36Typed, TypedJointReturnEqualsTheStoredOne) {
    const int typed = Taxpayer();
    TypeAndSave(typed);
    const int stored = Taxpayer();
    StoreBySql(stored);

    const QJsonObject a = Computed(typed), b = Computed(stored);
    EXPECT_TRUE(a == b);
    // where they differ, position by position, then the findings
    const QJsonObject positions = a["positions"].toObject();
    const QJsonObject expected = b["positions"].toObject();
    EXPECT_EQ(positions.keys(), expected.keys());
    for (const QString &key : expected.keys())
        EXPECT_EQ(Line(positions[key]), Line(expected[key])) << "position " << key.toStdString();
    EXPECT_EQ(Line(a["errors"]), Line(b["errors"]));
    EXPECT_EQ(a["summary"], b["summary"]);
    // the answer holds the return, not a blank one
    EXPECT_FALSE(positions["66"].toObject()["empty"].toBool());
    EXPECT_EQ(positions["314"].toObject()["value"].toString(), "50.30");
    EXPECT_NE(positions["180"].toObject()["value"].toString(), "0.00");

    // every column the script wrote is what the editor saved
    const QSqlRecord saved = Row(typed), script = Row(stored);
    for (int i = 0; i < script.count(); ++i) {
        if (script.fieldName(i) == "PodatId" || script.isNull(i))
            continue;
        EXPECT_EQ(saved.value(script.fieldName(i)).toString().toStdString(),
                  script.value(i).toString().toStdString())
            << script.fieldName(i).toStdString();
    }
}

} // namespace
