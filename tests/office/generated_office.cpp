/*
 * Fills an office database with invented taxpayers and their returns, with values that follow from
 * the taxpayer's id and the options. FillOffice opens one transaction and has a Filler prepare its
 * inserts once, then run them again for each id. The Podatnik row goes in first, then the main
 * return if the kind has one, then PitO for joint kinds. The first failure ends the loop and rolls
 * back that call's taxpayers.
 */
#include "tests/office/generated_office.h"

#include "app/dm.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace generated {

namespace {

// Amounts are kept in ten-thousandths of a zloty: Zl(1335) is 13350000. The cast comes before the
// multiplication because an int product would overflow above 214748 zloty.
qlonglong Zl(int zloty) {
    return qlonglong(zloty) * 10000;
}

const char *const kSurnames[] = {
    "Nowak",       "Kowalski",  "Wiśniewski", "Wójcik",    "Kowalczyk",  "Kamiński",  "Lewandowski",
    "Zieliński",   "Szymański", "Woźniak",    "Dąbrowski", "Kozłowski",  "Jankowski", "Mazur",
    "Kwiatkowski", "Krawczyk",  "Piotrowski", "Grabowski", "Nowakowski", "Pawłowski"};
const char *const kFirstNames[] = {"Jan",   "Piotr",  "Krzysztof", "Andrzej", "Tomasz",
                                   "Paweł", "Michał", "Marcin",    "Łukasz",  "Grzegorz"};

// The main return of the i-th taxpayer of a mixed office.
enum class Kind { JointPit37, Pit37, Pit36, JointPit36, Pit36L, Pit38, Unsaved };

// Here i is the id less one. Of each 20 in a mixed office, 0 to 11 alternate between JointPit37
// (even) and Pit37 (odd), and the last is Unsaved.
Kind KindOf(int i, bool jointPit37Only) {
    if (jointPit37Only)
        return Kind::JointPit37;
    switch (i % 20) {
    case 12:
    case 13:
        return Kind::Pit36;
    case 14:
        return Kind::JointPit36;
    case 15:
    case 16:
        return Kind::Pit36L;
    case 17:
    case 18:
        return Kind::Pit38;
    case 19:
        return Kind::Unsaved;
    default:
        return i % 2 ? Kind::Pit37 : Kind::JointPit37;
    }
}

const char *Symbol(Kind k) {
    switch (k) {
    case Kind::Pit36:
    case Kind::JointPit36:
        return "PIT-36";
    case Kind::Pit36L:
        return "PIT-36L";
    case Kind::Pit38:
        return "PIT-38";
    // Unsaved lands here too, so its Podatnik row names PIT-37 although AddReturn inserts no
    // return for it.
    default:
        return "PIT-37";
    }
}

bool Joint(Kind k) {
    return k == Kind::JointPit37 || k == Kind::JointPit36;
}

// Ten digits that pass the NIP rule, grouped 3-3-2-2, different for each i.
QString Nip(int i) {
    static const int weights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    // A remainder of 10 cannot be a single check digit, so the next number is tried; the step of
    // 37 between neighbouring i leaves room for such shifts. For i = 0 the digits 526000000 give
    // 30 + 10 + 42 = 82, 82 % 11 is 5, and the result is 526-000-00-05.
    for (int shift = 0;; ++shift) {
        const QString digits =
            QString("%1").arg(526000000 + (i * 37 + shift) % 474000000, 9, 10, QChar('0'));
        int sum = 0;
        for (int d = 0; d < 9; ++d)
            sum += digits[d].digitValue() * weights[d];
        if (sum % 11 == 10)
            continue;
        const QString nip = digits + QString::number(sum % 11);
        return nip.mid(0, 3) + "-" + nip.mid(3, 3) + "-" + nip.mid(6, 2) + "-" + nip.mid(8, 2);
    }
}

class Filler {
  public:
    explicit Filler(TDM &dm)
        : podatnik_(dm.Db()), pit37_(dm.Db()), pit36_(dm.Db()), pit36l_(dm.Db()), pit38_(dm.Db()),
          pitO_(dm.Db()) {}

    bool Prepare() {
        for (QSqlQuery *q : {&podatnik_, &pit37_, &pit36_, &pit36l_, &pit38_, &pitO_})
            q->setForwardOnly(true);
        if (PrepareAll())
            return true;
        // PrepareAll stops at the first statement that fails, so the error found here is the one
        // that stopped it.
        for (QSqlQuery *q : {&podatnik_, &pit37_, &pit36_, &pit36l_, &pit38_, &pitO_})
            if (q->lastError().isValid())
                error_ = q->lastError().text();
        return false;
    }

    bool PrepareAll() {
        // Values are bound by position: nine for the taxpayer, then thirteen for the spouse, in
        // the order of the list built in Add. A change to the columns here needs the same change
        // there.
        return podatnik_.prepare(
                   "INSERT INTO Podatnik (PodatId, Sposob, Glowny, PitO, UrzadId, NIP, Nazwisko, "
                   "Imie, DataUr, Pesel, Wojew, Powiat, Gmina, Ulica, Posesja, Miasto, KodPoczt, "
                   "Poczta, MNIP, MNazwisko, MImie, MDataUr, MPesel, MWojew, MPowiat, MGmina, "
                   "MUlica, MPosesja, MMiasto, MKodPoczt, MPoczta) VALUES (?, ?, ?, ?, 1, ?, ?, "
                   "?, '1944-05-14', ?, 'Mazowieckie', 'Warszawa', 'Warszawa', 'Prosta', ?, "
                   "'Warszawa', '00-950', 'Warszawa', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") &&
               pit37_.prepare(
                   "INSERT INTO Pit37 (PodatId, P8_1, P35, P36, P39, P62, P63, P66, "
                   "P89, P90, P104, P105) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") &&
               pit36_.prepare(
                   "INSERT INTO Pit36 (PodatId, P8_1, P41, P42, P45, P84, P85, P88, "
                   "P135, P136, P170, P171) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") &&
               pit36l_.prepare("INSERT INTO Pit36L (PodatId, P6_1, P28, P29, P32, P55) VALUES "
                               "(?, 1, ?, ?, ?, ?)") &&
               pit38_.prepare("INSERT INTO Pit38 (PodatId, P6_1, P20, P21, P22, P23, P30) VALUES "
                              "(?, 1, ?, ?, ?, ?, 190000)") &&
               pitO_.prepare("INSERT INTO PitO (PodatId, NrZal, P13, P14, P21, P35, P36, P34) "
                             "VALUES (?, 1, ?, ?, ?, ?, ?, 2)");
    }

    bool Add(int id, Kind kind) {
        const int i = id - 1;
        const bool joint = Joint(kind);
        const bool withPitO = kind == Kind::JointPit37 || kind == Kind::JointPit36;
        // every seventh taxpayer has a PESEL that Check rejects
        const QString pesel = i % 7 == 3 ? "44051401358" : "44051401359";
        // Surname and kind both follow i % 20, so in a mixed office Jankowski, at 12, always has
        // PIT-36. The first name changes every 20 taxpayers, so full names repeat after 200.
        const QString surname = QString::fromUtf8(kSurnames[i % 20]);
        const QString female = surname.endsWith("ski") ? surname.chopped(1) + "a" : surname;
        QVariantList v = {id,
                          joint ? 1 : 0,
                          Symbol(kind),
                          withPitO ? 1 : 0,
                          Nip(i),
                          surname,
                          QString::fromUtf8(kFirstNames[(i / 20) % 10]),
                          pesel,
                          QString::number(1 + i % 150)};
        const QVariantList spouse = {"123-456-32-18", female,        "Anna",     "1982-03-15",
                                     "82031505824",   "Mazowieckie", "Warszawa", "Warszawa",
                                     "Prosta",        "1",           "Warszawa", "00-950",
                                     "Warszawa"};
        // A single taxpayer gets thirteen null strings, because the spouse's placeholders still
        // have to be filled.
        for (const QVariant &s : spouse)
            v << (joint ? s : QVariant(QMetaType(QMetaType::QString)));
        return Run(podatnik_, v) && AddReturn(id, kind) &&
               (!withPitO || Run(pitO_, {id, Zl(500), Zl(300), Zl(700), Zl(1000), Zl(1290)}));
    }

    QString Error() const { return error_; }

  private:
    bool AddReturn(int id, Kind kind) {
        // Multiplying by the id spreads the amounts without a random source: id 1 gets 18000 +
        // 7919 = 25919, and 104729 % 60000 = 44729 for the spouse.
        const int income = 18000 + (id * 7919) % 160000;
        const int spouseIncome = (id * 104729) % 60000;
        switch (kind) {
        case Kind::JointPit37:
        case Kind::Pit37:
            return Run(pit37_, {id, Zl(income), Zl(1335), Zl(income / 12), Zl(spouseIncome),
                                Zl(1335), Zl(spouseIncome / 12), Zl(income / 8),
                                Zl(spouseIncome / 8), Zl(income / 15), Zl(spouseIncome / 15)});
        case Kind::Pit36:
        case Kind::JointPit36:
            return Run(pit36_,
                       {id, Zl(income), Zl(1335), Zl(income / 8), Zl(spouseIncome), Zl(1335),
                        Zl(spouseIncome / 9), Zl(6000), Zl(4000), Zl(3500), Zl(2500)});
        case Kind::Pit36L:
            return Run(pit36l_, {id, Zl(income), Zl(income / 3), Zl(income / 20), Zl(2000)});
        case Kind::Pit38:
            return Run(pit38_, {id, Zl(income), Zl(income / 2), Zl(3000), Zl(1000)});
        case Kind::Unsaved:
            return true;
        }
        return true;
    }

    // The list must match the placeholders in number and order; a full list also replaces every
    // value left from the previous taxpayer.
    bool Run(QSqlQuery &q, const QVariantList &values) {
        for (int c = 0; c < values.size(); ++c)
            q.bindValue(c, values[c]);
        if (q.exec())
            return true;
        error_ = q.lastError().text();
        return false;
    }

    QSqlQuery podatnik_, pit37_, pit36_, pit36l_, pit38_, pitO_;
    QString error_;
};

} // namespace

bool FillOffice(TDM &dm, const OfficeOptions &options, QString *error) {
    // Numbering goes on from the highest id, so a second call adds to the office; an empty table
    // starts at 1.
    const int first = dm.Scalar("SELECT COALESCE(MAX(PodatId), 0) FROM Podatnik").toInt() + 1;
    // This runs before the transaction opens, so the rollback below does not remove the row.
    if (dm.Scalar("SELECT COUNT(*) FROM Urzedy").toInt() == 0)
        dm.Exec("INSERT INTO Urzedy (Nazwa) VALUES ('Urząd Skarbowy Warszawa-Śródmieście')");
    if (!dm.Db().transaction()) {
        if (error)
            *error = dm.Db().lastError().text();
        return false;
    }
    bool ok;
    {
        // The inner block destroys the prepared statements before the commit or rollback, so none
        // outlives the transaction.
        Filler filler(dm);
        ok = filler.Prepare();
        for (int i = 0; ok && i < options.taxpayers; ++i)
            ok = filler.Add(first + i, KindOf(first + i - 1, options.jointPit37Only));
        if (!ok && error)
            *error = filler.Error();
    }
    if (ok && dm.Db().commit())
        return true;
    // A message from Filler is kept; an empty one is filled from the database, as after a failed
    // commit. It is read before the rollback, which could replace it.
    if (error && error->isEmpty())
        *error = dm.Db().lastError().text();
    dm.Db().rollback();
    return false;
}

} // namespace generated
