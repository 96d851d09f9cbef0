#pragma once

#include "app/typeahead.h"
#include "forms/common/formeditor.h"
#include "forms/common/identificationform.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class FormDef;
class TDM;

// Pieces of the identification forms' editors (NIP-1, NIP-3).

// Completes n's edit from `source` while typing, without regard to case.
void AddTypeAhead(TFormEditor &editor, int n, TypeAhead::Source source);
// The names of the register's tax offices.
QStringList OfficeNames(TDM &dm);
// An edit taking at most `digits` digits and nothing else (a PESEL, a REGON,
// the ten digits of a NIP).
QLineEdit *DigitsEdit(int digits);
// The ten digits of a NIP typed in any grouping; empty unless there are
// exactly ten.
QString TenNipDigits(const QString &nip);
// Puts a filled-in text into n's edit and applies it. The edit takes no more
// than its column holds, so a longer text is cut where the user sees it.
void FillText(TFormEditor &editor, int n, const QString &text);
// Today's date into the date position n, applied.
void FillToday(TFormEditor &editor, int n);

// The sections both identification forms have: the person's identification
// and residence (1 to 36, the first page) and the registered address, the
// contact and the personal account (37 to 57).
std::vector<SectionDef> PersonSections(const FormDef &def);
std::vector<SectionDef> AddressSections(const FormDef &def);

// What both identification forms help with in their part B.1 and their
// offices (5, 7): the Enter defaults of 18, 20 and 27 and the type-ahead
// of the offices, the second, father's and mother's first names and the
// place of birth.
void AddPersonEntryHelp(TFormEditor &editor, TDM &dm);
// An address typed as texts from its country at `first` to its post office:
// Enter puts "Polska" into an empty country; each field completes from its list.
void AddAddressEntryHelp(TFormEditor &editor, TDM &dm, int first);
// The section with the boxes of position n one under another, for long captions.
SectionDef Stacked(SectionDef section, int n);
// Completion from every first name, or the countries.
void AddFirstNameTypeAhead(TFormEditor &editor, TDM &dm, int n);
void AddCountryTypeAhead(TFormEditor &editor, TDM &dm, int n);

// The office's data into a form: its NIP (when it has exactly ten digits)
// and name; its address from country to post office into ten positions
// from `first`; its representative's first name, surname, NIP and address
// into four positions from `first`.
void FillOfficeNipAndName(TFormEditor &editor, TDM &dm, int nip, int name);
void FillOfficeAddress(TFormEditor &editor, TDM &dm, int first);
void FillRepresentative(TFormEditor &editor, TDM &dm, int first);

// The editor of an identification form: position 1 takes a NIP in any
// grouping, the digit positions take digits only, and the positions whose
// model has a setter with side effects (hints, exclusive boxes) go through it.
class TIdentityFormEditor : public TFormEditor {
  public:
    TIdentityFormEditor(TDM &dm, TIdentificationForm &form, const QString &windowName,
                        QWidget *parent)
        : TFormEditor(dm, form, windowName, parent), form_(form) {}
    void TextFieldExit(int n) override;
    void DateFieldExit(int n) override;
    void CheckBoxClick(int n, int box) override;
    // The window's title is the form's caption: "NIP-1 - Jan Kowalski".
    void RefreshIdentity() override;

  protected:
    // How many digits n takes; 0 for a free text.
    virtual int Digits(int) const { return 0; }
    // Whether n is an account number, which may be typed in groups.
    virtual bool IsAccount(int) const { return false; }
    // The pattern of a code typed as its characters alone (PatternEdit):
    // the postal codes here; empty for a free text.
    virtual QString Pattern(int n) const;
    // Through the model's setter; false when n has none. Both forms' own:
    // the NIP (1) and the PESEL (8), the purpose (4), the office change (6)
    // and the sex (16) here; a form adds its others.
    virtual bool SetText(int n, const QString &text);
    virtual bool SetBoxOf(int n, int box, bool flag);
    QWidget *CustomControl(const Position &p) override;

  private:
    TIdentificationForm &form_;
};
