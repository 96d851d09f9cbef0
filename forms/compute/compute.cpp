#include "forms/compute/compute.h"

#include "app/dm.h"
#include "app/headless.h"
#include "forms/common/formjson.h"
#include "forms/pit37/pit37.h"
#include "forms/pitd/pitd.h"
#include "forms/pito/pito.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace {

struct Request {
    int podatId = 0;
    QString form;
    QString rodz = "P";
    int nrZal = 1;
    bool nrZalGiven = false;
};

using Loader = std::function<std::unique_ptr<TFormModel>(TDM &, const Request &)>;

// A form the command computes: its symbol, table, whether its attachments are
// numbered, and how its model is loaded.
struct ComputedForm {
    const char *symbol;
    const char *table;
    bool numbered;
    Loader load;
};

int MainReturnOf(TDM &dm, int podatId) {
    const QString glowny =
        dm.Scalar("SELECT Glowny FROM Podatnik WHERE PodatId=?", {podatId}).toString();
    const QString symbol = glowny.trimmed().toUpper();
    return symbol == "PIT-37" ? 37 : symbol == "PIT-36" ? 36 : 28;
}

const std::vector<ComputedForm> &Forms() {
    static const std::vector<ComputedForm> forms = {
        {"PIT-37", "Pit37", false,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPit37>(&dm);
             m->Load(r.podatId);
             return std::unique_ptr<TFormModel>(std::move(m));
         }},
        {"PIT/O", "PitO", true,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPitO>(&dm);
             m->Load(r.podatId, r.nrZal);
             return std::unique_ptr<TFormModel>(std::move(m));
         }},
        {"PIT/D", "PitD", false,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPitD>(&dm);
             m->Load(r.podatId, MainReturnOf(dm, r.podatId));
             return std::unique_ptr<TFormModel>(std::move(m));
         }},
    };
    return forms;
}

const ComputedForm *FindForm(const QString &symbol) {
    for (const ComputedForm &f : Forms())
        if (symbol.compare(QLatin1String(f.symbol), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString Usage() {
    return QString::fromUtf8("Użycie: Ulvo2006 [--data DIR] compute --podatnik ID --form SYMBOL "
                             "[--rodz P|M] [--zal N]");
}

bool PositiveNumber(const QString &text, int *out) {
    bool ok = false;
    *out = text.toInt(&ok);
    return ok && *out > 0;
}

// False with the reason when the arguments are not a request.
bool Parse(const QStringList &args, Request *r, QString *error) {
    for (qsizetype i = 0; i < args.size(); i += 2) {
        const QString &name = args[i];
        if (i + 1 >= args.size()) {
            *error = QString::fromUtf8("Brak wartości argumentu ") + name;
            return false;
        }
        const QString &value = args[i + 1];
        if (name == "--podatnik" && PositiveNumber(value, &r->podatId))
            continue;
        if (name == "--form") {
            r->form = value;
        } else if (name == "--rodz" && (value == "P" || value == "M")) {
            r->rodz = value;
        } else if (name == "--zal" && PositiveNumber(value, &r->nrZal)) {
            r->nrZalGiven = true;
        } else {
            *error = QString::fromUtf8("Nieprawidłowy argument: ") + name + " " + value;
            return false;
        }
    }
    if (r->podatId == 0 || r->form.isEmpty()) {
        *error = QString::fromUtf8("Brak argumentu --podatnik lub --form");
        return false;
    }
    return true;
}

// The form's own limits on --rodz and --zal.
bool FitsForm(const ComputedForm &f, const Request &r, QString *error) {
    if (r.rodz != "P") {
        *error = QString::fromUtf8("Formularz %1 wypełnia się tylko dla podatnika (--rodz P)")
                     .arg(QLatin1String(f.symbol));
        return false;
    }
    if (!f.numbered && r.nrZalGiven && r.nrZal != 1) {
        *error = QString::fromUtf8("Formularz %1 nie ma numerowanych załączników")
                     .arg(QLatin1String(f.symbol));
        return false;
    }
    return true;
}

bool StoreOpen(TDM &dm) {
    for (const QString &component : TDM::OpenOrder())
        if (!dm.IsOpen(component))
            return false;
    return true;
}

} // namespace

int ComputeForm(const QString &dataFolder, const QStringList &args, QByteArray *out,
                QString *error) {
    Request r;
    if (!Parse(args, &r, error)) {
        *error += "\n" + Usage();
        return headless::kUsage;
    }
    const ComputedForm *form = FindForm(r.form);
    if (!form) {
        *error = QString::fromUtf8("Nieznany formularz: ") + r.form + "\n" + Usage();
        return headless::kUsage;
    }
    if (!FitsForm(*form, r, error))
        return headless::kUsage;
    TDM dm(dataFolder);
    if (!dm.Connect(false)) {
        *error = dm.FatalError();
        return headless::kStoreError;
    }
    dm.OpenDataStore();
    if (!StoreOpen(dm)) {
        *error = QString::fromUtf8("Nie można otworzyć bazy danych ") + dm.DatabasePath();
        return headless::kStoreError;
    }
    if (!dm.RowExists("Podatnik", "PodatId=?", {r.podatId})) {
        *error = MissingTaxpayerMessage(r.podatId);
        return headless::kNotFound;
    }
    const bool numbered = form->numbered;
    if (!dm.RowExists(form->table, numbered ? "PodatId=? AND NrZal=?" : "PodatId=?",
                      numbered ? QVariantList{r.podatId, r.nrZal} : QVariantList{r.podatId})) {
        *error = QString::fromUtf8("Brak formularza %1 podatnika [PodatId = %2]")
                     .arg(QLatin1String(form->symbol))
                     .arg(r.podatId);
        return headless::kNotFound;
    }
    std::unique_ptr<TFormModel> model = form->load(dm, r);
    model->Check();
    *out = FormJson(*model, dm, numbered);
    return headless::kDone;
}

void RegisterFormCommands() {
    headless::Register("compute", [](const QString &folder, const QStringList &args) {
        QByteArray out;
        QString error;
        const int code = ComputeForm(folder, args, &out, &error);
        if (!out.isEmpty())
            std::fprintf(stdout, "%s\n", out.constData());
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return code;
    });
}
