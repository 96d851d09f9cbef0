#pragma once

#include <QString>
#include <array>
#include <optional>

class TDM;

// The rows of form buttons of the main window beside the main return: the
// taxpayer's nine, then the spouse's six.
enum FormRow : int {
    kRowPitB,
    kRowPitD,
    kRowPit2K,
    kRowPitM,
    kRowPitO,
    kRowPitZ,
    kRowPitZG,
    kRowNip1,
    kRowNip3,
    kRowPitBSpouse,
    kRowPitMSpouse,
    kRowPitZSpouse,
    kRowPitZGSpouse,
    kRowNip1Spouse,
    kRowNip3Spouse,
    kFormRowCount
};

struct FormRowDef {
    int formCode;
    int role;                // 0 taxpayer, 1 spouse
    const char *flagColumn;  // the Podatnik column that says the form is filed
    bool isCount;            // the column counts attachments (filed when ≥ 1)
    const char *table;       // the form's table
    const char *countColumn; // for numbered attachments: the count that the chooser offers
};
const std::array<FormRowDef, kFormRowCount> &FormRows();
// Caption of a row's actions: the form symbol, " - małżonek" appended for the spouse.
QString FormRowCaption(int row);

// Which form actions the main window offers for one taxpayer. The overprint,
// preview and print actions of a row share one state.
struct FormActionsState {
    bool mainEdit = false;
    bool copy = false;
    // Set when the main return is known (or the taxpayer is absent): the edit
    // button's caption, the actions' caption and whether they are enabled.
    std::optional<QString> mainEditCaption;
    std::optional<QString> mainSymbol;
    std::optional<bool> mainPrint;
    std::array<bool, kFormRowCount> edit{};
    std::array<bool, kFormRowCount> print{};
};

// Nothing when the register is not open (nothing is to change then).
std::optional<FormActionsState> ComputeFormActions(TDM &dm, int podatId);
// The main return by its stored symbol: 0 PIT-36, 1 PIT-36L, 2 PIT-37, 3 PIT-38, -1 other.
int MainReturnIndex(const QString &glowny);
