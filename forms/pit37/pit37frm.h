#pragma once

#include "forms/common/formeditor.h"
#include "forms/pit37/pit37.h"

class QToolButton;

// The input window of PIT-37 for one taxpayer.
class TPit37Frm : private EditorModel<TPit37>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPit37Frm(TDM &dm, int podatId, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPit37 &Pit37() const { return *model; }

    QToolButton *KosztyBtn = nullptr;    // beside 36
    QToolButton *MalKosztyBtn = nullptr; // beside 63
    QToolButton *MalzonekBtn = nullptr;  // beside 22
    QToolButton *WstawPozytekBtn = nullptr;
    QToolButton *PelnomocnikBtn = nullptr;
    QToolButton *OppBtn = nullptr;
    TKrata *B6 = nullptr; // the frame of position 6

    // handlers
    void NazwiskoMnuClick();
    void AdresMnuClick();
    void b6MouseDown();
    void RefreshAmounts() override;

  protected:
    bool AmountShown(int n) const override;
    TKrata *CustomFrame(const FrameDef &f) override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void ShowLimits();

    bool loaded_ = false;
};
