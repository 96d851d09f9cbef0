#pragma once

#include "app/globals.h"
#include "app/money.h"
#include "forms/common/identity.h"
#include "forms/common/positions.h"
#include "forms/common/querycache.h"
#include "forms/common/taxpayerrow.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class TDM;

// The model of one official form for one taxpayer: identity, positions with
// their empty flags and hints, boxes, memos and texts. The form's position
// table (FormDef) says which positions exist and how they are stored and
// printed; the subclass adds Load, Calculate and the form's own checks.
//
// Values: P(n) is what the form shows at position n. An input with the flag
// kEntered also keeps the value as entered (Entered(n)), which is the one
// stored; Calculate derives P(n) from it. The spouse's positions (kSpouse)
// read 0 while the spouse does not count.
class TFormModel : public TIdentity {
  public:
    // dm nullptr: TDM::Current(); queries nullptr: a cache of the model's own.
    TFormModel(const FormDef &def, TDM *dm, std::shared_ptr<TQueryCache> queries);
    ~TFormModel() override = default;

    const FormDef &Def() const { return def_; }
    int FormCode() const { return def_.Code(); }
    int PodatId() const { return podatId_; }
    int NrZal() const { return nrZal_; }
    // The person whose form this is: 0 the taxpayer, 1 the spouse (the
    // per-person attachments of the spouse).
    int PersonIndex() const { return personIndex_; }
    int FilingKind() const { return filingKind_; }
    bool IsJoint() const { return filingKind_ == 1 || filingKind_ == 2; }
    bool SpouseCounts() const override { return IsJoint(); }

    // Empties the model: identity, positions (0, empty), hints, boxes, memos, texts.
    virtual void Clear();
    virtual void Calculate() = 0;
    // Empties the error list and appends the findings: identity, then the form's.
    void Check();
    // Whether every stored value that the return uses could be read; when one
    // could not, its amounts mean nothing (Check names the position).
    bool StoredValuesRead() const;
    // Writes the identity back to the taxpayer row and the inputs to the form's
    // row; false (with the warning) when the taxpayer is missing, or with
    // SaveError() when the store refuses a write.
    bool Save();
    // The engine's message of the last Save that the store refused; empty otherwise.
    const QString &SaveError() const { return saveError_; }
    // The ways a married couple's return can be filed, for comparing them.
    enum class Filing { Joint, TaxpayerAlone, SpouseAlone };
    // Calculates the loaded return anew as filed jointly, or alone by the
    // taxpayer (the spouse's part left out), or alone by the spouse (her
    // incomes and deductions in the taxpayer's place). Once per loaded model:
    // the model is not to be saved afterwards.
    void CalculateAs(Filing filing);
    // Everything that Save writes, as values: equal images, nothing to save.
    QVariantList Image() const;
    // Whether the last Load found the form's own row (a form never saved has none).
    bool FormRowRead() const { return formRowRead_; }

    void SetField(int n, Money value);
    Money GetPole(int n) const;
    bool GetDruk(int n) const;
    bool IsEmpty(int n) const;
    void SetEmpty(int n, bool empty);
    // What the input control of n holds: the entered value, before any limit.
    Money GetEntered(int n) const;
    // The live hint of a position: an amount's, or an identity field's.
    const FieldHint &Hint(int n) const;
    // Attachment counts of the form (positions of kind Count).
    virtual int AttachmentCount(int n) const;

    bool GetBox(int n, int box) const;
    // Keeps the box group's rule: a pair has exactly one box set, a group at most one.
    void SetBox(int n, int box, bool flag);
    QStringList &Memo(int n) { return memos_[Slot(n)]; }
    const QStringList &Memo(int n) const { return memos_[Slot(n)]; }
    QString &Text(int n) { return texts_[Slot(n)]; }
    const QString &Text(int n) const { return texts_[Slot(n)]; }
    // A date position; an invalid date is no date (stored as NULL).
    QDate GetDate(int n) const { return dates_[Slot(n)]; }
    void SetDate(int n, const QDate &date) { dates_[Slot(n)] = date; }

  protected:
    // Load steps: locate the taxpayer (warning and false when missing), Clear,
    // take the row's data (TaxpayerRead) and the identity through the setters.
    bool BeginLoad(int podatId);
    // Reads the form's row (ReadAmount for every stored amount); false when none.
    bool ReadFormRow();
    const TaxpayerRow &Taxpayer() const { return taxpayer_; }

    virtual void TaxpayerRead(const TaxpayerRow &) {}
    virtual void ClearDefaults() {}
    // Whether the spouse's identity is loaded and saved.
    virtual bool HasSpousePart() const { return IsJoint(); }
    // Whether Save writes the identity back to the taxpayer row.
    virtual bool WritesIdentity() const { return true; }
    // Whether the identity catalogue checks the spouse's NIP group and block.
    virtual bool SpouseChecked() const { return IsJoint(); }
    // Whether the spouse's NIP group is checked even when the block is not.
    virtual bool SpouseNipChecked() const { return false; }
    virtual QVariantList RowKey() const { return {podatId_}; }
    virtual void ReadAmount(int n, Money value, bool isNull);
    virtual bool WritesColumn(int) const { return true; }
    // Whether Save stores NULL for a stored amount whatever it holds (a part
    // of the form that does not apply).
    virtual bool StoresNull(int) const { return false; }
    // Whether Save stores an input's value even while its empty flag is set
    // (an entered part that has no control to clear the flag).
    virtual bool StoresValue(int) const { return false; }
    virtual bool AcceptsNow(int) const { return true; }
    // The largest value SetField takes at n; a larger one is ignored.
    virtual Money UpperLimit(int) const { return kAmountLimit; }
    virtual Money Adjusted(int, Money value) const { return value; }
    virtual void FieldSet(int) {}
    virtual bool DrukCustom(int) const { return false; }
    // The taxpayer's position that holds what the spouse's position s holds
    // (0: none); a form a couple can file jointly names them all.
    virtual int TaxpayerCounterpart(int) const { return 0; }
    // Moves what the form took of the spouse's attachments into the
    // taxpayer's place, after her positions have been moved.
    virtual void SpouseTakesTaxpayerPlace() {}
    // Takes anew, as for a joint return, what the attachments leave out of
    // the spouse's part while the couple files alone.
    virtual void TakeAttachmentsAsJoint() {}
    // Filing alone, the person (0 the taxpayer, 1 the spouse) keeps only his
    // part of what the loaded return holds as one amount for both.
    virtual void KeepPersonsPart(int) {}
    virtual void CheckForm() = 0;

    Money P(int n) const;
    void Set(int n, Money value) { value_[n] = value; }
    Money Entered(int n) const;
    void SetEntered(int n, Money value) { entered_[n] = value; }
    void SetHint(int n, std::uint32_t color, const QString &text);
    void ResetHint(int n);
    void AddError(int n, const QString &text);
    // The findings of a public-benefit organisation request: its name at
    // `name`, its KRS number next, the amount after, at most `limit`.
    void CheckOppRequest(int name, Money limit);
    // Advances due (at `due`) with nothing entered as paid (at `paid`): the
    // whole tax would stand to pay, which is seldom what the taxpayer owes.
    void CheckAdvancesPaid(int due, int paid);
    // The live hint of the amount requested for the organisation at n: red
    // while it exceeds `limit`.
    void OppLimitHint(int n, Money limit);
    bool IsSpouseMasked(int n) const;
    // Whether a position counts on this form now: not a spouse's position
    // while the spouse does not count, nor a first attachment's on another.
    bool Counts(int n) const;

    std::shared_ptr<TQueryCache> queries_;
    int podatId_ = 0;
    bool formRowRead_ = false;
    int nrZal_ = 1;
    // Whose fields of the taxpayer row are the form's own person: 0 the
    // taxpayer's, 1 the spouse's (a per-person attachment of the spouse).
    int personIndex_ = 0;
    QString saveError_;
    int filingKind_ = 0;
    bool loading_ = false;

  private:
    int Slot(int n) const { return n >= 0 && n <= def_.Last() ? n : 0; }
    void SetPerson(int role, const TOsoba &o);
    QString OfficeName(int urzadId);
    bool WriteBackIdentity(const TaxpayerRow &row);
    bool WriteFormRow();
    QVariantList FormRowValues(QStringList *columns) const;
    void ReadStoredAmount(const Position &p, const QVariant &v);
    void ReadStoredNumber(const Position &p, const QVariant &v);
    void NoteStored(int n, const char *finding);
    void CheckStored();
    void ForgetStored(int n);

    const FormDef &def_;
    TaxpayerRow taxpayer_;
    std::vector<Money> value_;
    std::vector<Money> entered_;
    std::vector<char> empty_;
    std::vector<FieldHint> hints_;
    std::vector<char> boxes_; // by row of the position table
    std::vector<QStringList> memos_;
    std::vector<QString> texts_;
    std::vector<QDate> dates_;
    // Stored values that Load could not take: position and finding, for Check.
    std::vector<std::pair<int, const char *>> storedFindings_;
};
