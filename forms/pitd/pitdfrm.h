#pragma once

#include "forms/common/formeditor.h"
#include "forms/pitd/pitd.h"

class QToolButton;

// The input window of PIT/D for one taxpayer, attached to the main return
// given (37, 36, or 28 for anything else).
class TPitDFrm : private EditorModel<TPitD>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPitDFrm(TDM &dm, int podatId, int mainReturn, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPitD &PitD() const { return *model; }

    QToolButton *MalzonekBtn = nullptr; // beside the spouse's surname
    QToolButton *Wstaw41Btn = nullptr;
    QToolButton *Wstaw50Btn = nullptr;

    // handlers
    void NazwiskoMnuClick();
    void AdresMnuClick();
    void Wstaw41BtnClick();
    void Wstaw50BtnClick();
    void MemoFieldExit(int n) override;
    void RefreshIdentity() override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    QToolButton *SpouseButton();

    bool loaded_ = false;
};
