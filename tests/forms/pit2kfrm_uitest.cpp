#include "app/commands.h"
#include "app/datebox.h"
#include "app/taxpayergone.h"
#include "forms/common/amtedit.h"
#include "forms/common/editors.h"
#include "forms/pit2k/pit2kfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

const QString kEndBeforeStart = U("Rok zakończenia budowy jest\rwcześniejszy od roku rozpoczęcia.");
const QString kInvoicesAboveTotal =
    U("Kwota wydatków udokumentowana fakturami VAT\rjest większa od kwoty łącznych wydatków.");

class Pit2KFrm : public FormsTest {
  protected:
    // The dialog of a taxpayer, with a stored statement when `row` is given.
    void Open(const QVariantMap &row = {}, const QVariantMap &taxpayer = {}) {
        frm.reset();
        id = Couple(1, taxpayer);
        if (!row.isEmpty()) {
            QVariantMap r = row;
            r["PodatId"] = id;
            Insert("Pit2K", r);
        }
        frm = std::make_unique<TPit2KFrm>(*dm, id);
        ASSERT_TRUE(frm->Loaded());
    }
    // Types over the year as a user does, without leaving the box.
    void TypeYear(QSpinBox *spin, const QString &text) {
        auto *edit = spin->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // What the store holds of the statement, one text.
    QString StoredRow() {
        return dm
            ->Scalar("SELECT RokKred||'|'||KwKred||'|'||RokBud||'|'||RokZak||'|'||Budowa||Wklad||"
                     "Zakup||Nadbud||'|'||KwWydat||'|'||KwFakt||'|'||IFNULL(DataDekl,'-') "
                     "FROM Pit2K WHERE PodatId=?",
                     {id})
            .toString();
    }
    std::vector<bool> Checked() {
        std::vector<bool> out;
        for (QCheckBox *b : frm->Rodzaj)
            out.push_back(b->isChecked());
        return out;
    }
    int id = 0;
    std::unique_ptr<TPit2KFrm> frm;
};

TEST_F(Pit2KFrm, FilledFromTheStoredStatementWithThePartsWording) {
    Open({{"RokKred", 2005},
          {"KwKred", RawZl("150000.50")},
          {"RokBud", 2004},
          {"RokZak", 0},
          {"Wklad", 1},
          {"KwWydat", RawZl("1000.00")},
          {"KwFakt", RawZl("999.99")},
          {"DataDekl", "2008-04-30"}},
         {{"Imie", "Jan "}, {"Nazwisko", " Kowalski"}});
    EXPECT_EQ(frm->windowTitle(), U("PIT-2K - Jan   Kowalski")); // not trimmed
    EXPECT_EQ(frm->RokKred->value(), 2005);
    EXPECT_EQ(frm->RokBud->value(), 2004);
    EXPECT_EQ(frm->RokZak->value(), 0);
    EXPECT_EQ(frm->RokZak->text().trimmed(), ""); // a year not given shows blank
    for (QSpinBox *spin : {frm->RokKred, frm->RokBud, frm->RokZak}) {
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 2099);
    }
    EXPECT_EQ(frm->KwKred->Value(), Zl("150000.50"));
    EXPECT_EQ(frm->KwWydat->Value(), Zl("1000.00"));
    EXPECT_EQ(frm->KwFakt->Value(), Zl("999.99"));
    EXPECT_EQ(frm->KwKred->text(), FormatAmount(Zl("150000.50"), "#,##0.00"));
    for (TAmtEditCalc *e : {frm->KwKred, frm->KwWydat, frm->KwFakt})
        EXPECT_EQ(e->toolTip(), U("Limit odliczeń wynosi 19 % wydatków"));
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(frm->DataDekl->Date(), QDate(2008, 4, 30));
    const QStringList first = {
        "1. budowa budynku mieszkalnego",
        U("2. Wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni mieszkaniowej"),
        U("3. zakup nowo wybudowanego budynku mieszkalnego lub lokalu mieszkalnego w takim "
          "budynku od gminy albo osoby, która wybudowała"),
        U("4. nadbudowa lub rozbudowa budynku na cele mieszkalne, lub przebudowa "
          "(przystosowanie) budynku niemieszkalnego, jego części lub")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frm->Rodzaj[i]->text(), first[i]);
    bool continued = false;
    for (QLabel *l : frm->findChildren<QLabel *>())
        continued =
            continued || l->text() == U("ten budynek w wykonywaniu działalności gospodarczej");
    EXPECT_TRUE(continued);
    EXPECT_EQ(frm->PostBtn->text(), "&Zapisz");
    EXPECT_TRUE(frm->PostBtn->isDefault());
    EXPECT_EQ(frm->CancelBtn->text(), "&Anuluj");
}

TEST_F(Pit2KFrm, TheDateOfFillingIsTodayOnlyForAStatementNeverStored) {
    Open();
    EXPECT_EQ(frm->DataDekl->Date(), QDate::currentDate());
    for (TAmtEditCalc *e : {frm->KwKred, frm->KwWydat, frm->KwFakt})
        EXPECT_EQ(e->text(), ""); // nothing stored yet: blank, not 0
    Open({{"RokKred", 2001}, {"DataDekl", QVariant()}});
    EXPECT_FALSE(frm->DataDekl->Date().isValid());
    EXPECT_EQ(frm->DataDekl->text().remove('-').remove('_').trimmed(), "");
}

TEST_F(Pit2KFrm, CheckingAKindUnchecksTheOthers) {
    Open({{"Budowa", 1}});
    frm->Rodzaj[2]->click();
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true, false}));
    frm->Rodzaj[3]->click();
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false, true}));
    frm->Rodzaj[3]->click(); // unchecking changes nothing else
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false, false}));
    frm->Rodzaj[0]->click();
    frm->PostBtn->click();
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_EQ(Column("Pit2K", "Budowa", id).toInt(), 1);
    EXPECT_EQ(Column("Pit2K", "Nadbud", id).toInt(), 0);
}

TEST_F(Pit2KFrm, TheTwoRefusalsKeepWhatWasTypedAndStoreNothing) {
    struct Case {
        const char *name;
        const char *start, *end, *total, *invoiced;
        const QString &message;
    };
    const Case cases[] = {
        {"the end before the start", "2005", "2004", "100,00", "50,00", kEndBeforeStart},
        {"no end with a start", "2005", "", "100,00", "50,00", kEndBeforeStart},
        {"invoices above the total", "2004", "2005", "100,00", "100,01", kInvoicesAboveTotal},
        {"invoices without a total", "", "", "", "0,01", kInvoicesAboveTotal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Open({{"RokKred", 1999}, {"DataDekl", "2008-01-02"}});
        const QString stored = StoredRow();
        frm->show();
        TypeYear(frm->RokBud, c.start);
        TypeYear(frm->RokZak, c.end);
        Type(frm->KwWydat, c.total);
        Type(frm->KwFakt, c.invoiced);
        frm->Rodzaj[1]->click();
        messages.Clear();
        frm->PostBtn->click();
        EXPECT_EQ(messages.Texts(), QStringList{c.message});
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(StoredRow(), stored);
        // the dialog active again after the warning still holds what was typed
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(frm.get(), &activate);
        EXPECT_EQ(frm->RokBud->text().trimmed(), c.start);
        EXPECT_EQ(frm->RokZak->text().trimmed(), c.end);
        EXPECT_EQ(frm->KwFakt->Value(), Zl(QString(c.invoiced).replace(',', '.').toLatin1()));
        EXPECT_TRUE(frm->Rodzaj[1]->isChecked());
        frm->hide();
    }
}

TEST_F(Pit2KFrm, SaveStoresWhatWasTypedAndCancelNothing) {
    Open();
    TypeYear(frm->RokKred, "2006");
    Type(frm->KwKred, "200000,005");
    TypeYear(frm->RokBud, "2006");
    TypeYear(frm->RokZak, "2007");
    Type(frm->KwWydat, "-5"); // a negative amount counts as 0
    Type(frm->KwFakt, "0");
    frm->Rodzaj[3]->click();
    frm->DataDekl->SetDate(QDate(2008, 2, 29));
    frm->PostBtn->click();
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.entries.empty());
    const QString saved = QString("2006|%1|2006|2007|0001|0|0|2008-02-29").arg(RawZl("200000.005"));
    EXPECT_EQ(StoredRow(), saved);

    frm = std::make_unique<TPit2KFrm>(*dm, id);
    TypeYear(frm->RokKred, "1990");
    frm->DataDekl->SetDate(QDate());
    frm->CancelBtn->click();
    EXPECT_EQ(frm->result(), QDialog::Rejected);
    EXPECT_EQ(StoredRow(), saved);

    // an emptied date is stored as no date
    frm = std::make_unique<TPit2KFrm>(*dm, id);
    frm->DataDekl->SetDate(QDate());
    frm->PostBtn->click();
    EXPECT_TRUE(Column("Pit2K", "DataDekl", id).isNull());
}

TEST_F(Pit2KFrm, ATaxpayerDeletedMeanwhileIsReportedAndNothingStored) {
    Open();
    frm->show();
    TypeYear(frm->RokKred, "2006");
    ASSERT_TRUE(dm->Exec("DELETE FROM Podatnik WHERE PodatId=?", {id}));
    frm->PostBtn->click();
    EXPECT_EQ(messages.Texts(), QStringList{TaxpayerGoneOnSaveMessage(id)});
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(Count("Pit2K"), 0);
}

TEST_F(Pit2KFrm, TheMainWindowsButtonOpensItAndAMissingTaxpayerNot) {
    Open();
    RegisterFormEditors(*dm);
    const CommandHandler *open = commands::FindEditor(kPit2K);
    ASSERT_NE(open, nullptr);
    QString shown;
    OnNextDialog([&shown](QDialog *d) {
        shown = d->windowTitle();
        d->reject();
    });
    (*open)(CommandContext{nullptr, id, kPit2K, 0, 1, "PIT-37", {}});
    EXPECT_EQ(shown, U("PIT-2K - Jan Kowalski"));
    messages.Clear();
    TPit2KFrm missing(*dm, id + 100);
    EXPECT_FALSE(missing.Loaded());
    EXPECT_EQ(messages.Texts(), QStringList{MissingTaxpayerMessage(id + 100)});
}

} // namespace
