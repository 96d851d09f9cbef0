#include "forms/compute/summary.h"

#include "app/dm.h"
#include "app/formactions.h"
#include "app/globals.h"
#include "forms/common/querycache.h"
#include "forms/pit36/pit36.h"
#include "forms/pit36l/pit36l.h"
#include "forms/pit37/pit37.h"
#include "forms/pit38/pit38.h"

#include <memory>

namespace {

// The first column of the first row; invalid when there is no row.
QVariant First(TQueryCache &queries, const QString &sql, int podatId) {
    TStatement *q = queries.Run(sql, {podatId});
    const QVariant value = q && q->next() ? q->value(0) : QVariant();
    queries.Done(q);
    return value;
}

} // namespace

std::unique_ptr<TFormModel> LoadMainReturn(TDM &dm, int formCode, int podatId,
                                           std::shared_ptr<TQueryCache> queries) {
    auto load = [&](auto model) -> std::unique_ptr<TFormModel> {
        if (!model->Load(podatId) || !model->FormRowRead())
            return nullptr;
        return model;
    };
    switch (formCode) {
    case kPit36:
        return load(std::make_unique<TPit36>(&dm, queries));
    case kPit36L:
        return load(std::make_unique<TPit36L>(&dm, queries));
    case kPit37:
        return load(std::make_unique<TPit37>(&dm, queries));
    case kPit38:
        return load(std::make_unique<TPit38>(&dm, queries));
    default:
        return nullptr;
    }
}

int AmountToPayPosition(int formCode) {
    switch (formCode) {
    case kPit36:
        return 199;
    case kPit36L:
        return 63;
    case kPit37:
        return 114;
    case kPit38:
        return 43;
    default:
        return 0;
    }
}

ReturnSummary SummarizeMainReturn(TDM &dm, int podatId, std::shared_ptr<TQueryCache> queries) {
    static const int codes[] = {kPit36, kPit36L, kPit37, kPit38};
    static const char *tables[] = {"Pit36", "Pit36L", "Pit37", "Pit38"};
    if (!queries)
        queries = std::make_shared<TQueryCache>(dm);
    const TReadTransaction reading(*queries); // the engine's locks taken once
    ReturnSummary s;
    const QString glowny =
        First(*queries, "SELECT Glowny FROM Podatnik WHERE PodatId=?", podatId).toString();
    const int index = MainReturnIndex(glowny.trimmed());
    if (index < 0)
        return s;
    const int code = codes[index];
    s.symbol = FormSymbols[code];
    if (!First(*queries, QString("SELECT 1 FROM %1 WHERE PodatId=?").arg(tables[index]), podatId)
             .isValid())
        return s;
    std::unique_ptr<TFormModel> model = LoadMainReturn(dm, code, podatId, queries);
    if (!model)
        return s;
    model->Check();
    const int toPay = AmountToPayPosition(code);
    s.filled = true;
    s.toPay = model->GetPole(toPay);
    s.overpaid = model->GetPole(toPay + 1);
    s.findings = int(dm.Errors().size());
    s.readable = model->StoredValuesRead();
    return s;
}
