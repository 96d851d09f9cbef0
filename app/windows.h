#pragma once

class TDM;

// Registers the register's windows (taxpayer editor, offices, defaults,
// notes, accounting office, print font and corrections) as commands of the
// main window.
void RegisterRegisterWindows(TDM &dm);
