#pragma once

class TDM;

// Registers the import windows as the main window's commands "Import2006"
// (previous year's installation), "ImportIps" (Biuro IPS), and the data-set
// windows "ExportSets" and "ImportSet".
void RegisterImportWindows(TDM &dm);
