#pragma once

#include "app/commands.h"
#include "app/formactions.h"
#include "app/settingsfile.h"

#include <QMainWindow>
#include <array>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextBrowser;
class TDM;
class TRegisterColumns;
class TRegisterModel;
class TRegisterView;
class TWyborZal;

// The main window: the taxpayer register, the notes pane and the buttons of
// every form for the taxpayer and the spouse.
class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TMainForm(TDM &dm, QWidget *parent = nullptr);
    ~TMainForm() override;

    // The action rows: 0 is the main return, 1 + FormRow the others.
    static constexpr int kMainRow = 0;
    static constexpr int kRows = 1 + kFormRowCount;
    struct ActionRow {
        QPushButton *edit = nullptr;
        QAction *overprint = nullptr;
        QAction *preview = nullptr;
        QAction *print = nullptr;
    };
    const ActionRow &Row(int row) const { return rows_[row]; }
    QAction *Action(const QString &objectName) const;
    int CurrentId() const;
    void SelectTaxpayer(int podatId);
    TRegisterModel *Register() const { return model_; }
    // The register as the grid shows it (sorted, filtered) and the
    // computation of its figures.
    TRegisterView *View() const { return view_; }
    TRegisterColumns *Columns() const { return columns_; }
    TWyborZal *AttachmentChooser() const { return chooser_; }

    void RefreshRegisterButtons();
    void RefreshFormActions();
    void ReloadRegister(int keepId);
    // Notices a store that another program changed or replaced since it was
    // last used and reads the register again. False when a command must not go
    // on: the store cannot be opened any more, or the taxpayer the user chose
    // for a TaxpayerCommand is no longer in the register as he was.
    enum class StoreUse { Activation, Command, TaxpayerCommand };
    bool FollowStore(StoreUse use);

  protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void BuildActions();
    void BuildMenus();
    void BuildToolbar();
    QWidget *BuildCentre();
    QWidget *BuildButtonGroup(const QString &title, int firstRow, int lastRow);
    QWidget *BuildSearchBar();
    void ShowNotes();
    void SetShadingCaption();

    void DodajClick();
    void PoprawClick();
    void UsunClick();
    void KopiujClick();
    void PorownanieClick();
    void ZakonczClick();
    void CieniowanieClick();
    void NazwiskoChange(const QString &text);
    void NipSearchClick();
    void ZBledamiClick(bool only);
    // Moves the register to a row of the view, that row alone selected.
    void SelectRow(int row);
    // Keeps a row current and selected after the view lost rows.
    void KeepCurrent();
    // Every taxpayer: the view's order first, then those the filter hides.
    std::vector<int> AllIds() const;
    // Computes the figures not known yet, once the register has been shown.
    void ComputeUnknown();
    // After a command: when it wrote to the store, the figures of the
    // taxpayer it was for (0: of every taxpayer) are computed again.
    void RecomputeAfter(qint64 rowsWrittenBefore, int podatId);
    // The taxpayers chosen in the grid, in view order; the current one when
    // nothing is selected.
    std::vector<int> Chosen() const;
    void EditClick(int row);
    void FormAction(int row, PrintMode mode);
    // added: where an adding command puts the new taxpayer's key.
    void RunCommand(const QString &name, StoreUse use = StoreUse::Command, int *added = nullptr);
    // Surname and first name of the current register row.
    QString CurrentPerson() const;
    // The attachment number for a row's action: 1, the chooser's choice, 0 to stop.
    int AttachmentNumber(int row);
    CommandContext Context(int row) const;
    // The current taxpayer's form of a row with its attachment number; nothing
    // when there is no taxpayer or the user cancelled the choice.
    std::optional<CommandContext> Target(int row);

    TDM &dm_;
    TRegisterModel *model_;
    TRegisterView *view_;
    TRegisterColumns *columns_;
    bool columnsStarted_ = false;
    TWyborZal *chooser_;
    ProgramSettings settings_;
    QTableView *grid_ = nullptr;
    QTextBrowser *notes_ = nullptr;
    QLineEdit *surname_ = nullptr;
    QLineEdit *nip_ = nullptr;
    QCheckBox *zBledami_ = nullptr;
    QAction *dodaj_ = nullptr, *popraw_ = nullptr, *usun_ = nullptr, *przelew_ = nullptr,
            *porownanie_ = nullptr,
            *kopiuj_ = nullptr, *notatki_ = nullptr, *zamknij_ = nullptr, *eksport_ = nullptr,
            *cieniowanie_ = nullptr, *copyFromGrid_ = nullptr;
    std::array<ActionRow, kRows> rows_{};
    QString mainSymbol_ = "PIT-37";
    bool storeLost_ = false; // the loss has been reported
};
