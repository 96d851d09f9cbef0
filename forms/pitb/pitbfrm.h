#pragma once

#include "forms/common/formeditor.h"
#include "forms/pitb/pitb.h"

class QLineEdit;

// The input window of one numbered PIT/B attachment of the taxpayer (role
// index 0) or of the spouse (1).
class TPitBFrm : private EditorModel<TPitB>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPitBFrm(TDM &dm, int podatId, int roleIndex, int nrZal, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPitB &PitB() const { return *model; }

    // handlers
    void TextFieldExit(int n) override;
    void MemoFieldExit(int n) override;
    void RefreshIdentity() override;

  protected:
    QWidget *CustomControl(const Position &p) override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void PaintHint(int n, QLineEdit *e);

    bool loaded_ = false;
};
