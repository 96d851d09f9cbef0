#pragma once

#include "forms/common/formeditor.h"
#include "forms/pitz/pitz.h"

class QSpinBox;
class QToolButton;

// The input window of the PIT/Z of one person: the taxpayer (role index 0)
// or the spouse (1).
class TPitZFrm : private EditorModel<TPitZ>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPitZFrm(TDM &dm, int podatId, int roleIndex, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPitZ &PitZ() const { return *model; }

    QSpinBox *Rok = nullptr; // position 28
    // "Wstaw przychody i koszty z załącznika PIT/B" at part B (7, 8) and part C (24, 25)
    QToolButton *WstawBBtn = nullptr;
    QToolButton *WstawCBtn = nullptr;

    // handlers
    // A click in part B of a form where it does not apply says why it is closed.
    void PartBClick();
    void RokExit();
    // The person's PIT/B revenue and costs into `revenue` and the position after it.
    void WstawPitBClick(int revenue);
    void RefreshAmounts() override;
    void RefreshIdentity() override;

  protected:
    bool IsInput(int n) const override;
    QWidget *CustomControl(const Position &p) override;
    bool Validate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    QToolButton *PitBButton(int revenue);
    void ClosePartB();

    bool loaded_ = false;
};
