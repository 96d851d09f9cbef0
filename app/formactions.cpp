#include "app/formactions.h"

#include "app/dm.h"
#include "app/globals.h"

#include <QSqlQuery>
#include <QSqlRecord>

const std::array<FormRowDef, kFormRowCount> &FormRows() {
    static const std::array<FormRowDef, kFormRowCount> rows = {{
        {kPitB, 0, "PitBPod", true, "PitB", "PitBPod"},
        {kPitD, 0, "PitDPod", false, "PitD", nullptr},
        {kPit2K, 0, "Pit2K", false, "Pit2K", nullptr},
        {kPitM, 0, "PitMPod", false, "PitM", nullptr},
        {kPitO, 0, "PitO", true, "PitO", "PitO"},
        {kPitZ, 0, "PitZPod", false, "PitZ", nullptr},
        {kPitZG, 0, "PitZGPod", true, "PitZG", "PitZGPod"},
        {kNip1, 0, "Nip1Pod", false, "NIP1", nullptr},
        {kNip3, 0, "Nip3Pod", false, "Nip3", nullptr},
        {kPitB, 1, "PitBMal", true, "PitB", "PitBMal"},
        {kPitM, 1, "PitMMal", false, "PitM", nullptr},
        {kPitZ, 1, "PitZMal", false, "PitZ", nullptr},
        {kPitZG, 1, "PitZGMal", true, "PitZG", "PitZGMal"},
        {kNip1, 1, "Nip1Mal", false, "NIP1", nullptr},
        {kNip3, 1, "Nip3Mal", false, "Nip3", nullptr},
    }};
    return rows;
}

QString FormRowCaption(int row) {
    const FormRowDef &def = FormRows()[row];
    return FormSymbols[def.formCode] + (def.role ? QString::fromUtf8(" - małżonek") : QString());
}

int MainReturnIndex(const QString &glowny) {
    static const QString returns[] = {"PIT-36", "PIT-36L", "PIT-37", "PIT-38"};
    for (int i = 0; i < 4; ++i)
        if (glowny == returns[i])
            return i;
    return -1;
}

namespace {

// The forms whose table is keyed by the person as well as the taxpayer.
bool KeyedByPerson(const QString &table) {
    return table != "PitD" && table != "Pit2K" && table != "PitO";
}

bool HasFormRow(TDM &dm, const FormRowDef &def, int id) {
    if (!dm.OpenTable(def.table))
        return false;
    if (KeyedByPerson(def.table))
        return dm.RowExists(def.table, "PodatId=? AND Rodz=?", {id, RoleLetters[def.role]});
    return dm.RowExists(def.table, "PodatId=?", {id});
}

void ComputeMainReturn(TDM &dm, int id, const QString &glowny, FormActionsState &s) {
    static const char *editCaptions[] = {"PIT-3&6", "PIT-36&L", "PIT-3&7", "PIT-3&8"};
    static const char *tables[] = {"Pit36", "Pit36L", "Pit37", "Pit38"};
    const int main = MainReturnIndex(glowny);
    if (main < 0)
        return; // an unknown main return changes neither captions nor actions
    s.mainEditCaption = QString(editCaptions[main]);
    s.mainSymbol = glowny;
    s.mainPrint = dm.OpenTable(tables[main]) && dm.RowExists(tables[main], "PodatId=?", {id});
}

} // namespace

std::optional<FormActionsState> ComputeFormActions(TDM &dm, int id) {
    if (!dm.IsOpen("Podatnik"))
        return std::nullopt;
    FormActionsState s;
    s.mainEdit = id != 0;
    s.copy = id != 0;
    if (!s.mainEdit)
        s.mainPrint = false;
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (id == 0 || !dm.Exec(q, "SELECT * FROM Podatnik WHERE PodatId=?", {id}) || !q.next())
        return s;
    const QSqlRecord row = q.record();
    const QString glowny = row.value("Glowny").toString();
    if (s.mainEdit)
        ComputeMainReturn(dm, id, glowny, s);
    for (int r = 0; r < kFormRowCount; ++r) {
        const FormRowDef &def = FormRows()[r];
        const int flag = row.value(def.flagColumn).toInt();
        if (def.isCount ? flag < 1 : flag == 0)
            continue;
        dm.OpenTable(def.table);
        s.edit[r] = AttachmentAllowedFor(MainReturnIndex(glowny), row.value("Sposob").toInt(),
                                         def.formCode, def.role);
        s.print[r] = s.edit[r] && HasFormRow(dm, def, id);
    }
    return s;
}
