#include "app/taxpayerops.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// Every table whose rows belong to one taxpayer, the register row last.
const QStringList &CascadeTables() {
    static const QStringList tables = {"Pit36",  "Pit36L",    "Pit37",   "Pit38", "PitB",
                                       "PitD",   "PitM",      "PitO",    "PitZ",  "Nip1",
                                       "Nip3",   "Pit2K",     "PitZG",   "Kwoty", "OdlRehab",
                                       "Utrata", "Zagranica", "Podatnik"};
    return tables;
}

} // namespace

bool DeleteTaxpayer(TDM &dm, int podatId) {
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (!dm.Exec(q, "SELECT Imie, Nazwisko FROM Podatnik WHERE PodatId=?", {podatId}) || !q.next())
        return false;
    const QString question = QString::fromUtf8("Usunąć podatnika ") + q.value(0).toString() + " " +
                             q.value(1).toString() + "\n\r" + QString::fromUtf8("z wykazu?");
    q.finish();
    if (!AskConfirm(question))
        return false;

    bool ok = dm.Db().transaction();
    for (const QString &table : CascadeTables()) {
        if (!ok)
            break;
        ok = dm.Exec(QString("DELETE FROM %1 WHERE PodatId=?").arg(table), {podatId});
    }
    if (ok)
        ok = dm.Db().commit();
    if (!ok) {
        dm.Db().rollback();
        ShowError(QString::fromUtf8("Nie udało się usunąć podatnika z wykazu."));
    }
    return ok;
}

int CopyTaxpayer(TDM &dm, int podatId) {
    static const QStringList copied = {
        "UrzadId", "NIP",       "Nazwisko", "Imie",    "DataUr",    "Wojew",    "Powiat",
        "Gmina",   "Ulica",     "Posesja",  "Lokal",   "Miasto",    "KodPoczt", "Poczta",
        "MNIP",    "MNazwisko", "MImie",    "MDataUr", "MWojew",    "MPowiat",  "MGmina",
        "MUlica",  "MPosesja",  "MLokal",   "MMiasto", "MKodPoczt", "MPoczta"};
    const QString list = copied.join(", ");
    if (!dm.Db().transaction()) {
        ShowError(dm.Db().lastError().text());
        return 0;
    }
    QSqlQuery q(dm.Db());
    bool ok = dm.Exec(q,
                      QString("INSERT INTO Podatnik (Glowny, Sposob, %1) SELECT 'PIT-36', 0, %1 "
                              "FROM Podatnik WHERE PodatId=?")
                          .arg(list),
                      {podatId});
    QString error = dm.LastError();
    if (ok && q.numRowsAffected() != 1) {
        ok = false;
        error = MissingTaxpayerMessage(podatId);
    }
    const int newId = ok ? q.lastInsertId().toInt() : 0;
    if (ok && !dm.Db().commit()) {
        ok = false;
        error = dm.Db().lastError().text();
    }
    if (!ok) {
        dm.Db().rollback();
        ShowError(error);
        return 0;
    }
    return newId;
}
