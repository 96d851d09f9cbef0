#pragma once

#include "forms/common/formeditor.h"
#include "forms/pitz/pitz.h"

class QSpinBox;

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

    // handlers
    // A click in part B of a form where it does not apply says why it is closed.
    void PartBClick();
    void RokExit();
    void RefreshAmounts() override;
    void RefreshIdentity() override;

  protected:
    bool IsInput(int n) const override;
    QWidget *CustomControl(const Position &p) override;
    bool Validate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void ClosePartB();

    bool loaded_ = false;
};
