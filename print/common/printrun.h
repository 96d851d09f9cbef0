#pragma once

#include "app/commands.h"

class QWidget;
class TDM;
class TDrukFrm;
struct FormPrintout;

// The one overprint dialog of the program, created at start-up and reused.
TDrukFrm &SharedOverprintDialog(TDM &dm, QWidget *parent = nullptr);

// Previews, prints or overprints a loaded printout (the main window's form
// actions); an overprint asks for pages and copies first.
void RunPrintout(TDM &dm, FormPrintout &printout, PrintMode mode, QWidget *parent);

// Makes every registered printout the print action of its form.
void RegisterFormPrinters(TDM &dm);
