#pragma once

#include <QDialog>
#include <QPrinter>
#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TDM;

// What the dialogs say the printer is: its name, the PDF file it writes, or
// that the system has none.
QString PrinterCaption(const QPrinter &printer);

// How many pages of each form (by form code) can be overprinted.
int OverprintPageCount(int formCode);

// The overprint dialog: pages, copies, collation, printer and margins.
class TDrukFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TDrukFrm(TDM &dm, QWidget *parent = nullptr);
    // Shows the dialog for a form; true after "D&rukuj".
    bool Run(int formCode);
    void Prepare(int formCode); // sets the dialog up for a form without showing it

    std::vector<int> Pages() const; // the chosen pages, in page order
    int Copies() const;
    bool Collate() const; // off with a single copy
    QPrinter &Printer() { return printer_; }

    std::array<QCheckBox *, 6> Strona{};
    QPushButton *ZaznaczWszystkie;
    QPushButton *Drukuj; // enabled while a page is chosen
    QSpinBox *LiczbaKopii;
    QCheckBox *Sortuj;
    QLabel *AktualnaDrukarka;

  private:
    TDM &dm_;
    QPrinter printer_;
    int formCode_ = 0;
};

// The page margins of a form, in whole millimetres.
class TMarginesyFrm : public QDialog {
    Q_OBJECT
  public:
    TMarginesyFrm(TDM &dm, int formCode, QWidget *parent = nullptr);
    void PostBtnClick();
    std::array<QSpinBox *, 6> Lewy{}, Gorny{};

  private:
    TDM &dm_;
    int formCode_;
};
