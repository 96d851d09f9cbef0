#include "forms/compute/compute.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/headless.h"
#include "forms/common/formjson.h"
#include "forms/compute/compare.h"
#include "forms/compute/request.h"
#include "forms/nip1/nip1.h"
#include "forms/nip3/nip3.h"
#include "forms/pit2k/pit2k.h"
#include "forms/pit36/pit36.h"
#include "forms/pit36l/pit36l.h"
#include "forms/pit37/pit37.h"
#include "forms/pit38/pit38.h"
#include "forms/pitb/pitb.h"
#include "forms/pitd/pitd.h"
#include "forms/pitm/pitm.h"
#include "forms/pito/pito.h"
#include "forms/pitz/pitz.h"
#include "forms/pitzg/pitzg.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Request = FormRequest;

using Loader = std::function<std::unique_ptr<TFormModel>(TDM &, const Request &)>;

// The loaded model, or nothing when the taxpayer or the form's row is gone:
// a row deleted after the check must not give an empty form.
std::unique_ptr<TFormModel> Loaded(std::unique_ptr<TFormModel> model, bool loaded) {
    if (!loaded || !model->FormRowRead())
        return nullptr;
    return model;
}

// A form the command computes: its symbol, whether its attachments are
// numbered and kept per person, and how its model is loaded.
struct ComputedForm {
    const char *symbol;
    bool numbered;
    Loader load;
    bool perPerson = false;
};

// The loader of an attachment of one person (--rodz), numbered (--zal) when
// its Load takes a number.
template <class Model> Loader PersonLoader() {
    return [](TDM &dm, const Request &r) {
        auto m = std::make_unique<Model>(&dm);
        const int role = r.rodz == "M" ? 1 : 0;
        bool loaded;
        if constexpr (requires { m->Load(0, 0, 0); })
            loaded = m->Load(r.podatId, role, r.nrZal);
        else
            loaded = m->Load(r.podatId, role);
        return Loaded(std::move(m), loaded);
    };
}

const std::vector<ComputedForm> &Forms() {
    static const std::vector<ComputedForm> forms = {
        {"PIT-37", false,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPit37>(&dm);
             const bool loaded = m->Load(r.podatId);
             return Loaded(std::move(m), loaded);
         }},
        {"PIT/O", true,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPitO>(&dm);
             const bool loaded = m->Load(r.podatId, r.nrZal);
             return Loaded(std::move(m), loaded);
         }},
        {"PIT/D", false,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPitD>(&dm);
             const bool loaded = m->Load(r.podatId, MainReturnOf(dm, r.podatId));
             return Loaded(std::move(m), loaded);
         }},
        {"PIT-36", false,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPit36>(&dm);
             const bool loaded = m->Load(r.podatId);
             return Loaded(std::move(m), loaded);
         }},
        {"PIT-38", false,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPit38>(&dm);
             const bool loaded = m->Load(r.podatId);
             return Loaded(std::move(m), loaded);
         }},
        {"PIT-36L", false,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPit36L>(&dm);
             const bool loaded = m->Load(r.podatId);
             return Loaded(std::move(m), loaded);
         }},
        {"PIT-2K", false,
         [](TDM &dm, const Request &r) {
             auto m = std::make_unique<TPit2K>(&dm);
             const bool loaded = m->Load(r.podatId);
             return Loaded(std::move(m), loaded);
         }},
        {"PIT/B", true, PersonLoader<TPitB>(), true},
        {"PIT/ZG", true, PersonLoader<TPitZG>(), true},
        {"PIT/M", false, PersonLoader<TPitM>(), true},
        {"PIT/Z", false, PersonLoader<TPitZ>(), true},
        {"NIP-1", false, PersonLoader<TNip1>(), true},
        {"NIP-3", false, PersonLoader<TNip3>(), true},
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

} // namespace

int ComputeForm(const QString &dataFolder, const QStringList &args, QByteArray *out,
                QString *error) {
    Request r;
    if (!ParseFormRequest(args, false, &r, error)) {
        *error += "\n" + Usage();
        return headless::kUsage;
    }
    const ComputedForm *form = FindForm(r.form);
    if (!form) {
        *error = QString::fromUtf8("Nieznany formularz: ") + r.form + "\n" + Usage();
        return headless::kUsage;
    }
    if (!RequestFitsForm(FormCodeOf(QLatin1String(form->symbol)), r, error))
        return headless::kUsage;
    TDM dm(dataFolder);
    if (const int code = OpenStoreForCommand(dm, error); code != headless::kDone)
        return code;
    if (!FormRowExists(dm, FormCodeOf(QLatin1String(form->symbol)), r, error))
        return headless::kNotFound;
    std::unique_ptr<TFormModel> model = form->load(dm, r);
    if (!model) {
        *error = MissingFormMessage(FormCodeOf(QLatin1String(form->symbol)), r.podatId);
        return headless::kNotFound;
    }
    model->Check();
    *out = FormJson(*model, dm, form->numbered, form->perPerson ? r.rodz : QString());
    return headless::kDone;
}

namespace {

// A command that answers JSON on stdout and its reason on stderr.
headless::Command JsonCommand(int (*run)(const QString &, const QStringList &, QByteArray *,
                                         QString *)) {
    return [run](const QString &folder, const QStringList &args) {
        QByteArray out;
        QString error;
        const int code = run(folder, args, &out, &error);
        if (!out.isEmpty())
            std::fprintf(stdout, "%s\n", out.constData());
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return code;
    };
}

} // namespace

void RegisterFormCommands() {
    headless::Register("compute", JsonCommand(&ComputeForm));
    headless::Register("compare", JsonCommand(&CompareCommand));
}
