#pragma once

#include "forms/common/formeditor.h"
#include "forms/pit38/pit38.h"

class QToolButton;

// The input window of PIT-38 for one taxpayer.
class TPit38Frm : private EditorModel<TPit38>, public TFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TPit38Frm(TDM &dm, int podatId, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TPit38 &Pit38() const { return *model; }

    QToolButton *WstawPozytekBtn = nullptr;
    QToolButton *PelnomocnikBtn = nullptr;
    QToolButton *OppBtn = nullptr;

    // handlers
    // 22, 23 and 32: the foreign-part dialog; its "Zapisz" sets the own part.
    void KropekClick(int n) override;
    void LabelClick(int n) override;
    void RefreshAmounts() override;

  protected:
    TKrata *CustomFrame(const FrameDef &f) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void ForeignPartClick(int n);
    int ForeignTarget(QObject *watched) const;

    bool loaded_ = false;
};
