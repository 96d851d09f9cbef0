#include "forms/common/identityeditor.h"

#include "app/datebox.h"
#include "app/dm.h"
#include "app/globals.h"
#include "app/nipedit.h"
#include "forms/common/editorparts.h"
#include "forms/common/formeditor.h"
#include "app/patternedit.h"
#include "forms/common/positions.h"
#include "taxpayers/biuro.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSqlQuery>

void AddTypeAhead(TFormEditor &editor, int n, TypeAhead::Source source) {
    if (auto *e = qobject_cast<QLineEdit *>(editor.Control(n)))
        new TypeAhead(e, std::move(source), Qt::CaseInsensitive);
}

QStringList OfficeNames(TDM &dm) {
    QStringList names;
    QSqlQuery q(dm.Db());
    if (dm.Exec(q, "SELECT Nazwa FROM Urzedy ORDER BY Nazwa"))
        while (q.next())
            if (const QString name = q.value(0).toString(); !name.trimmed().isEmpty())
                names << name;
    return names;
}

QLineEdit *DigitsEdit(int digits) {
    auto *e = new QLineEdit;
    e->setMaxLength(digits);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(digits)), e));
    return e;
}

QString TenNipDigits(const QString &nip) {
    QString digits;
    for (const QChar c : nip)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.size() == 10 ? digits : QString();
}

void FillText(TFormEditor &editor, int n, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(editor.Control(n))) {
        e->setText(text); // cut to the edit's maximum length
        editor.TextFieldExit(n);
    }
}

void FillToday(TFormEditor &editor, int n) {
    if (auto *e = qobject_cast<TDateBox *>(editor.Control(n))) {
        e->SetDate(QDate::currentDate());
        editor.DateFieldExit(n);
    }
}

SectionDef Stacked(SectionDef section, int n) {
    for (FrameDef &f : section.frames)
        f.stacked = f.stacked || f.pos == n;
    return section;
}

std::vector<SectionDef> PersonSections(const FormDef &d) {
    return {SectionOf(d, "", 2, 1, 1),
            SectionOf(d, "A. MIEJSCE I CEL SKŁADANIA ZGŁOSZENIA", 2, 4, 7),
            SectionOf(d, "B. DANE IDENTYFIKACYJNE\nB.1. DANE OSOBY FIZYCZNEJ", 3, 8, 20),
            SectionOf(d, "Pozycje, w których nastąpiła zmiana danych", 1, 21, 21),
            SectionOf(d, "B.2. ZAGRANICZNE NUMERY IDENTYFIKACYJNE", 2, 22, 25),
            SectionOf(d, "B.3. ADRES ZAMIESZKANIA", 4, 26, 36)};
}

std::vector<SectionDef> AddressSections(const FormDef &d) {
    return {SectionOf(d, "B.4. ADRES ZAMELDOWANIA", 4, 37, 49, {37, 38}),
            SectionOf(d, "B.5. DANE KONTAKTOWE", 3, 50, 52),
            SectionOf(d, "B.6. RACHUNEK OSOBISTY", 4, 53, 57)};
}

void AddFirstNameTypeAhead(TFormEditor &editor, TDM &dm, int n) {
    AddTypeAhead(editor, n, [&dm] {
        QStringList names = dm.Zenskie() + dm.Meskie();
        names.sort();
        return names;
    });
}

void AddCountryTypeAhead(TFormEditor &editor, TDM &dm, int n) {
    AddTypeAhead(editor, n, [&dm] { return dm.Kraje(); });
}

void AddPersonEntryHelp(TFormEditor &editor, TDM &dm) {
    AddEnterDefault(editor, 18, QString::fromUtf8("Dowód osobisty"));
    AddEnterDefault(editor, 20, "Polskie");
    AddEnterDefault(editor, 27, "Polska");
    for (int n : {5, 7})
        AddTypeAhead(editor, n, [&dm] { return OfficeNames(dm); });
    AddFirstNameTypeAhead(editor, dm, 11);
    AddTypeAhead(editor, 12, [&dm] { return dm.Meskie(); });
    AddTypeAhead(editor, 13, [&dm] { return dm.Zenskie(); });
    AddTypeAhead(editor, 15, [&dm] { return dm.Miasta(); });
}

void AddAddressEntryHelp(TFormEditor &editor, TDM &dm, int first) {
    AddEnterDefault(editor, first, "Polska");
    AddCountryTypeAhead(editor, dm, first);
    AddTypeAhead(editor, first + 1,
                 [] { return QStringList(VoivodeshipNames.begin(), VoivodeshipNames.end()); });
    AddTypeAhead(editor, first + 2, [&dm] { return dm.Powiaty(); });
    AddTypeAhead(editor, first + 3, [&dm] { return dm.Gminy(); });
    AddTypeAhead(editor, first + 4, [&dm] { return dm.Ulice(); });
    AddTypeAhead(editor, first + 7, [&dm] { return dm.Miasta(); });
    AddTypeAhead(editor, first + 9, [&dm] { return dm.Poczty(); });
}

void FillOfficeNipAndName(TFormEditor &editor, TDM &dm, int nip, int name) {
    TBiuro biuro;
    biuro.Load(dm);
    FillText(editor, nip, TenNipDigits(biuro.NIP));
    FillText(editor, name, biuro.Nazwa.trimmed());
}

void FillOfficeAddress(TFormEditor &editor, TDM &dm, int first) {
    TBiuro biuro;
    biuro.Load(dm);
    const QString address[] = {biuro.Kraj,     biuro.Wojew,   biuro.Powiat, biuro.Gmina,
                               biuro.Ulica,    biuro.Posesja, biuro.Lokal,  biuro.Miasto,
                               biuro.KodPoczt, biuro.Poczta};
    for (int i = 0; i < 10; ++i)
        FillText(editor, first + i, address[i].trimmed());
}

void FillRepresentative(TFormEditor &editor, TDM &dm, int first) {
    TBiuro biuro;
    biuro.Load(dm);
    FillText(editor, first, biuro.RepImie.trimmed());
    FillText(editor, first + 1, biuro.RepNazwisko.trimmed());
    FillText(editor, first + 2, TenNipDigits(biuro.RepNIP));
    FillText(editor, first + 3, biuro.RepAdresKor.trimmed());
}

QWidget *TIdentityFormEditor::CustomControl(const Position &p) {
    QLineEdit *e = nullptr;
    if ((p.kind == PosKind::Identity && p.field == IdField::NIP) || form_.IsDigitNip(p.number)) {
        e = new TNipEdit;
    } else if (const int digits = Digits(p.number); digits > 0) {
        e = DigitsEdit(digits);
    } else if (const QString pattern = Pattern(p.number); !pattern.isEmpty()) {
        e = PatternEdit(pattern);
    } else if (IsAccount(p.number)) {
        e = new QLineEdit;
        e->setMaxLength(34); // "PL61 1090 1014 0000 0712 1981 2874"
    }
    if (e)
        e->installEventFilter(this);
    return e;
}

QString TIdentityFormEditor::Pattern(int n) const {
    return form_.IsPostalCode(n) ? "99-999" : QString();
}

void TIdentityFormEditor::TextFieldExit(int n) {
    auto *e = qobject_cast<QLineEdit *>(Control(n));
    // position 1 keeps the NIP's dashes; the other NIPs are ten digits
    QString text = e ? e->text() : QString();
    if (auto *nip = qobject_cast<TNipEdit *>(e))
        text = form_.IsDigitNip(n) ? nip->Digits() : nip->Nip();
    if (e && !qobject_cast<TDateBox *>(e) && SetText(n, text))
        RefreshIdentity();
    else
        TFormEditor::TextFieldExit(n);
}

// The birth date goes through the form: it reaches the PESEL's hint.
void TIdentityFormEditor::DateFieldExit(int n) {
    auto *e = qobject_cast<TDateBox *>(Control(n));
    if (!e || n != 14) {
        TFormEditor::DateFieldExit(n);
        return;
    }
    form_.SetBirthDate(e->Date());
    RefreshIdentity();
}

bool TIdentityFormEditor::SetText(int n, const QString &text) {
    if (n == 1)
        form_.SetNip(n, text);
    else if (n == 8)
        form_.SetPesel(text);
    else
        return false;
    return true;
}

bool TIdentityFormEditor::SetBoxOf(int n, int box, bool flag) {
    if (n == 4)
        form_.SetPurpose(box, flag);
    else if (n == 6)
        form_.SetOfficeChange(box, flag);
    else if (n == 16)
        form_.SetSex(box, flag);
    else
        return false;
    return true;
}

void TIdentityFormEditor::RefreshIdentity() {
    TFormEditor::RefreshIdentity();
    setWindowTitle(form_.Caption());
}

// The other boxes of a group clear; a box may change a hint (the sex the PESEL's).
void TIdentityFormEditor::CheckBoxClick(int n, int box) {
    auto *b = qobject_cast<QCheckBox *>(BoxControl(n, box));
    if (!b || !SetBoxOf(n, box, b->isChecked())) {
        TFormEditor::CheckBoxClick(n, box);
        return;
    }
    RefreshBoxes();
    RefreshIdentity();
}
