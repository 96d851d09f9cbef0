#include "forms/common/taxpayerrow.h"

#include "app/dm.h"
#include "forms/common/querycache.h"

namespace {

constexpr int kFirstPersonColumn = 20; // after the columns of the row itself

const QString &SelectSql() {
    static const QString sql = [] {
        QStringList columns = {"Sposob",   "Glowny",   "UrzadId", "PitO",    "PitDPod",
                               "Pit2K",    "Nip3Pod",  "Nip3Mal", "PitBPod", "PitBMal",
                               "PitZGPod", "PitZGMal", "PitZPod", "PitZMal", "PitMPod",
                               "PitMMal",  "SSERPod",  "SSERMal", "Nip1Pod", "Nip1Mal"};
        for (int role : {kRolePodatnik, kRoleMalzonek})
            for (int f = static_cast<int>(IdField::NIP); f <= static_cast<int>(IdField::Poczta);
                 ++f)
                columns << PodatnikColumn(static_cast<IdField>(f), role);
        return "SELECT " + columns.join(", ") + " FROM Podatnik WHERE PodatId=?";
    }();
    return sql;
}

void ReadPerson(const TStatement &q, int first, TOsoba &o) {
    int column = first;
    for (int f = static_cast<int>(IdField::NIP); f <= static_cast<int>(IdField::Poczta); ++f) {
        const QVariant v = q.value(column++);
        if (static_cast<IdField>(f) == IdField::DataUr)
            o.DataUr = QDate::fromString(v.toString(), Qt::ISODate);
        else
            *o.TextField(static_cast<IdField>(f)) = v.toString();
    }
}

} // namespace

bool ReadTaxpayer(TQueryCache &queries, int podatId, TaxpayerRow *row) {
    if (const TaxpayerRow *remembered = queries.Remembered(podatId)) {
        *row = *remembered;
        return true;
    }
    TStatement *found = queries.Run(SelectSql(), {podatId});
    if (!found || !found->next()) {
        queries.Done(found);
        return false;
    }
    const TStatement &q = *found;
    row->PodatId = podatId;
    row->Sposob = q.value(0).toInt();
    row->Glowny = q.value(1).toString();
    row->UrzadId = q.value(2).toInt();
    row->PitO = q.value(3).toInt();
    row->PitDPod = q.value(4).toInt() != 0;
    row->Pit2K = q.value(5).toInt() != 0;
    row->Nip3Pod = q.value(6).toInt() != 0;
    row->Nip3Mal = q.value(7).toInt() != 0;
    for (int person : {0, 1}) {
        row->PitB[person] = q.value(8 + person).toInt();
        row->PitZG[person] = q.value(10 + person).toInt();
        row->PitZ[person] = q.value(12 + person).toInt() != 0;
        row->PitM[person] = q.value(14 + person).toInt() != 0;
        row->Sser[person] = q.value(16 + person).toInt() != 0;
        row->Nip1[person] = q.value(18 + person).toInt() != 0;
    }
    const int personColumns = static_cast<int>(IdField::Poczta);
    ReadPerson(q, kFirstPersonColumn, row->Osoby[0]);
    ReadPerson(q, kFirstPersonColumn + personColumns, row->Osoby[1]);
    queries.Done(found);
    queries.Remember(*row);
    return true;
}

bool WriteTaxpayerColumn(TDM &dm, int podatId, const QString &column, const QVariant &value) {
    return dm.Exec(QString("UPDATE Podatnik SET %1=? WHERE PodatId=?").arg(column),
                   {value, podatId});
}
