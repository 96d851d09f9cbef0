#include "print/office/wholereturn.h"

#include "app/dm.h"
#include "app/formactions.h"
#include "app/globals.h"
#include "app/messages.h"
#include "forms/compute/request.h"
#include "print/common/page.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace office {

namespace {

constexpr int kMainReturnCodes[] = {kPit36, kPit36L, kPit37, kPit38};

bool HasAttachment(TDM &dm, int formCode, int podatId, int role, int nrZal) {
    FormRequest r;
    r.podatId = podatId;
    r.rodz = RoleLetters[role];
    r.nrZal = nrZal;
    QString ignored;
    return FormRowExists(dm, formCode, r, &ignored);
}

// The numbered attachments the main window offers: 1 up to the taxpayer's count.
int AttachmentCount(TDM &dm, const FormRowDef &def, int podatId) {
    if (!def.countColumn)
        return 1;
    return dm
        .Scalar(QString("SELECT %1 FROM Podatnik WHERE PodatId=?").arg(def.countColumn), {podatId})
        .toInt();
}

// "PIT/B nr 2 - małżonek": the form, its number when it is numbered, the person.
QString PartName(const FormRowDef &def, int nrZal) {
    QString name = FormSymbols[def.formCode];
    if (def.countColumn)
        name += QString(" nr %1").arg(nrZal);
    if (def.role)
        name += QString::fromUtf8(" - małżonek");
    return name;
}

QString Incomplete(const QStringList &missing) {
    return (missing.size() == 1
                ? QString::fromUtf8("zeznanie niekompletne, dane podatnika wymieniają załącznik, "
                                    "którego nie wypełniono: ")
                : QString::fromUtf8("zeznanie niekompletne, dane podatnika wymieniają załączniki, "
                                    "których nie wypełniono: ")) +
           missing.join(", ");
}

struct LoadedReturn {
    std::vector<std::unique_ptr<FormPrintout>> printouts;
    std::vector<TPitPage *> Pages() const {
        std::vector<TPitPage *> pages;
        for (const auto &p : printouts)
            for (TPitPage *page : p->Pages())
                pages.push_back(page);
        return pages;
    }
};

// Loads every part; the outcome says why not when it cannot.
ReturnOutput Load(TDM &dm, int podatId, LoadedReturn &loaded) {
    RecordingMessageSink messages;
    const ScopedMessageSink quiet(&messages);
    ReturnOutput out;
    QStringList missing;
    const auto parts = ReturnParts(dm, podatId, &missing);
    if (!parts) {
        out.outcome = Outcome::Skipped;
        out.message = QString::fromUtf8("brak zapisanego zeznania");
        return out;
    }
    if (!missing.isEmpty()) {
        out.message = Incomplete(missing);
        return out;
    }
    for (const ReturnPart &part : *parts) {
        const PrintoutFactory *factory = printouts::Find(part.formCode);
        std::unique_ptr<FormPrintout> printout = factory ? (*factory)(dm, part.target) : nullptr;
        if (!printout) {
            const QStringList said = messages.Texts();
            out.message =
                said.isEmpty() ? MissingFormMessage(part.formCode, podatId) : said.join("; ");
            return out;
        }
        loaded.printouts.push_back(std::move(printout));
    }
    out.outcome = Outcome::Written;
    return out;
}

} // namespace

std::optional<std::vector<ReturnPart>> ReturnParts(TDM &dm, int podatId, QStringList *missing) {
    if (!dm.OpenTable("Podatnik"))
        return std::nullopt;
    const std::optional<FormActionsState> actions = ComputeFormActions(dm, podatId);
    if (!actions || !actions->mainSymbol || !actions->mainPrint.value_or(false))
        return std::nullopt;
    std::vector<ReturnPart> parts = {
        {kMainReturnCodes[MainReturnIndex(*actions->mainSymbol)], PrintTarget{podatId, 0, 1}}};
    for (int row = 0; row < kFormRowCount; ++row) {
        if (!actions->edit[row]) // not declared, or not one of the main return's
            continue;
        const FormRowDef &def = FormRows()[row];
        const int count = AttachmentCount(dm, def, podatId);
        for (int n = 1; n <= count; ++n) {
            const bool saved = def.countColumn
                                   ? HasAttachment(dm, def.formCode, podatId, def.role, n)
                                   : actions->print[row];
            if (saved)
                parts.push_back({def.formCode, PrintTarget{podatId, def.role, n}});
            else if (missing)
                *missing << PartName(def, n);
        }
    }
    return parts;
}

ReturnOutput WriteReturnPdf(TDM &dm, int podatId, const QString &path,
                            const report::PrintLook &look, const QString &title) {
    LoadedReturn loaded;
    ReturnOutput out = Load(dm, podatId, loaded);
    if (out.outcome != Outcome::Written)
        return out;
    const std::vector<TPitPage *> pages = loaded.Pages();
    report::Prepare(pages, look);
    QString error;
    if (!report::WritePdf(
            path, dm.DataFolder(), title,
            [&](QPdfWriter &writer, QPainter &painter) { report::Render(pages, writer, painter); },
            &error))
        return {Outcome::Failed, 0, error};
    out.pages = int(pages.size());
    return out;
}

ReturnOutput PrintReturn(TDM &dm, int podatId, QPrinter &printer, const report::PrintLook &look,
                         const QString &jobName) {
    LoadedReturn loaded;
    ReturnOutput out = Load(dm, podatId, loaded);
    if (out.outcome != Outcome::Written)
        return out;
    // a form printed on both sides asks for it; the user's choice comes back after
    const QPrinter::DuplexMode chosen = printer.duplex();
    for (const auto &p : loaded.printouts)
        if (p->duplex)
            printer.setDuplex(QPrinter::DuplexLongSide);
    const bool duplex = printer.duplex() != QPrinter::DuplexNone;
    printer.setDocName(jobName);
    QPainter painter;
    const bool begun = painter.begin(&printer);
    for (size_t i = 0; begun && i < loaded.printouts.size(); ++i) {
        const std::vector<TPitPage *> pages = loaded.printouts[i]->Pages();
        report::Prepare(pages, look);
        if (i > 0)
            printer.newPage();
        // on both sides of the sheet a form begins on a sheet of its own
        if (i > 0 && duplex && out.pages % 2) {
            printer.newPage();
            ++out.pages;
        }
        report::Render(pages, printer, painter);
        out.pages += int(pages.size());
    }
    const bool ended = begun && painter.end();
    printer.setDuplex(chosen);
    if (!ended)
        return {Outcome::Failed, 0, QString::fromUtf8("drukarka nie przyjęła wydruku")};
    return out;
}

} // namespace office
