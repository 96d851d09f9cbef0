#pragma once

#include "forms/common/formeditor.h"
#include "forms/pitm/pitm.h"

// The input window of the PIT/M of one parent: the taxpayer (role index 0)
// or the spouse (1).
class TPitMFrm : private EditorModel<TPitM>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPitMFrm(TDM &dm, int podatId, int roleIndex, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPitM &PitM() const { return *model; }

    // handlers
    void CheckBoxClick(int n, int box) override;
    void RefreshIdentity() override;

  protected:
    // The itemized amounts are this parent's own.
    int ItemizedRole(int n) const override;
    QString LabelText(int n) const override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);

    bool loaded_ = false;
};
