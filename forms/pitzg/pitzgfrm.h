#pragma once

#include "forms/common/formeditor.h"
#include "forms/pitzg/pitzg.h"

// The input window of one numbered PIT/ZG attachment of the taxpayer or the
// spouse. Only the part of the main return takes input; the income of the
// foreign positions is entered as revenue and costs in their own dialog.
class TPitZGFrm : private EditorModel<TPitZG>, public TFormEditor {
  public:
    TPitZGFrm(TDM &dm, int podatId, int roleIndex, int nrZal, QWidget *parent = nullptr);

    bool Loaded() const { return loaded_; }
    TPitZG &PitZG() const { return *model; }

    // handlers
    void KropekClick(int n) override;
    // The revenue/cost dialog of a foreign position; its pair goes to the model.
    void ZagranicaClick(int n);
    // A click on the box of n (or on the label inside, which passes it on):
    // the revenue/cost dialog, or why n takes nothing.
    void FrameClick(int n);
    void RefreshIdentity() override;

  protected:
    bool FrameShown(int n) const override;
    // The country code takes two letters, in upper case.
    QWidget *CustomControl(const Position &p) override;
    // The revenue/cost dialog writes its rows at once; a cancelled window
    // puts them back.
    std::vector<RowSet> WindowLists() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void WatchFrames();

    bool loaded_ = false;
};
