#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// What the main window's buttons and menus open. Each window registers itself
// under its command name when it is linked in; the main window runs the
// command for the current taxpayer.
struct CommandContext {
    QWidget *parent = nullptr;
    int podatId = 0; // the current taxpayer, 0 when none
    int formCode = -1;
    int role = 0;   // 0 taxpayer, 1 spouse
    int nrZal = 1;  // attachment number
    QString glowny; // the taxpayer's main return
    // The taxpayers chosen in the register, in the order the grid shows them
    // (the current one when none is selected); the whole-office commands
    // offer them or every taxpayer.
    std::vector<int> chosen{};
    // Where an adding command puts the new taxpayer's key (left alone when it
    // adds none): the store gave it, and another program may add after him.
    int *added = nullptr;
};

enum class PrintMode { Overprint, Preview, Print };

using CommandHandler = std::function<void(const CommandContext &)>;
using PrintHandler = std::function<void(const CommandContext &, PrintMode)>;

namespace commands {

// Window commands by name: "TaxpayerAdd", "TaxpayerEdit", "Notes", "Transfer",
// "TaxOffices", "Defaults", "PrintFont", "PrintCorrections", "Import2006",
// "ImportIps", "OfficeData", "ExportSets", "ImportSet".
void Register(const QString &name, CommandHandler handler);
const CommandHandler *Find(const QString &name);

// Form editors and printers by form code.
void RegisterEditor(int formCode, CommandHandler handler);
void RegisterPrinter(int formCode, PrintHandler handler);
const CommandHandler *FindEditor(int formCode);
const PrintHandler *FindPrinter(int formCode);

} // namespace commands
