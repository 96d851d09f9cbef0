// Date positions of a form: read from and written to the form's row, and in
// the `compute` answer.
#include "forms/common/formjson.h"
#include "forms/common/personform.h"
#include "tests/forms/forms_fixture.h"

#include <memory>

namespace {

// Two dates of the NIP-3 table and nothing else.
const FormDef &DatesDef() {
    static const FormDef def(
        kNip3, "Nip3", {1},
        {DateOf(26, "Data zamieszkania", "F26"), DateOf(65, "Data wypełnienia", "F65")});
    return def;
}

class DatesForm : public TPersonForm {
  public:
    explicit DatesForm(TDM *dm) : TPersonForm(DatesDef(), dm, nullptr) {}
    bool Load(int podatId) { return BeginPersonLoad(podatId, 0) && ReadFormRow(); }
    void Calculate() override {}

  protected:
    int CountIn(const TaxpayerRow &) const override { return 1; }
    void CheckForm() override {}
};

class FormDates : public FormsTest {
  protected:
    QVariant Stored(const char *column, int id) {
        return dm->Scalar(QString("SELECT %1 FROM Nip3 WHERE PodatId=? AND Rodz='P'").arg(column),
                          {id});
    }
};

TEST_F(FormDates, StoredValuesReadAsDateOrNoDate) {
    struct Case {
        const char *name;
        QVariant stored;
        QDate expected;
    };
    const Case cases[] = {
        {"a date", "2007-03-15", QDate(2007, 3, 15)},
        {"NULL", QVariant(QMetaType(QMetaType::QString)), QDate()},
        {"an empty text", "", QDate()},
        {"a day that does not exist", "2007-02-30", QDate()},
        {"a number 0 of another program", 0, QDate()},
        {"a text that is no date", "jutro", QDate()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Couple(0);
        Insert("Nip3", {{"PodatId", id}, {"Rodz", "P"}, {"F26", c.stored}});
        DatesForm m(dm.get());
        ASSERT_TRUE(m.Load(id));
        EXPECT_EQ(m.GetDate(26), c.expected);
        EXPECT_FALSE(m.GetDate(65).isValid());
    }
}

TEST_F(FormDates, NoDateIsWrittenAsNullAndADateAsItsDay) {
    const int id = Couple(0);
    Insert("Nip3", {{"PodatId", id}, {"Rodz", "P"}, {"F26", "2001-01-01"}, {"F65", "2002-02-02"}});
    DatesForm m(dm.get());
    ASSERT_TRUE(m.Load(id));
    m.SetDate(26, QDate());
    m.SetDate(65, QDate(2008, 4, 30));
    ASSERT_TRUE(m.Save());
    EXPECT_TRUE(Stored("F26", id).isNull());
    EXPECT_EQ(Stored("F65", id).toString(), "2008-04-30");

    DatesForm again(dm.get());
    ASSERT_TRUE(again.Load(id));
    EXPECT_FALSE(again.GetDate(26).isValid());
    EXPECT_EQ(again.GetDate(65), QDate(2008, 4, 30));
    // a form saved without any date stores none
    ASSERT_TRUE(again.Load(id));
    again.SetDate(65, QDate());
    ASSERT_TRUE(again.Save());
    EXPECT_TRUE(Stored("F65", id).isNull());
}

TEST_F(FormDates, ComputeListsDatesOrNull) {
    const int id = Couple(0);
    Insert("Nip3", {{"PodatId", id}, {"Rodz", "P"}, {"F65", "2008-04-30"}});
    DatesForm m(dm.get());
    ASSERT_TRUE(m.Load(id));
    const QJsonObject dates =
        QJsonDocument::fromJson(FormJson(m, *dm, false, "P")).object()["dates"].toObject();
    EXPECT_TRUE(dates["26"].isNull());
    EXPECT_EQ(dates["65"].toString(), "2008-04-30");
    EXPECT_EQ(dates.size(), 2);
}

} // namespace
