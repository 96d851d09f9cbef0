#include "forms/pitzg/pitzgfrm.h"

#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/editorparts.h"
#include "forms/common/krata.h"
#include "app/patternedit.h"
#include "forms/pitzg/zagranicafrm.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace {

// The amounts typed in the window, each with the itemized amounts behind "...".
const std::initializer_list<int> kTypedAmounts = {11, 12, 14, 15, 17, 18, 20,
                                                  21, 23, 24, 26, 31, 33};

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

// Part C.1 as on paper: the sources in rows 1 to 6 with the totals in 7,
// the columns b to d.
TableDef IncomeTable() {
    TableDef t{Utf8(kPitZGColumns[0]), {}, {}, true};
    t.nameStretch = 3;
    for (int c = 1; c < 4; ++c)
        t.headings << Utf8(kPitZGColumns[c]);
    for (int r = 0; r < 6; ++r) {
        const int b = r == 0 ? 9 : 9 + 3 * r;
        const int c = r == 0 ? 10 : b + 1;
        const int d = r == 0 ? 11 : b + 2;
        t.rows.push_back(
            TableRow(QString("%1. %2").arg(r + 1).arg(Utf8(kPitZGSources[r])), {b, c, d}, 3));
    }
    RowDef total = TableRow("7. RAZEM", {27, 28, 29}, 3);
    total.total = true;
    t.rows.push_back(total);
    return t;
}

// Part C.2 or C.3: the income and the tax paid abroad.
TableDef PartTable(int income) {
    TableDef t{QString(), {Utf8("Dochód"), Utf8(kPitZGColumns[3])}, {}};
    t.nameStretch = 3;
    const Position *p = PitZGDef().Find(income);
    t.rows.push_back(TableRow(Utf8(p->caption), {income, income + 1}, 2));
    return t;
}

} // namespace

std::vector<PageDef> TPitZGFrm::Layout(const FormDef &d) {
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 1), SectionOf(d, PitZGSection('A'), 4, 3, 6),
          SectionOf(d, PitZGSection('B'), 2, 7, 8), TableSection(PitZGSection('1'), IncomeTable()),
          TableSection(PitZGSection('2'), PartTable(30)),
          TableSection(PitZGSection('3'), PartTable(32))}}};
}

TPitZGFrm::TPitZGFrm(TDM &dm, int podatId, int roleIndex, int nrZal, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPitZGFrm", parent) {
    loaded_ = model->Load(podatId, roleIndex, nrZal);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    AddKropki(kTypedAmounts);
    for (int n : kForeignPositions)
        AddKropki({n});
    WatchFrames();
}

void TPitZGFrm::WatchFrames() {
    for (const int n : model->Def().Amounts())
        if (TKrata *frame = Frame(n))
            frame->installEventFilter(this);
}

QWidget *TPitZGFrm::CustomControl(const Position &p) {
    if (p.number != 8)
        return nullptr;
    QLineEdit *code = PatternEdit("AA");
    code->installEventFilter(this);
    return code;
}

bool TPitZGFrm::FrameShown(int n) const {
    const Position *p = model->Def().Find(n);
    return !p || !p->IsAmount() || model->InPart(n);
}

std::vector<RowSet> TPitZGFrm::WindowLists() const {
    std::vector<RowSet> lists = TFormEditor::WindowLists();
    lists.push_back({"Zagranica",
                     "PodatId=? AND Rodz=? AND NrZal=?",
                     {model->PodatId(), model->RoleLetter(), model->NrZal()}});
    return lists;
}

void TPitZGFrm::KropekClick(int n) {
    if (IsForeignPosition(n))
        ZagranicaClick(n);
    else
        TFormEditor::KropekClick(n);
}

void TPitZGFrm::FrameClick(int n) {
    if (!model->InPart(n))
        ShowWarning(Utf8("Pozycja jest dostępna tylko wtedy, gdy załącznik PIT/ZG\rjest "
                         "dołączany do zeznania ") +
                    TPitZG::PartReturn(n) + ".");
    else if (IsForeignPosition(n))
        ZagranicaClick(n);
}

void TPitZGFrm::ZagranicaClick(int n) {
    if (!model->InPart(n))
        return;
    TZagranicaFrm dialog(Dm(), {model->PodatId(), model->RoleIndex(), model->NrZal(), n}, this);
    if (const std::optional<ForeignPair> pair = dialog.Run()) {
        model->SetPrzychod(n, pair->revenue);
        model->SetKoszty(n, pair->costs);
        RefreshAmounts();
    }
}

void TPitZGFrm::RefreshIdentity() {
    TFormEditor::RefreshIdentity();
    setWindowTitle(model->Caption());
}

bool TPitZGFrm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        for (const int n : model->Def().Amounts())
            if (watched == Frame(n)) {
                FrameClick(n);
                return true;
            }
    return TFormEditor::eventFilter(watched, event);
}
