#pragma once

#include "forms/common/formeditor.h"
#include "forms/pit36/pit36.h"

class QPushButton;
class QSpinBox;
class QToolButton;

// The input window of PIT-36 for one taxpayer.
class TPit36Frm : private EditorModel<TPit36>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPit36Frm(TDM &dm, int podatId, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPit36 &Pit36() const { return *model; }

    QToolButton *KosztyBtn = nullptr;    // beside 42
    QToolButton *MalKosztyBtn = nullptr; // beside 85
    QToolButton *MalzonekBtn = nullptr;  // beside 22
    QToolButton *UtrataPodBtn = nullptr; // beside 149
    QToolButton *UtrataMalBtn = nullptr; // beside 150
    QToolButton *WstawPozytekBtn = nullptr;
    QToolButton *PelnomocnikBtn = nullptr;
    QToolButton *OppBtn = nullptr;
    QPushButton *WstawBtn = nullptr; // "Wstaw kwotę z poz.181 ->"
    TKrata *Krata14 = nullptr;       // the frame of position 6
    // The spin edits of 39, 40, 306 and 307.
    QSpinBox *IntField(int n) const;

    // handlers
    void NazwiskoMnuClick();
    void AdresMnuClick();
    void IntFieldExit(int n);
    // The loss of relief of the taxpayer (149) or the spouse (150).
    void UtrataPrawaClick(int n);
    void WstawBtnClick();
    void Krata14MouseDown();
    void KropekClick(int n) override;
    void LabelClick(int n) override;
    void RefreshAmounts() override;

    // Whether n is a revenue or cost position whose person has PIT/ZG: its
    // label shows the total and its dialog takes the entered part.
    bool ForeignShown(int n) const;

  protected:
    bool AmountShown(int n) const override;
    bool FrameShown(int n) const override;
    TKrata *CustomFrame(const FrameDef &f) override;
    QWidget *CustomControl(const Position &p) override;
    std::vector<RowSet> WindowLists() const override;
    bool Validate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void AddButtons();
    void ShowLimits();
    void ApplyIntField(int n);
    void RefreshIntFields();
    void ShowSpouse();
    void ForeignPartClick(int n);
    // The position whose frame or label a click on `watched` opens a dialog
    // for (a foreign part, the loss of relief); 0 for none.
    int ClickTarget(QObject *watched) const;
    QToolButton *UtrataButton(int n);

    bool loaded_ = false;
};
