#include "taxpayers/biuro.h"

#include "app/dm.h"

#include <QSqlQuery>
#include <QStringList>
#include <array>

namespace {

const QStringList &Columns() {
    static const QStringList columns = {"Biuro_NIP",          "Biuro_Nazwa",       "Biuro_AdresKor",
                                        "Biuro_Kraj",         "Biuro_Wojew",       "Biuro_Powiat",
                                        "Biuro_Gmina",        "Biuro_Ulica",       "Biuro_Posesja",
                                        "Biuro_Lokal",        "Biuro_Miasto",      "Biuro_KodPoczt",
                                        "Biuro_Poczta",       "Biuro_Rep_NIP",     "Biuro_Rep_Imie",
                                        "Biuro_Rep_Nazwisko", "Biuro_Rep_AdresKor"};
    return columns;
}

template <typename Biuro> auto Members(Biuro &b) {
    return std::array{&b.NIP,    &b.Nazwa,  &b.AdresKor, &b.Kraj,        &b.Wojew,      &b.Powiat,
                      &b.Gmina,  &b.Ulica,  &b.Posesja,  &b.Lokal,       &b.Miasto,     &b.KodPoczt,
                      &b.Poczta, &b.RepNIP, &b.RepImie,  &b.RepNazwisko, &b.RepAdresKor};
}

} // namespace

void TBiuro::Load(TDM &dm) {
    auto members = Members(*this);
    for (QString *m : members)
        m->clear();
    QSqlQuery q(dm.Db());
    if (!dm.Exec(q, "SELECT " + Columns().join(", ") + " FROM Domysl") || !q.next())
        return;
    for (size_t i = 0; i < members.size(); ++i)
        *members[i] = q.value(int(i)).toString();
}

bool TBiuro::Save(TDM &dm) const {
    const auto members = Members(*this);
    QVariantList values;
    for (const QString *m : members)
        values << *m;
    if (dm.Scalar("SELECT COUNT(*) FROM Domysl").toInt() == 0 &&
        !dm.Exec("INSERT INTO Domysl (UrzadId) VALUES (0)"))
        return false;
    return dm.Exec("UPDATE Domysl SET " + Columns().join("=?, ") + "=?", values);
}

QString TBiuro::Digits(const QString &text) {
    QString out;
    for (QChar c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}
