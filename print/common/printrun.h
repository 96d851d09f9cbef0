#pragma once

#include "app/commands.h"

class QPrinter;
class QString;
class QWidget;
class TDM;
class TDrukFrm;
struct FormPrintout;

// The one overprint dialog of the program, created at start-up and reused.
TDrukFrm &SharedOverprintDialog(TDM &dm, QWidget *parent = nullptr);

// Whether the overprint dialog's printer can print; when not, says so and
// how to write a PDF file instead.
bool OverprintPrinterReady(const QPrinter &printer, const QString &title);

// Previews, prints or overprints a loaded printout (the main window's form
// actions); an overprint asks for pages and copies first.
void RunPrintout(TDM &dm, FormPrintout &printout, PrintMode mode, QWidget *parent);

// Makes every registered printout the print action of its form, and registers
// the whole-office output commands.
void RegisterFormPrinters(TDM &dm);
