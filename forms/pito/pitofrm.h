#pragma once

#include "forms/common/formeditor.h"
#include "forms/pito/pito.h"

class QSpinBox;

// The input window of one numbered PIT/O attachment of a taxpayer.
class TPitOFrm : private EditorModel<TPitO>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPitOFrm(TDM &dm, int podatId, int nrZal, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPitO &PitO() const { return *model; }

    QSpinBox *LiczbaDzieci = nullptr; // position 34

    // handlers
    void KropekClick(int n) override;
    // The rehabilitation window of the taxpayer (17) or the spouse (18).
    void RehabClick(int n);
    void DzieciExit();
    void RefreshAmounts() override;
    void RefreshIdentity() override;

  protected:
    bool FrameShown(int n) const override;
    int ItemizedRole(int n) const override;
    // The rehabilitation expenses are written by their own window at once too.
    std::vector<RowSet> WindowLists() const override;
    QWidget *CustomControl(const Position &p) override;
    bool Validate() override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void AddTypeAhead();

    bool loaded_ = false;
};
