#pragma once

#include "exchange/importrun.h"
#include "exchange/storerows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TDM;

// Taxpayers of the outside program Biuro IPS: one folder "Dane*.obs" per
// taxpayer under the program's folder, each with the INI file "Danest.dta".
namespace ips {

// One taxpayer's file as the list shows it: "surname first-name NIP".
struct TEntry {
    QString path;
    QString text;
};

struct TScan {
    std::vector<TEntry> entries; // in folder-name order
    QStringList unreadable;      // files that hold no taxpayer (not INI, not Windows-1250)
};

// The taxpayer files under the folder (subfolder and file names in any
// letter case). Only the chosen folder and its own subfolders are read.
TScan ScanFolder(const QString &folder);

// The date of birth as Biuro IPS writes it: exactly 10 characters, day in
// characters 1-2, month in 4-5, year in 7-10 ("05-03-1961"); anything else,
// or a date that does not exist, is no date.
QDate BirthDate(const QString &text);

// One taxpayer read from his file, every value trimmed.
struct TTaxpayer {
    RowValues texts; // Podatnik columns and their texts
    QDate dataUr;
    QString office; // the tax office's name

    QString Text(const QString &column) const;
};
// Nothing when the file cannot be read, is not Windows-1250 text or has no
// section "wariant-1".
std::optional<TTaxpayer> ReadTaxpayer(const QString &path);

// Inserts chosen taxpayers as new PIT-36 taxpayers. A run: Begin, Import
// each file, Finish. A taxpayer whose surname and first name the register
// already holds, in any letter case, is skipped; an office name the
// register lacks is added once.
class TImportIps {
  public:
    explicit TImportIps(TDM &dm);
    enum class Result { Imported, Skipped, Unreadable, Failed };
    bool Begin() { return run_.Begin(); }
    Result Import(const QString &path);
    bool Finish() { return run_.Finish(); }
    int Count() const { return run_.Count(); }
    QString Error() const { return run_.Error(); }

  private:
    bool Insert(const TTaxpayer &t);
    TDM &dm_;
    TImportRun run_;
};

// The Win.ini of the Wine prefix ($WINEPREFIX, else ~/.wine), where Windows
// programs run on this system keep their settings; empty when there is none.
QString SystemWinIni();
// The Biuro IPS folder that Win.ini names (section "formularze", key
// "katalog"); a Windows drive path is translated into the Wine prefix's
// drive. Empty when the file or the key is missing.
QString FolderFromWinIni(const QString &winIniPath);

} // namespace ips
