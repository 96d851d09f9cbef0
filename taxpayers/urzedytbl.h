#pragma once

#include <QDialog>
#include <vector>

#include "taxpayers/urzad.h"

class QLabel;
class QTableWidget;
class TDM;

// The register of tax offices.
class TUrzedyTbl : public QDialog {
    Q_OBJECT
  public:
    explicit TUrzedyTbl(TDM &dm, QWidget *parent = nullptr);
    // Shows the register; true when it may have changed.
    bool Run();
    bool Changed() const { return changed_; }
    // The office added last while the register was shown; 0 when none was.
    // The caller's list chooses it: it was added to be chosen.
    int AddedId() const { return addedId_; }

    void DodajClick();
    void PoprawClick();
    void UsunClick();
    int CurrentId() const;
    QTableWidget *Grid() const { return grid_; }

  private:
    void Reload(int selectId);
    void ShowCurrent();
    TDM &dm_;
    QTableWidget *grid_;
    QLabel *nazwaA_, *nazwaB_, *konto_;
    std::vector<TUrzad> offices_;
    bool changed_ = false;
    int addedId_ = 0;
};
