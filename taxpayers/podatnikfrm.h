#pragma once

#include "app/nipedit.h"

#include <QDialog>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDateBox;
class TDM;
class TPodzial;

// The boxes of one person's identity, address and account; the spouse's are
// stored in the columns with the prefix M.
struct PersonBoxes {
    TNipEdit *NIP = nullptr;
    QLineEdit *Nazwisko = nullptr, *Imie = nullptr;
    TDateBox *DataUr = nullptr;
    QLineEdit *Pesel = nullptr, *Wojew = nullptr, *Powiat = nullptr, *Gmina = nullptr,
              *Ulica = nullptr, *Posesja = nullptr, *Lokal = nullptr, *Miasto = nullptr,
              *KodPoczt = nullptr, *Poczta = nullptr, *Konto = nullptr;
    QPushButton *DataUrFromPesel = nullptr;
};

// One attachment of the "Załączniki" group: a check box or a count for the
// taxpayer and, where the form has one, for the spouse.
struct AttachmentControls {
    int formCode;
    const char *taxpayerColumn;
    const char *spouseColumn; // nullptr: none
    bool isCount;
    QWidget *taxpayer = nullptr; // QCheckBox or QSpinBox
    QWidget *spouse = nullptr;
    QLabel *label = nullptr;
};

// Creates or corrects one taxpayer of the register.
class TPodatnikFrm : public QDialog {
    Q_OBJECT
  public:
    // podatId 0 opens a new taxpayer.
    TPodatnikFrm(TDM &dm, int podatId, QWidget *parent = nullptr);
    ~TPodatnikFrm() override;
    int PodatId() const { return podatId_; }
    // False (after the warning) when the taxpayer to correct is not in the register.
    bool Loaded() const { return loaded_; }

    PersonBoxes Taxpayer, Spouse;
    QTabWidget *Pages = nullptr;
    QButtonGroup *EdSposob = nullptr;
    QButtonGroup *EdForm = nullptr;
    QComboBox *EdUrzad = nullptr;
    QPushButton *UrzedyBtn = nullptr, *MNazwiskoBtn = nullptr, *AdresBtn = nullptr;
    std::vector<AttachmentControls> Attachments;
    AttachmentControls *Attachment(const char *taxpayerColumn);

    void PostBtnClick();
    // "&Anuluj", Escape or the close box: after a change it asks first.
    void reject() override;
    void RefreshAvailability();
    void RefreshMarkers();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    QWidget *BuildPersonPage(PersonBoxes &p, bool spouse);
    QGroupBox *BuildAddress(PersonBoxes &p, bool spouse);
    QWidget *BuildSide();
    QGroupBox *BuildAttachments();
    void AddTypeAhead(PersonBoxes &p, bool spouse);
    void FillOfficeList(int selectId);
    int SelectedOfficeId() const;
    void LoadNew();
    bool LoadExisting();
    void BoxLeft(QLineEdit *box);
    void CompleteAddress(PersonBoxes &p, QLineEdit *box);
    bool Validate();
    // The columns of the taxpayer's row and their values as the window shows them.
    struct RowValues {
        QStringList columns;
        QVariantList values;
    };
    RowValues Row() const;
    bool Save();
    int MainReturn() const; // 0 PIT-36 … 3 PIT-38
    bool IsJoint() const;
    PersonBoxes *OwnerOf(QLineEdit *box);

    TDM &dm_;
    int podatId_;
    bool loaded_ = true;
    bool vanished_ = false; // the corrected taxpayer left the register meanwhile
    TPodzial *podzial_;
    QVariantList opening_; // what the window showed when it opened
};
