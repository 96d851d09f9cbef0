#include "forms/kwoty/itemized.h"

#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/calc.h"
#include "forms/common/rowstore.h"

#include <QSqlQuery>

namespace {

const Money kSavingsLimit = Money::Zloty(11340);

bool IsSavingsRelief(const ItemizedKey &key) {
    return key.formCode == kPitD && key.pole == 47;
}

} // namespace

QVariantList TItemizedList::KeyValues() const {
    return {key_.podatId, RoleLetters[key_.role == 1 ? 1 : 0], TDM::FormSymbol(key_.formCode),
            key_.nrZal, key_.pole};
}

bool TItemizedList::Open() {
    if (!dm_.OpenTable("KwotyTbl") ||
        !dm_.Scalar("SELECT COUNT(*) FROM Kwoty WHERE PodatId=? AND Rodz=? AND Pit=? AND "
                    "NrZal=? AND Pole=?",
                    KeyValues())
             .isValid()) {
        ShowWarning(QString::fromUtf8("Nie udało się otworzyć tabeli Kwoty.db!"));
        return false;
    }
    rows_ = dm_.Kwoty(key_.podatId, RoleLetters[key_.role == 1 ? 1 : 0],
                      TDM::FormSymbol(key_.formCode), key_.pole, key_.nrZal);
    total_ = Money();
    for (const KwotaRow &r : rows_)
        total_ += r.Kwota;
    return true;
}

Money TItemizedList::Percentage() const {
    return Money::Zloty(IsSavingsRelief(key_) ? 30 : 100);
}

Money TItemizedList::ItemizedDeduction() const {
    if (Percentage() == Money::Zloty(100))
        return total_;
    // total × percentage / 100, the percentage counted in ten-thousandths
    const Money part = RoundMoney(kGrosz, total_.MulDiv(Percentage().Raw(), 100 * Money::kScale));
    return IsSavingsRelief(key_) ? AtMost(part, kSavingsLimit) : part;
}

QString TItemizedList::Caption() const {
    return TDM::FormSymbol(key_.formCode) + " - [poz. " + QString::number(key_.pole) + "]";
}

QString TItemizedList::StatusText() const {
    QString text = " Suma: " + FormatCurrency(total_);
    if (key_.formCode == kPitO || (key_.formCode == kPitD && key_.pole == 45))
        text += "    Kwota odliczenia: " + FormatCurrency(ItemizedDeduction());
    return text;
}

// A change the store refuses is reported with the engine's message.
bool TItemizedList::Post(const QString &sql, const QVariantList &values, QVariant *newKey) {
    QSqlQuery q(dm_.Db());
    if (dm_.Exec(q, sql, values)) {
        if (newKey)
            *newKey = q.lastInsertId();
        return true;
    }
    ShowError(dm_.LastError());
    return false;
}

int TItemizedList::IndexOf(int porz) const {
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (rows_[i].Porz == porz)
            return i;
    return -1;
}

int TItemizedList::Add(const QString &opis, Money kwota) {
    QVariantList values = KeyValues();
    values << FitColumn("Kwoty", "Opis", opis) << MoneyToSql(kwota);
    QVariant porz; // the key the store gave the item, whoever adds after it
    if (!Post("INSERT INTO Kwoty (PodatId, Rodz, Pit, NrZal, Pole, Opis, Kwota) VALUES "
              "(?, ?, ?, ?, ?, ?, ?)",
              values, &porz))
        return -1;
    Open();
    return IndexOf(porz.toInt());
}

int TItemizedList::Update(int porz, const QString &opis, Money kwota) {
    if (!Post("UPDATE Kwoty SET Opis=?, Kwota=? WHERE Porz=?",
              {FitColumn("Kwoty", "Opis", opis), MoneyToSql(kwota), porz}))
        return -1;
    Open();
    return IndexOf(porz);
}

int TItemizedList::Remove(int porz) {
    const int index = IndexOf(porz);
    if (index < 0 || !Post("DELETE FROM Kwoty WHERE Porz=?", {porz}))
        return -1;
    Open();
    if (rows_.empty())
        return -1;
    return index < static_cast<int>(rows_.size()) ? index : static_cast<int>(rows_.size()) - 1;
}
