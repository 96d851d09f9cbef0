#include "taxpayers/podzial.h"

#include "app/dm.h"
#include "app/globals.h"

namespace {

// The combinations that have something to give: a registered address whose
// higher levels are all empty (often the very taxpayer being completed) is no
// rival to one that has them. `levels` are the columns that would be filled.
std::vector<QStringList> WithLevels(std::vector<QStringList> rows,
                                    std::initializer_list<int> levels) {
    std::erase_if(rows, [&](const QStringList &row) {
        for (int c : levels)
            if (!row[c].trimmed().isEmpty())
                return false;
        return true;
    });
    return rows;
}

} // namespace

void TPodzial::SetWojew(const QString &wojew) {
    Wojew = wojew;
    if (IsVoivodeship(wojew))
        Kraj = "Polska";
}

bool TPodzial::ByPowiat(const QString &powiat) {
    Powiat = powiat;
    const auto rows = WithLevels(dm_.pPowiat(powiat.trimmed()), {0}); // Wojew, Powiat
    if (rows.size() != 1)
        return false;
    SetWojew(rows[0][0]);
    return true;
}

bool TPodzial::ByGmina(const QString &gmina) {
    Gmina = gmina;
    const auto rows = WithLevels(dm_.pGmina(gmina.trimmed()), {0, 1}); // Wojew, Powiat, Gmina
    if (rows.size() != 1)
        return false;
    Powiat = rows[0][1];
    SetWojew(rows[0][0]);
    return true;
}

bool TPodzial::ByMiasto(const QString &miasto) {
    Miasto = miasto;
    const auto rows =
        WithLevels(dm_.pMiasto(miasto.trimmed()), {0, 1, 2}); // Wojew, Powiat, Gmina, Miasto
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
    const auto rows = WithLevels(dm_.pKodPoczt(kodPoczt.trimmed()), {0, 1, 2, 3, 5});
    if (rows.size() != 1)
        return false;
    Poczta = rows[0][5];
    Miasto = rows[0][3];
    Gmina = rows[0][2];
    Powiat = rows[0][1];
    SetWojew(rows[0][0]);
    return true;
}
