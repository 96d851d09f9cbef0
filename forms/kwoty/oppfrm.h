#pragma once

#include "forms/kwoty/kwotydialogs.h"
#include "forms/kwoty/opp.h"

#include <QDialog>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QTableWidget;

// The register of public-benefit organisations, filtered by town; "&Wybierz"
// takes the current organisation.
class TOppFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TOppFrm(QWidget *parent = nullptr);

    // Reads the towns and the organisations again, keeping the chosen town
    // when it is still there.
    void Open(TDM &dm);
    std::optional<OppChoice> Run(TDM &dm);
    // The organisation of the current row; empty texts when there is none.
    OppChoice Current() const;
    // Shows the organisations of the town ("Dowolna" for all of them).
    void ChooseTown(const QString &town);

  private:
    void ShowRows();
    void ShowCurrent();
    void Choose();

    std::unique_ptr<TOppList> list_;
    std::vector<OppRow> rows_;
    QTableWidget *grid_;
    QLabel *krs_;
    QLabel *nazwa_;
    QLabel *miasto_;
    QComboBox *towns_;
};
