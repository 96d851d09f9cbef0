#pragma once

class TDM;

// Registers the two import windows as the main window's commands
// "Import2006" (previous year's installation) and "ImportIps" (Biuro IPS).
void RegisterImportWindows(TDM &dm);
