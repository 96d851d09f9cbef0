#include "exchange/ips.h"

#include "app/dm.h"
#include "exchange/findfile.h"
#include "exchange/winini.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace ips {

namespace {

const char *const kSection = "wariant-1";

struct KeyColumn {
    const char *key;
    const char *column;
};
// The keys of a taxpayer file and the register's columns they fill.
constexpr KeyColumn kKeys[] = {
    {"NIP_f", "NIP"},       {"Nazwisko", "Nazwisko"},   {"imie1", "Imie"},
    {"woj_f", "Wojew"},     {"powiat_f", "Powiat"},     {"gmina_f", "Gmina"},
    {"ulica_f", "Ulica"},   {"nrDomu_f", "Posesja"},    {"nrLok_f", "Lokal"},
    {"miejsc_f", "Miasto"}, {"kodPoczt_f", "KodPoczt"}, {"poczta_f", "Poczta"},
};

} // namespace

QString TTaxpayer::Text(const QString &column) const {
    for (const auto &[name, value] : texts)
        if (name == column)
            return value.toString();
    return {};
}

QDate BirthDate(const QString &text) {
    if (text.size() != 10)
        return {};
    bool okDay = false, okMonth = false, okYear = false;
    const int day = text.mid(0, 2).toInt(&okDay);
    const int month = text.mid(3, 2).toInt(&okMonth);
    const int year = text.mid(6, 4).toInt(&okYear);
    if (!okDay || !okMonth || !okYear)
        return {};
    return QDate(year, month, day); // invalid when the date does not exist
}

std::optional<TTaxpayer> ReadTaxpayer(const QString &path) {
    TWinIni ini;
    if (ini.Load(path) != TWinIni::Status::Ok || !ini.HasSection(kSection))
        return std::nullopt;
    TTaxpayer t;
    for (const KeyColumn &k : kKeys)
        t.texts.emplace_back(k.column, TextValue(ini.Value(kSection, k.key)));
    t.dataUr = BirthDate(ini.Value(kSection, "dataUr"));
    t.office = ini.Value(kSection, "US_f");
    return t;
}

TScan ScanFolder(const QString &folder) {
    TScan scan;
    const QDir dir(folder);
    if (folder.trimmed().isEmpty() || !dir.exists())
        return scan;
    const QStringList subfolders = dir.entryList({"Dane*.obs"}, QDir::Dirs | QDir::NoDotAndDotDot,
                                                 QDir::Name | QDir::IgnoreCase);
    for (const QString &sub : subfolders) {
        const QString file = FindEntry(dir.filePath(sub), "Danest.dta");
        if (file.isEmpty())
            continue;
        const std::optional<TTaxpayer> t = ReadTaxpayer(file);
        if (!t) {
            scan.unreadable << file;
            continue;
        }
        scan.entries.push_back(
            {file, t->Text("Nazwisko") + " " + t->Text("Imie") + " " + t->Text("NIP")});
    }
    return scan;
}

TImportIps::TImportIps(TDM &dm) : dm_(dm), run_(dm) {}

bool TImportIps::Insert(const TTaxpayer &t) {
    int urzadId = 0;
    if (!t.office.isEmpty()) {
        urzadId = run_.Offices().Find(t.office);
        if (!urzadId && !(urzadId = run_.Offices().Add(t.office)))
            return false;
    }
    RowValues values = t.texts;
    values.emplace_back("Glowny", "PIT-36");
    values.emplace_back("DataUr", DateValue(t.dataUr));
    values.emplace_back("UrzadId", urzadId);
    return InsertRow(dm_, "Podatnik", values).isValid();
}

TImportIps::Result TImportIps::Import(const QString &path) {
    const std::optional<TTaxpayer> t = ReadTaxpayer(path);
    if (!t)
        return Result::Unreadable;
    if (dm_.TaxpayerExists(t->Text("Nazwisko"), t->Text("Imie")))
        return Result::Skipped;
    const bool ok = run_.Taxpayer(t->Text("Nazwisko"), t->Text("Imie"), [&] { return Insert(*t); });
    return ok ? Result::Imported : Result::Failed;
}

QString SystemWinIni() {
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::home().filePath(".wine");
    const QString windows = FindEntry(QDir(prefix).filePath("drive_c"), "windows", QDir::Dirs);
    return FindEntry(windows, "win.ini");
}

QString FolderFromWinIni(const QString &winIniPath) {
    TWinIni ini;
    if (winIniPath.isEmpty() || ini.Load(winIniPath) != TWinIni::Status::Ok)
        return {};
    QString folder = ini.Value("formularze", "katalog");
    const bool drivePath = folder.size() >= 2 && folder[0].isLetter() && folder[1] == ':';
    if (!drivePath)
        return folder;
    // win.ini lies in <prefix>/drive_c/windows; drive X: is <prefix>/dosdevices/x:
    const QDir prefix(QFileInfo(winIniPath).absolutePath() + "/../..");
    const QString drive = prefix.filePath("dosdevices/" + folder.left(2).toLower());
    const QString rest = folder.mid(2).replace('\\', '/');
    return QFileInfo::exists(drive) ? QDir::cleanPath(drive + "/" + rest) : folder;
}

} // namespace ips
