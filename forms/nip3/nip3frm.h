#pragma once

#include "forms/common/identityeditor.h"
#include "forms/nip3/nip3.h"

class QToolButton;

// The input window of the NIP-3 of one person: the taxpayer (role index 0)
// or the spouse (1).
class TNip3Frm : private EditorModel<TNip3>, public TIdentityFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TNip3Frm(TDM &dm, int podatId, int roleIndex, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TNip3 &Nip3() const { return *model; }

    // "»": the representative (61–64), the passing body (67, 68), today (65)
    QToolButton *PelnomocnikBtn = nullptr;
    QToolButton *PrzekazujacyBtn = nullptr;
    QToolButton *DataBtn = nullptr;

  protected:
    int Digits(int n) const override;
    bool IsAccount(int n) const override { return n == 56; }
    bool SetText(int n, const QString &text) override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void AddButtons();
    void AddEntryHelp();

    bool loaded_ = false;
};
