#pragma once

#include <QDialog>
#include <map>

class QComboBox;
class QSpinBox;
class QTableWidget;
class TDM;

// Edits the print shifts of the overprinted positions. Rows are only
// edited, never added or removed.
class TKorektaFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TKorektaFrm(TDM &dm, QWidget *parent = nullptr);

    QTableWidget *Grid() const { return grid_; }
    QComboBox *EdPit;
    QSpinBox *EdPole;
    void IdzDoClick();
    bool Post();   // writes the edited rows
    void Cancel(); // takes the edits back
    void Refresh();

  protected:
    void done(int result) override;

  private:
    struct RowKey {
        QString pit;
        int pole;
    };
    void Load();
    TDM &dm_;
    QTableWidget *grid_;
    std::vector<RowKey> keys_;
    std::map<int, bool> dirty_;
    bool loading_ = false;
};

// The font of every printed value and of the overprint.
class TFontForm : public QDialog {
    Q_OBJECT
  public:
    explicit TFontForm(QWidget *parent = nullptr);
    void PostBtnClick();
    QComboBox *EdNazwa;
    QSpinBox *EdRozmiar;
};
