#include "forms/pito/pito.h"

#include "app/dm.h"

namespace {

constexpr int kSpouseAmounts[] = {14, 16, 18, 20, 22, 24, 27, 31, 33, 36, 39, 52, 63};
const Money kChildRelief = Money::Of(1145, 8);

QString Joined(const QStringList &lines) {
    return lines.join('\n').trimmed();
}

} // namespace

TPitO::TPitO(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TFormModel(PitODef(), dm, std::move(queries)) {}

void TPitO::Clear() {
    TFormModel::Clear();
    wspolnie_ = true;
}

bool TPitO::Load(int podatId, int nrZal, bool asJoint) {
    TReadTransaction reading(*queries_);
    if (!BeginLoad(podatId))
        return false;
    nrZal_ = nrZal;
    if (asJoint && mainReturn_ != 28) {
        filingKind_ = 1;
        wspolnie_ = true;
    }
    if (ReadFormRow() && !wspolnie_)
        for (int n : kSpouseAmounts)
            Set(n, Money());
    Calculate();
    return true;
}

void TPitO::TaxpayerRead(const TaxpayerRow &row) {
    const QString glowny = row.Glowny.trimmed().toUpper();
    mainReturn_ = glowny == "PIT-36" ? 36 : glowny == "PIT-37" ? 37 : 28;
    // PIT-28 (and anything that is not one of our returns) has no spouse part.
    wspolnie_ = mainReturn_ != 28 && IsJoint();
}

void TPitO::SetLiczbaDzieci(int count) {
    if (count < 0 || count > kMaxNumber)
        return;
    Set(34, Money::Zloty(count));
    Calculate();
}

int TPitO::LiczbaDzieci() const {
    return static_cast<int>(P(34).Raw() / Money::kScale);
}

Money TPitO::ChildLimit() const {
    return kChildRelief * LiczbaDzieci();
}

QString TPitO::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT/O [" + QString::number(nrZal_) + "] - " + o.Imie + " " + o.Nazwisko;
}

void TPitO::Calculate() {
    // B.5: the Internet limit is shown, not applied
    InternetHint(21);
    InternetHint(22);
    // C.3: the child relief limit likewise
    ChildReliefHints();
    // B: deductions from income, as entered
    Set(28, P(13) + P(15) + P(17) + P(19) + P(21) + P(23) + P(26));
    Set(29, P(14) + P(16) + P(18) + P(20) + P(22) + P(24) + P(27));
    // C: deductions from tax, as entered
    Set(40, P(30) + P(32) + P(35) + P(38));
    Set(41, P(31) + P(33) + P(36) + P(39));
}

void TPitO::InternetHint(int n) {
    ResetHint(n);
    if (P(n) > Money::Zloty(kInternetLimitZl))
        SetHint(n, kHintRed,
                QString::fromUtf8("Limit odliczeń = ") +
                    FormatCurrency(Money::Zloty(kInternetLimitZl)));
}

void TPitO::ChildReliefHints() {
    ResetHint(35);
    ResetHint(36);
    const Money limit = ChildLimit();
    if (wspolnie_ && LiczbaDzieci() > 0 && limit < P(35) + P(36)) {
        const QString text = QString::fromUtf8("Suma odliczeń podatnika i małżonka przekracza\r"
                                               "dopuszczalny limit = ") +
                             FormatCurrency(limit);
        SetHint(35, kHintRed, text);
        SetHint(36, kHintRed, text);
    } else if (!wspolnie_ && limit < P(35)) {
        SetHint(35, kHintRed,
                QString::fromUtf8("Kwota odliczenia przekracza dopuszczalny\rlimit = ") +
                    FormatCurrency(limit));
    }
}

void TPitO::CheckForm() {
    if (nrZal_ == 1) {
        CheckInternet();
        CheckOtherRelief(25, 26, 27);
        CheckChildRelief();
        CheckOtherRelief(37, 38, 39);
    }
    CheckDonee(42, 51, 52);
    CheckDonee(53, 62, 63);
}

void TPitO::CheckInternet() {
    const QString text = QString::fromUtf8("Kwota przekracza dopuszczalny limit odliczeń [") +
                         QString::number(kInternetLimitZl) + QString::fromUtf8(" zł]");
    for (int n : {21, 22})
        if (P(n) > Money::Zloty(kInternetLimitZl))
            AddError(n, text);
}

// "Other reliefs": a kind text at `kind` goes with an amount at `taxpayer` or `spouse`.
void TPitO::CheckOtherRelief(int kind, int taxpayer, int spouse) {
    const bool kindGiven = !Joined(Memo(kind)).isEmpty();
    const bool amountGiven = !P(taxpayer).IsZero() || !P(spouse).IsZero();
    if (!kindGiven && amountGiven)
        AddError(kind, QString::fromUtf8("Rodzaj odliczenia nie podany"));
    if (!kindGiven)
        return;
    if (wspolnie_ && !amountGiven)
        AddError(taxpayer, QString::fromUtf8("Kwota odliczenia nie podana (poz.%1 i/lub %2)")
                               .arg(taxpayer)
                               .arg(spouse));
    else if (!wspolnie_ && P(taxpayer).IsZero())
        AddError(taxpayer, QString::fromUtf8("Kwota odliczenia nie podana"));
}

void TPitO::CheckChildRelief() {
    const int children = LiczbaDzieci();
    if (children == 0 && P(35) <= Money() && P(36) <= Money())
        return;
    if (children == 0)
        AddError(34, QString::fromUtf8("Liczba dzieci nie podana"));
    if (wspolnie_ && P(35).IsZero() && P(36).IsZero())
        AddError(35, QString::fromUtf8("Kwota odliczenia nie podana (poz.35 lub 36)"));
    else if (!wspolnie_ && P(35).IsZero())
        AddError(35, QString::fromUtf8("Kwota odliczenia nie podana"));
    if (children == 0)
        return;
    const QString limit = FormatCurrency(ChildLimit());
    if (wspolnie_ && ChildLimit() < P(35) + P(36)) {
        const QString text = QString::fromUtf8("Suma odliczeń podatnika i małżonka przekracza "
                                               "dopuszczalne odliczenie = ") +
                             limit;
        AddError(35, text);
        AddError(36, text);
    } else if (!wspolnie_ && ChildLimit() < P(35)) {
        AddError(35, QString::fromUtf8("Kwota odliczenia przekracza dopuszczalne odliczenie = ") +
                         limit);
    }
}

// A donee of part D, once any of its texts or amounts is given: every text
// the form requires, and an amount.
void TPitO::CheckDonee(int first, int amount, int spouseAmount) {
    struct Required {
        int offset;
        const char *text;
    };
    static const Required required[] = {{0, "Nazwa pełna nie podana"},
                                        {1, "Nazwa kraju nie podana"},
                                        {3, "Nazwa miejscowości nie podana"},
                                        {4, "Nazwa ulicy nie podana"},
                                        {7, "Kod pocztowy nie podany"}};
    bool given = false;
    for (int n = first; n < amount; ++n)
        given = given || (n != first + 2 && !Text(n).trimmed().isEmpty());
    for (int n : {amount, spouseAmount})
        given = given || !P(n).IsZero() || (!IsSpouseMasked(n) && !IsEmpty(n));
    if (!given)
        return;
    for (const Required &r : required)
        if (Text(first + r.offset).trimmed().isEmpty())
            AddError(first + r.offset, QString::fromUtf8(r.text));
    if (wspolnie_ && P(amount).IsZero() && P(spouseAmount).IsZero())
        AddError(amount, QString::fromUtf8("Kwota przekazanej darowizny nie podana (poz.%1 lub %2)")
                             .arg(amount)
                             .arg(spouseAmount));
    else if (!wspolnie_ && P(amount).IsZero())
        AddError(amount, QString::fromUtf8("Kwota przekazanej darowizny nie podana"));
}
