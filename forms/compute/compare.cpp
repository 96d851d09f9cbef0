#include "forms/compute/compare.h"

#include "app/dm.h"
#include "app/formactions.h"
#include "app/globals.h"
#include "app/headless.h"
#include "forms/common/formjson.h"
#include "forms/common/formmodel.h"
#include "forms/compute/request.h"
#include "forms/compute/summary.h"

#include <QSqlQuery>
#include <memory>

namespace {

// The tax due of the two returns that can be filed jointly.
int TaxDuePosition(int formCode) {
    return formCode == kPit36 ? 180 : 112;
}

// The return filed one way: a model of its own, loaded afresh.
bool FiledAs(TDM &dm, int formCode, int podatId, TFormModel::Filing filing, FiledReturn *out) {
    const std::unique_ptr<TFormModel> m = LoadMainReturn(dm, formCode, podatId);
    if (!m)
        return false;
    m->CalculateAs(filing);
    out->taxDue = m->GetPole(TaxDuePosition(formCode));
    out->toPay = m->GetPole(AmountToPayPosition(formCode));
    out->overpaid = m->GetPole(AmountToPayPosition(formCode) + 1);
    return true;
}

QByteArray Amount(Money m) {
    return JsonString(m.ToDecimalString());
}

QByteArray ReturnJson(const FiledReturn &r) {
    return "{\"taxDue\": " + Amount(r.taxDue) + ", \"toPay\": " + Amount(r.toPay) +
           ", \"overpaid\": " + Amount(r.overpaid) + "}";
}

const char *WayName(FilingComparison::Way way) {
    switch (way) {
    case FilingComparison::Way::Joint:
        return "joint";
    case FilingComparison::Way::Separate:
        return "separate";
    default:
        return "same";
    }
}

QString Usage() {
    return QString::fromUtf8("Użycie: Ulvo2006 [--data DIR] compare --podatnik ID");
}

} // namespace

FilingComparison::Way FilingComparison::Cheaper() const {
    if (Difference() > Money())
        return Way::Joint;
    return Difference() < Money() ? Way::Separate : Way::Same;
}

CompareResult CompareFiling(TDM &dm, int podatId, FilingComparison *out, QString *why) {
    QSqlQuery q(dm.Db());
    if (!dm.Exec(q, "SELECT Glowny, Sposob, MNazwisko, MImie FROM Podatnik WHERE PodatId=?",
                 {podatId}) ||
        !q.next()) {
        *why = MissingTaxpayerMessage(podatId);
        return CompareResult::NoTaxpayer;
    }
    const int main = MainReturnIndex(q.value(0).toString().trimmed());
    const int kind = NormalizeFilingKind(q.value(1).toInt());
    const bool spouseNamed =
        !q.value(2).toString().trimmed().isEmpty() || !q.value(3).toString().trimmed().isEmpty();
    const int formCode = main == 0 ? kPit36 : main == 2 ? kPit37 : -1;
    if (formCode < 0 || kind == 3 || (kind == 0 && !spouseNamed)) {
        *why = QString::fromUtf8("Porównanie sposobów rozliczenia dotyczy małżonków składających "
                                 "PIT-36 lub PIT-37.");
        return CompareResult::NotCouple;
    }
    if (!dm.RowExists(formCode == kPit36 ? "Pit36" : "Pit37", "PodatId=?", {podatId})) {
        *why = MissingFormMessage(formCode, podatId);
        return CompareResult::NoReturn;
    }
    FilingComparison c;
    c.podatId = podatId;
    c.symbol = FormSymbols[formCode];
    c.filesJointly = kind == 1 || kind == 2;
    using F = TFormModel::Filing;
    if (!FiledAs(dm, formCode, podatId, F::Joint, &c.joint) ||
        !FiledAs(dm, formCode, podatId, F::TaxpayerAlone, &c.taxpayer) ||
        !FiledAs(dm, formCode, podatId, F::SpouseAlone, &c.spouse)) {
        *why = MissingTaxpayerMessage(podatId);
        return CompareResult::NoTaxpayer;
    }
    *out = c;
    return CompareResult::Done;
}

bool ApplyFilingMethod(TDM &dm, int podatId, bool jointly) {
    return dm.Exec("UPDATE Podatnik SET Sposob=? WHERE PodatId=?", {jointly ? 1 : 0, podatId});
}

QByteArray ComparisonJson(const FilingComparison &c) {
    const FiledReturn separate = {c.SeparateTax(), c.taxpayer.toPay + c.spouse.toPay,
                                  c.taxpayer.overpaid + c.spouse.overpaid};
    return "{\"podatnik\": " + QByteArray::number(c.podatId) +
           ", \"form\": " + JsonString(c.symbol) +
           ", \"filing\": " + JsonString(c.filesJointly ? "joint" : "separate") +
           ", \"joint\": " + ReturnJson(c.joint) +
           ", \"separate\": {\"taxpayer\": " + ReturnJson(c.taxpayer) +
           ", \"spouse\": " + ReturnJson(c.spouse) + ", \"total\": " + ReturnJson(separate) +
           "}, \"difference\": " + Amount(c.Difference()) +
           ", \"cheaper\": " + JsonString(WayName(c.Cheaper())) + "}";
}

int CompareCommand(const QString &dataFolder, const QStringList &args, QByteArray *out,
                   QString *error) {
    bool ok = false;
    const int podatId = args.size() == 2 && args[0] == "--podatnik" ? args[1].toInt(&ok) : 0;
    if (!ok || podatId <= 0) {
        *error = Usage();
        return headless::kUsage;
    }
    TDM dm(dataFolder);
    if (const int code = OpenStoreForCommand(dm, error); code != headless::kDone)
        return code;
    FilingComparison c;
    if (CompareFiling(dm, podatId, &c, error) != CompareResult::Done)
        return headless::kNotFound;
    *out = ComparisonJson(c);
    return headless::kDone;
}
