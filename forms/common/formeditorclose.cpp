#include "forms/common/formeditor.h"

#include "app/dm.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/common/formmodel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

// Saving and cancelling a form's window: the focused field is committed
// first, and cancelling after a change asks, then puts the lists that were
// written while the window was open back as they were.

bool TFormEditor::CommitFocused() {
    // a field whose unreadable amount was refused on leaving it has shown its
    // message; it takes the focus back and nothing is saved
    for (const auto &[n, c] : controls_) {
        auto *e = qobject_cast<TAmtEditCalc *>(c);
        if (e && !e->hasFocus() && !e->Readable()) {
            JumpTo(n);
            return false;
        }
    }
    QWidget *w = QApplication::focusWidget();
    const auto it = positionOf_.find(w);
    if (!w || it == positionOf_.end())
        return true;
    if (auto *e = qobject_cast<TAmtEditCalc *>(w))
        return e->CommitEdit();
    if (qobject_cast<QPlainTextEdit *>(w))
        MemoFieldExit(it->second);
    else if (qobject_cast<QLineEdit *>(w))
        TextFieldExit(it->second);
    return true;
}

void TFormEditor::PostBtnClick() {
    if (!CommitFocused() || !Validate())
        return;
    CopyEmptyStates();
    if (model_.Save())
        accept();
    else if (!model_.SaveError().isEmpty())
        ShowError(model_.SaveError()); // the window stays open with what was typed
}

void TFormEditor::done(int r) {
    window_.SetBounds(geometry());
    window_.SavePlacement();
    QDialog::done(r);
}

std::vector<RowSet> TFormEditor::WindowLists() const {
    return {{"Kwoty",
             "PodatId=? AND Pit=? AND NrZal=?",
             {model_.PodatId(), TDM::FormSymbol(model_.FormCode()), model_.NrZal()}}};
}

void TFormEditor::TakeOpeningState() {
    CopyEmptyStates();
    openingImage_ = model_.Image();
    if (!openingLists_.Take(dm_, WindowLists()))
        ShowError(dm_.LastError());
}

bool TFormEditor::HasChanges() {
    for (const auto &[n, c] : controls_)
        if (auto *e = qobject_cast<TAmtEditCalc *>(c); e && !e->Readable())
            return true; // something typed that is no amount
    CommitFocused();
    CopyEmptyStates();
    return model_.Image() != openingImage_ || openingLists_.Changed(dm_);
}

void TFormEditor::reject() {
    if (HasChanges() && !AskConfirm(QString::fromUtf8(
                            "Formularz został zmieniony.\nZamknąć go bez zapisania zmian?")))
        return;
    if (openingLists_.Changed(dm_) && !openingLists_.Restore(dm_)) {
        ShowError(dm_.LastError()); // the window stays open: the lists could not be put back
        return;
    }
    QDialog::reject();
}
