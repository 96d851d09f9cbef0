#include "forms/kwoty/utratafrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/kwoty/kwotydialogs.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TAmtEditCalc *AmountEdit(const char *name, Money value, QWidget *parent) {
    auto *edit = new TAmtEditCalc(parent);
    edit->setObjectName(name);
    edit->SetValue(value);
    return edit;
}

} // namespace

TUtrataPrawaFrm::TUtrataPrawaFrm(TDM &dm, int podatId, int role, QWidget *parent)
    : QDialog(parent), dm_(dm), podatId_(podatId), role_(role) {
    setObjectName("UtrataPrawaFrm");
    setWindowTitle(UtrataCaption(role));
    const TUtrata stored = ReadUtrata(dm, podatId, role);
    gosp_ = AmountEdit("FKwotaGosp", stored.Gosp, this);
    rol_ = AmountEdit("FKwotaRol", stored.Rol, this);
    auto *fields = new QFormLayout;
    fields->addRow(QString::fromUtf8("- z pozarolniczej działalności gospodarczej"), gosp_);
    fields->addRow(QString::fromUtf8("- z działów specjalnych produkcji rolnej"), rol_);
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TUtrataPrawaFrm::Save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons.layout);
}

TUtrata TUtrataPrawaFrm::Amounts() const {
    return {gosp_->Value(), rol_->Value()};
}

void TUtrataPrawaFrm::Save() {
    if (!gosp_->CommitEdit() || !rol_->CommitEdit())
        return;
    if (WriteUtrata(dm_, podatId_, role_, Amounts()))
        accept();
    else
        ShowError(dm_.LastError()); // the dialog stays open with what was typed
}

std::optional<TUtrata> ShowLossOfRelief(TDM &dm, int podatId, int role, QWidget *parent) {
    TUtrataPrawaFrm dialog(dm, podatId, role, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Amounts();
}
