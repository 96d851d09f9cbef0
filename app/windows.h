#pragma once

class TDM;

// Registers the register's windows (taxpayer editor, offices, defaults,
// notes, accounting office) as commands of the main window.
void RegisterRegisterWindows(TDM &dm);
