#pragma once

#include "forms/common/identityeditor.h"
#include "forms/nip1/nip1.h"

class QToolButton;

// The input window of the NIP-1 of one person: the taxpayer (role index 0)
// or the spouse (1).
class TNip1Frm : private EditorModel<TNip1>, public TIdentityFormEditor {
    // Not a Q_OBJECT: the model owner is built before the window base.
  public:
    TNip1Frm(TDM &dm, int podatId, int roleIndex, QWidget *parent = nullptr);

    // false when the taxpayer could not be loaded (the warning is shown)
    bool Loaded() const { return loaded_; }
    TNip1 &Nip1() const { return *model; }

    // "»": the accounting office (80, 81), its address (82–91), its
    // representative (125–128), today (129)
    QToolButton *BiuroBtn = nullptr;
    QToolButton *AdresBiuraBtn = nullptr;
    QToolButton *PelnomocnikBtn = nullptr;
    QToolButton *DataBtn = nullptr;

  protected:
    int Digits(int n) const override;
    QString Pattern(int n) const override;
    bool IsAccount(int n) const override {
        return n == 56 || n == 66 || n == 67 || n == 71 || n == 76;
    }
    bool SetText(int n, const QString &text) override;
    bool SetBoxOf(int n, int box, bool flag) override;
    QString LabelText(int n) const override;

  private:
    static std::vector<PageDef> Layout(const FormDef &def);
    void AddButtons();
    void AddEntryHelp();

    bool loaded_ = false;
};
