#include "taxpayers/podzial.h"

#include "app/dm.h"
#include "app/globals.h"

void TPodzial::SetWojew(const QString &wojew) {
    Wojew = wojew;
    if (IsVoivodeship(wojew))
        Kraj = "Polska";
}

bool TPodzial::ByPowiat(const QString &powiat) {
    Powiat = powiat;
    const auto rows = dm_.pPowiat(powiat.trimmed()); // Wojew, Powiat
    if (rows.size() != 1)
        return false;
    SetWojew(rows[0][0]);
    return true;
}

bool TPodzial::ByGmina(const QString &gmina) {
    Gmina = gmina;
    const auto rows = dm_.pGmina(gmina.trimmed()); // Wojew, Powiat, Gmina
    if (rows.size() != 1)
        return false;
    Powiat = rows[0][1];
    SetWojew(rows[0][0]);
    return true;
}

bool TPodzial::ByMiasto(const QString &miasto) {
    Miasto = miasto;
    const auto rows = dm_.pMiasto(miasto.trimmed()); // Wojew, Powiat, Gmina, Miasto
    if (rows.size() != 1)
        return false;
    Gmina = rows[0][2];
    Powiat = rows[0][1];
    SetWojew(rows[0][0]);
    return true;
}

bool TPodzial::ByKodPoczt(const QString &kodPoczt) {
    KodPoczt = kodPoczt;
    // Wojew, Powiat, Gmina, Miasto, KodPoczt, Poczta
    const auto rows = dm_.pKodPoczt(kodPoczt.trimmed());
    if (rows.size() != 1)
        return false;
    Poczta = rows[0][5];
    Miasto = rows[0][3];
    Gmina = rows[0][2];
    Powiat = rows[0][1];
    SetWojew(rows[0][0]);
    return true;
}
