#pragma once

#include "app/money.h"
#include "app/window.h"
#include "forms/common/rowsnapshot.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TAmtEditCalc;
class TDM;
class TFormModel;
class TKrata;
struct FieldHint;
struct Position;
enum class IdField : std::uint8_t;

// What stands in a position's frame. Switch is an amount control and a label
// in one frame, of which the editor shows one at a time (AmountShown).
enum class Ctl { Auto, Amount, Label, Box, Memo, Edit, Switch };

// One frame of a section: a position (a box of it for boxes) and the number
// of grid columns it spans.
struct FrameDef {
    int pos = 0;
    int box = 0;
    int span = 1;
    Ctl ctl = Ctl::Auto;
    bool stacked = false; // the boxes of the position one under another
};
// One row of a table: its name in the left column and a cell per value
// column. A cell of position 0 is a place the form has no position for; a
// cell spans as many columns as its frame says. `named` stands under the
// name (the kind of a relief, a number of children).
struct RowDef {
    QString name;
    std::vector<FrameDef> cells;
    FrameDef named = {};
    bool total = false; // the totals row, its name in bold
};
// A table of the official form: a names column headed `corner`, value
// columns headed as on paper (with letters a, b, ... under the headings when
// `letters`), and the names column `nameStretch` times as wide as a value column.
struct TableDef {
    QString corner;
    QStringList headings;
    std::vector<RowDef> rows;
    bool letters = false;
    int nameStretch = 2;
};
// A section is a grid of `columns` frames, or a table when it has rows.
struct SectionDef {
    QString title;
    int columns = 4;
    std::vector<FrameDef> frames;
    TableDef table = {};
};
struct PageDef {
    QString caption;
    std::vector<SectionDef> sections;
};

// Pages of the form's positions, in the table's order, one section a page.
std::vector<PageDef> LayoutFromDef(const TFormModel &model, const QStringList &captions);

// The frame of one position: the grid frame with the position's number and
// caption and its control inside.
class TPosFrame;

// The input window of one form: pages that look like the official form built
// from a layout of frames, a notes page and a verification page, "&Zapisz"
// and "&Anuluj". The model is loaded by the caller before Build and is not
// loaded again while the window is open.
class TFormEditor : public QDialog {
    Q_OBJECT
  public:
    TFormEditor(TDM &dm, TFormModel &model, const QString &windowName, QWidget *parent = nullptr);
    ~TFormEditor() override;

    void Build(const std::vector<PageDef> &pages);

    // The control that a finding at n jumps to; nullptr when none.
    QWidget *Control(int n) const;
    TAmtEditCalc *Amount(int n) const;
    // The label that shows n's value: the derived position's control, or the
    // label of a Switch frame.
    QLabel *DerivedLabel(int n) const;
    // The "..." button beside n, nullptr when it has none.
    QToolButton *Kropek(int n) const;
    TKrata *Frame(int n) const;
    QWidget *BoxControl(int n, int box) const;

    QTabWidget *Pages = nullptr;
    QTableWidget *BledyGrid = nullptr;
    QLabel *Podsumowanie = nullptr;
    QTextBrowser *Notatki = nullptr;
    QPushButton *Panel1 = nullptr;
    QPushButton *PostBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // handlers
    virtual void CurrencyFieldExit(int n);
    virtual void TextFieldExit(int n);
    virtual void MemoFieldExit(int n);
    // A date position left, or the birth date of an identity.
    virtual void DateFieldExit(int n);
    // A "..." button beside an amount (or Alt+Up in it): by default the
    // itemized amounts of that position; a total taken becomes its value.
    virtual void KropekClick(int n);
    virtual void CheckBoxClick(int n, int box);
    // A click on a derived label shows its hint, when there is one.
    virtual void LabelClick(int n);
    // The office list's "...": the office register; a change refills the list.
    void UrzadBtnClick(int n);
    void PageControlChange(int index);
    void BledyGridDblClick(int row);
    void Panel1Click();
    void PostBtnClick();
    // "&Anuluj", Escape or closing: after a change it asks first.
    void reject() override;
    // Puts a button or a label beside the control in n's frame.
    void AddBeside(int n, QWidget *w);
    // Adds "..." buttons beside these amounts.
    void AddKropki(std::initializer_list<int> positions);
    // Puts an amount into n's control and applies it as leaving the control would.
    void ApplyAmount(int n, Money value);
    // Switches to the page of n's control and focuses it; false when none.
    bool JumpTo(int n);

    virtual void RefreshAll();
    virtual void RefreshAmounts();
    virtual void RefreshIdentity();
    void RefreshBoxes();
    void SetFrameColours();

  protected:
    // An identity edit left: through the model's setter; a valid PESEL fills
    // an empty birth date.
    virtual void IdentityFieldExit(int role, IdField f, const QLineEdit &e);
    TFormModel &Model() const { return model_; }
    TDM &Dm() const { return dm_; }
    // The checks of "&Zapisz" before saving; false keeps the window open.
    virtual bool Validate();
    // The model's value an amount control shows.
    virtual QString LabelText(int n) const;
    // Whether the control of n takes input now (the frame's window colour).
    virtual bool IsInput(int n) const;
    // Whether a Switch frame shows its amount control (else its label).
    virtual bool AmountShown(int) const { return true; }
    // Whether n's frame shows its control and the buttons beside it.
    virtual bool FrameShown(int n) const;
    // The role of the itemized amounts behind n: 0 taxpayer, 1 spouse. The
    // returns keep every list under the taxpayer's role; a person's
    // attachment under that person's.
    virtual int ItemizedRole(int n) const;
    // A frame for a position that the table does not hold; nullptr for none.
    virtual TKrata *CustomFrame(const FrameDef &) { return nullptr; }
    // A control of the editor's own for a position of the table; nullptr
    // for the control of its kind.
    virtual QWidget *CustomControl(const Position &) { return nullptr; }
    void CopyEmptyStates();
    // The rows that this window's dialogs write at once (the itemized amounts
    // of the form), put back as they were when the window is cancelled.
    virtual std::vector<RowSet> WindowLists() const;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget *BuildPage(const PageDef &page);
    QWidget *BuildSection(const SectionDef &section);
    QWidget *BuildTable(const TableDef &table);
    QWidget *BuildRowName(const RowDef &row);
    // A frame of a table cell: the position's number as its caption.
    TKrata *BuildCell(const FrameDef &f);
    TKrata *BuildFrame(const FrameDef &f);
    QWidget *MakeControl(const FrameDef &f, const Position &p);
    QWidget *MakeOfficeList(int n);
    QWidget *MakeEdit(const Position &p);
    void RefreshLabel(int n, QLabel *l);
    Money Typed(int n, Money value) const;
    void RefreshAmountHint(int n, TAmtEditCalc *e);
    // The hint's colour on the control's text, its text as the tooltip.
    void ShowHint(QWidget *w, const FieldHint &h) const;
    void FillOffices(QComboBox *list);
    QWidget *BuildNotesPage();
    QWidget *BuildVerificationPage();
    void LoadNotes();
    void UpdateCaption();
    bool CommitFocused();
    void TakeOpeningState();
    bool HasChanges();
    int RoleOf(int n) const;

    TDM &dm_;
    TFormModel &model_;
    TWindow window_;
    std::map<int, TKrata *> frames_;
    std::map<int, QWidget *> controls_;
    std::map<int, QLabel *> switchLabels_;
    std::map<int, QToolButton *> kropki_;
    std::map<std::pair<int, int>, QWidget *> boxes_;
    std::map<int, int> pageOf_;
    std::map<QObject *, int> positionOf_;
    int verificationPage_ = -1;
    QVariantList openingImage_;
    TRowSnapshot openingLists_;
};

// The model of an editor window, owned by a base that is built before the
// window's TFormEditor base so that the model exists when the window is built:
// class TXFrm : private EditorModel<TX>, public TFormEditor { ... }
template <class Model> struct EditorModel {
    explicit EditorModel(TDM &dm) : model(std::make_unique<Model>(&dm)) {}
    std::unique_ptr<Model> model;
};

// Windows colour values (red in the low byte) as a colour.
QColor WindowsColor(unsigned value);
