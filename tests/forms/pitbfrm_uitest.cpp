#include "app/commands.h"
#include "forms/common/amtedit.h"
#include "forms/common/editors.h"
#include "forms/pitb/pitbfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class PitBFrm : public FormsTest {
  protected:
    // A couple filing PIT-36 jointly: the taxpayer with one PIT/B, the spouse with two.
    int Person(const QVariantMap &changes = {}) {
        QVariantMap row{{"Glowny", "PIT-36"}, {"PitBPod", 1}, {"PitBMal", 2}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            row[it.key()] = it.value();
        return Couple(1, row);
    }
    void Open(int id, int role, int nr) {
        frm.reset();
        frm = std::make_unique<TPitBFrm>(*dm, id, role, nr);
        ASSERT_TRUE(frm->Loaded());
    }
    QLineEdit *Edit(int n) { return qobject_cast<QLineEdit *>(frm->Control(n)); }
    void TypeText(int n, const QString &text) {
        Edit(n)->setText(text);
        frm->TextFieldExit(n);
    }
    QVariant Stored(int id, const char *rodz, int nr, const char *column) {
        return dm->Scalar(
            QString("SELECT %1 FROM PitB WHERE PodatId=? AND Rodz=? AND NrZal=?").arg(column),
            {id, rodz, nr});
    }
    std::unique_ptr<TPitBFrm> frm;
};

TEST_F(PitBFrm, TheSpousesSecondAttachmentIsTypedAndSavedAsHers) {
    const int id = Person();
    Open(id, 1, 2);
    EXPECT_EQ(frm->windowTitle(), U("PIT/B [2] - Anna Kowalska"));
    EXPECT_EQ(frm->DerivedLabel(3)->text(), "2");
    EXPECT_EQ(Edit(4)->text(), U("Kowalska"));
    const QStringList tabs = {"Strona &1", "Strona &2", "&Notatki", "&Weryfikacja"};
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(frm->Pages->tabText(i), tabs[i]);

    TypeText(8, U("Usługi informatyczne"));
    TypeText(9, "123456785");
    TypeText(10, "Radom");
    Type(frm->Amount(11), "1000,00");
    Type(frm->Amount(12), "1500,00");
    EXPECT_EQ(frm->DerivedLabel(13)->text(), FormatMoney2(Zl("-500.00")));
    EXPECT_EQ(frm->DerivedLabel(53)->text(), FormatMoney2(Zl("1000.00"))); // she has 2: this is N
    frm->PostBtn->click();
    EXPECT_EQ(frm->result(), QDialog::Accepted);

    EXPECT_EQ(Stored(id, "M", 2, "P8").toString(), U("Usługi informatyczne"));
    EXPECT_EQ(Stored(id, "M", 2, "P9").toString(), "123456785");
    EXPECT_EQ(Stored(id, "M", 2, "P12").toLongLong(), RawZl("1500.00"));
    EXPECT_EQ(Count("PitB", "PodatId=? AND NOT (Rodz='M' AND NrZal=2)", {id}), 0);
    EXPECT_EQ(Column("Podatnik", "Nazwisko", id).toString(), U("Kowalski"));
}

TEST_F(PitBFrm, AFollowingShareReachesItsControlAndIsStored) {
    const int id = Person();
    Open(id, 0, 1);
    Type(frm->Amount(21), "50,00");
    Type(frm->Amount(25), "10000,00");
    Type(frm->Amount(27), "3000,00");
    for (const auto &[n, amount] : {std::pair{26, "5000.00"}, {28, "1500.00"}}) {
        EXPECT_FALSE(frm->Amount(n)->IsEmpty()) << n;
        EXPECT_EQ(frm->Amount(n)->Value(), Zl(amount)) << n;
        EXPECT_TRUE(frm->Amount(n)->toolTip().isEmpty()) << n;
    }
    Type(frm->Amount(26), "4000,00");
    EXPECT_EQ(frm->Amount(26)->toolTip(), U("Kwota różna od wartości wynikającej z udziału"));
    EXPECT_EQ(frm->Amount(26)->palette().color(QPalette::Text),
              WindowsColor(TPitB::kShareHintColour));
    EXPECT_EQ(frm->DerivedLabel(30)->text(), FormatMoney2(Zl("2500.00")));
    frm->PostBtn->click();
    EXPECT_EQ(Stored(id, "P", 1, "P26").toLongLong(), RawZl("4000.00"));
    EXPECT_EQ(Stored(id, "P", 1, "P28").toLongLong(), RawZl("1500.00"));
}

// Tab from the partnership's amount lands on the person's share: the share
// shows what followed, and leaving it untouched keeps it following.
TEST_F(PitBFrm, TabThroughAFollowingShareKeepsIt) {
    const int id = Person();
    Open(id, 0, 1);
    ShowActiveWindow(frm.get());
    TypeAndTab(frm->Amount(21), "50");
    frm->Pages->setCurrentIndex(1);
    const struct {
        int amount, share;
        const char *typed, *followed, *retyped, *followedAgain;
    } cases[] = {{25, 26, "10000", "5000.00", "12000", "6000.00"},
                 {27, 28, "3000", "1500.00", "4000", "2000.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.share);
        TypeAndTab(frm->Amount(c.amount), c.typed);
        ASSERT_EQ(QApplication::focusWidget(), frm->Amount(c.share));
        EXPECT_EQ(frm->Amount(c.share)->text(), QString(c.followed).remove(".00"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // leaves it as it is
        EXPECT_EQ(frm->PitB().GetPole(c.share), Zl(c.followed));
        EXPECT_FALSE(frm->PitB().IsEmpty(c.share));
        TypeAndTab(frm->Amount(c.amount), c.retyped);
        EXPECT_EQ(frm->PitB().GetPole(c.share), Zl(c.followedAgain));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(frm->DerivedLabel(30)->text(), FormatMoney2(Zl("4000.00")));
    frm->PostBtn->click();
    EXPECT_EQ(Stored(id, "P", 1, "P26").toLongLong(), RawZl("6000.00"));
    EXPECT_EQ(Stored(id, "P", 1, "P28").toLongLong(), RawZl("2000.00"));
}

TEST_F(PitBFrm, ComputedLabelsShowOnlyWhatIsFilledIn) {
    const int id = Person();
    Open(id, 1, 1); // the spouse's first of two: no part D here
    for (int n : {13, 19, 29, 30, 40, 41, 51, 52, 53, 54, 55, 56})
        EXPECT_EQ(frm->DerivedLabel(n)->text(), "") << n;
    auto *name = qobject_cast<QPlainTextEdit *>(frm->Control(31));
    ASSERT_NE(name, nullptr);
    name->setPlainText(U("Kowalscy s.c."));
    frm->MemoFieldExit(31); // a partnership named is a part in use
    EXPECT_EQ(frm->DerivedLabel(40)->text(), FormatMoney2(Money()));
    EXPECT_EQ(frm->DerivedLabel(41)->text(), FormatMoney2(Money()));
    EXPECT_EQ(frm->DerivedLabel(53)->text(), "");
}

TEST_F(PitBFrm, IdentifiersAreMarkedAndKeptToTheirColumns) {
    Open(Person(), 0, 1);
    EXPECT_EQ(Edit(9)->maxLength(), 14);
    EXPECT_EQ(Edit(46)->maxLength(), 100);
    EXPECT_EQ(Edit(8)->maxLength(), 80);
    TypeText(23, "123456789");
    EXPECT_EQ(Edit(23)->toolTip(), U("Nieprawidłowy REGON"));
    EXPECT_EQ(Edit(23)->palette().color(QPalette::Text), WindowsColor(kHintRed));
    TypeText(23, "12345678512347");
    EXPECT_TRUE(Edit(23)->toolTip().isEmpty());
    TypeText(33, "5260250996");
    EXPECT_EQ(frm->PitB().Text(33), "526-025-09-96");
    EXPECT_EQ(Edit(33)->toolTip(), U("Nieprawidłowy NIP"));
}

TEST_F(PitBFrm, SavingNeedsTheNameAndAVerificationFindingLeadsToItsField) {
    const int id = Person({{"Nazwisko", ""}});
    Open(id, 0, 1);
    frm->PostBtn->click();
    EXPECT_EQ(messages.Texts(), QStringList{U("Nazwisko musi być podane.")});
    EXPECT_EQ(Count("PitB"), 0);
    Type(frm->Amount(11), "10,00");
    frm->Pages->setCurrentIndex(3);
    const std::vector<TBlad> &errors = dm->Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().NrPola, 4);
    EXPECT_EQ(errors[1].Opis, U("Rodzaj działalności nie podany"));
    frm->BledyGridDblClick(1);
    EXPECT_EQ(frm->Pages->currentIndex(), 0);
}

TEST_F(PitBFrm, TheMainWindowOpensThePersonsAttachment) {
    const int id = Person();
    RegisterFormEditors(*dm);
    const CommandHandler *open = commands::FindEditor(kPitB);
    ASSERT_NE(open, nullptr);
    QString title;
    OnNextDialog([&title](QDialog *d) {
        title = d->windowTitle();
        d->reject();
    });
    (*open)(CommandContext{nullptr, id, kPitB, 1, 2, "PIT-36", {}});
    EXPECT_EQ(title, U("PIT/B [2] - Anna Kowalska"));
}

} // namespace
