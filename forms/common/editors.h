#pragma once

class TDM;

// Registers the form editors with the main window's commands.
void RegisterFormEditors(TDM &dm);
