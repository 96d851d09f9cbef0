#pragma once

#include "forms/common/formeditor.h"
#include "forms/pit36l/pit36l.h"

class QPushButton;
class QSpinBox;
class QToolButton;

// The input window of PIT-36L for one taxpayer.
class TPit36LFrm : private EditorModel<TPit36L>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPit36LFrm(TDM &dm, int podatId, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPit36L &Pit36L() const { return *model; }

    QToolButton *UtrataBtn = nullptr; // part F
    QToolButton *WstawPozytekBtn = nullptr;
    QToolButton *PelnomocnikBtn = nullptr;
    QToolButton *OppBtn = nullptr;
    QPushButton *WstawBtn = nullptr; // "Wstaw kwotę z poz.52 ->"
    // The spin edits of 22, 105 and 106.
    QSpinBox *IntField(int n) const;

    // handlers
    void IntFieldExit(int n);
    void UtrataPrawaClick();
    void WstawBtnClick();
    void LabelClick(int n) override;
    void RefreshAmounts() override;

  protected:
    TKrata *CustomFrame(const FrameDef &f) override;
    QWidget *CustomControl(const Position &p) override;
    std::vector<RowSet> WindowLists() const override;
    bool Validate() override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void AddButtons();
    void ApplyIntField(int n);
    void RefreshIntFields();

    bool loaded_ = false;
};
