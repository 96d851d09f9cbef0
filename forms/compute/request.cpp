#include "forms/compute/request.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/headless.h"

namespace {

bool PositiveNumber(const QString &text, int *out) {
    bool ok = false;
    *out = text.toInt(&ok);
    return ok && *out > 0;
}

struct FormTable {
    const char *table;
    bool numbered;  // rows per attachment number (NrZal)
    bool perPerson; // rows per person (Rodz)
};

// The table of each form code; nullptr for the forms without one.
const FormTable *TableOf(int formCode) {
    static const FormTable tables[kFormCount] = {
        {"Pit36", false, false}, {"Pit36L", false, false}, {"Pit37", false, false},
        {"Pit38", false, false}, {"PitB", true, true},     {"PitD", false, false},
        {"Pit2K", false, false}, {"PitM", false, true},    {"PitO", true, false},
        {nullptr, false, false}, {"PitZ", false, true},    {"PitZG", true, true},
        {"NIP1", false, true},   {"Nip3", false, true},    {nullptr, false, false},
        {nullptr, false, false}};
    return formCode >= 0 && formCode < kFormCount && tables[formCode].table ? &tables[formCode]
                                                                            : nullptr;
}

} // namespace

bool ParseFormRequest(const QStringList &args, bool withOutput, FormRequest *r, QString *error) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &name = args[i];
        if (withOutput && name == "--overprint") {
            r->overprint = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            *error = QString::fromUtf8("Brak wartości argumentu ") + name;
            return false;
        }
        const QString &value = args[++i];
        if (name == "--podatnik" && PositiveNumber(value, &r->podatId))
            continue;
        if (name == "--form") {
            r->form = value;
        } else if (name == "--rodz" && (value == "P" || value == "M")) {
            r->rodz = value;
        } else if (name == "--zal" && PositiveNumber(value, &r->nrZal)) {
            r->nrZalGiven = true;
        } else if (withOutput && name == "--out" && !value.isEmpty()) {
            r->out = value;
        } else {
            *error = QString::fromUtf8("Nieprawidłowy argument: ") + name + " " + value;
            return false;
        }
    }
    if (r->podatId == 0 || r->form.isEmpty() || (withOutput && r->out.isEmpty())) {
        *error = withOutput ? QString::fromUtf8("Brak argumentu --podatnik, --form lub --out")
                            : QString::fromUtf8("Brak argumentu --podatnik lub --form");
        return false;
    }
    return true;
}

int FormCodeOf(const QString &symbol) {
    for (int code = 0; code < kFormCount; ++code)
        if (symbol.compare(FormSymbols[code], Qt::CaseInsensitive) == 0)
            return code;
    return -1;
}

bool RequestFitsForm(int formCode, const FormRequest &r, QString *error) {
    const FormTable *t = TableOf(formCode);
    if (r.rodz != "P" && !(t && t->perPerson)) {
        *error = QString::fromUtf8("Formularz %1 wypełnia się tylko dla podatnika (--rodz P)")
                     .arg(FormSymbols[formCode]);
        return false;
    }
    if (r.nrZalGiven && r.nrZal != 1 && !(t && t->numbered)) {
        *error = QString::fromUtf8("Formularz %1 nie ma numerowanych załączników")
                     .arg(FormSymbols[formCode]);
        return false;
    }
    return true;
}

int MainReturnOf(TDM &dm, int podatId) {
    const QString symbol = dm.Scalar("SELECT Glowny FROM Podatnik WHERE PodatId=?", {podatId})
                               .toString()
                               .trimmed()
                               .toUpper();
    return symbol == "PIT-37" ? 37 : symbol == "PIT-36" ? 36 : 28;
}

int OpenStoreForCommand(TDM &dm, QString *error) {
    if (!dm.Connect(false)) {
        *error = dm.FatalError();
        return headless::kStoreError;
    }
    dm.OpenDataStore();
    for (const QString &component : TDM::OpenOrder()) {
        if (!dm.IsOpen(component)) {
            *error = QString::fromUtf8("Nie można otworzyć bazy danych ") + dm.DatabasePath();
            return headless::kStoreError;
        }
    }
    return headless::kDone;
}

bool FormRowExists(TDM &dm, int formCode, const FormRequest &r, QString *error) {
    if (!dm.RowExists("Podatnik", "PodatId=?", {r.podatId})) {
        *error = MissingTaxpayerMessage(r.podatId);
        return false;
    }
    const FormTable *t = TableOf(formCode);
    QString where = "PodatId=?";
    QVariantList values{r.podatId};
    if (t && t->perPerson) {
        where += " AND Rodz=?";
        values << r.rodz;
    }
    if (t && t->numbered) {
        where += " AND NrZal=?";
        values << r.nrZal;
    }
    if (t && dm.RowExists(t->table, where, values))
        return true;
    *error = MissingFormMessage(formCode, r.podatId);
    return false;
}
