#pragma once

#include "app/money.h"
#include "forms/kwoty/itemized.h"
#include "forms/kwoty/utrata.h"

#include <QString>
#include <optional>

class QWidget;
class TDM;

// The small modal dialogs of the form editors. Each answers what its caller
// takes: nothing when the dialog was cancelled (or could not open).

// The itemized amounts behind one position (TKwotyFrm); the amount it hands
// back when closed with "&Zapisz". Rows added, changed or deleted stay in the
// table either way.
std::optional<Money> ShowItemized(TDM &dm, const ItemizedKey &key, QWidget *parent);

// The foreign-part dialog (TKwotaZG): the new entered part on "Zapisz".
std::optional<Money> ShowForeignPart(Money foreignPart, Money enteredPart, QWidget *parent);

// The loss-of-relief dialog (TUtrataPrawaFrm) of the taxpayer (role 0) or the
// spouse (1): the two amounts written on "&Zapisz".
std::optional<TUtrata> ShowLossOfRelief(TDM &dm, int podatId, int role, QWidget *parent);

// The public-benefit organisation chosen in TOppFrm with "&Wybierz".
struct OppChoice {
    QString KRS;
    QString Nazwa;
};
std::optional<OppChoice> ShowOppChooser(TDM &dm, QWidget *parent);
