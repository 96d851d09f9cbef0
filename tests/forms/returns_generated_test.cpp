// Generated returns of PIT-38 and PIT-36L: random stored rows, computed by
// the `compute` command, compared with a reference calculation in whole
// grosze written from the forms' instructions, independent of the models.
#include "forms/common/formjson.h"
#include "forms/pit36l/pit36l.h"
#include "forms/pit38/pit38.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Grosz = std::int64_t;
using Stored = std::optional<Grosz>; // nullopt: the column is NULL

// Half a zloty is added and the rest cut toward zero.
Grosz WholeZloty(Grosz g) {
    return (g + 50) / 100 * 100;
}
Grosz Floor0(Grosz g) {
    return std::max<Grosz>(g, 0);
}
// 1 % of the amount is exact in ten-thousandths (g of them), cut to tens of grosze.
Grosz OppLimitOf(Grosz due) {
    return due / 1000 * 10;
}
// A stored amount as the form takes it: NULL and negative values are 0.
Grosz Taken(const Stored &s) {
    return s && *s >= 0 ? *s : 0;
}
// Negative stored values are refused and count as empty, as NULL does.
bool EmptyStored(const Stored &s) {
    return !s || *s < 0;
}

std::string Amount(Grosz g) {
    std::ostringstream out;
    out << (g < 0 ? "-" : "") << std::llabs(g) / 100 << '.' << (std::llabs(g) % 100 < 10 ? "0" : "")
        << std::llabs(g) % 100;
    return out.str();
}
std::string Amount(const Stored &s) {
    return s ? Amount(*s) : "NULL";
}

// ---- generator ---------------------------------------------------------

class Gen {
  public:
    explicit Gen(unsigned seed) : rng_(seed) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    // An amount in grosze: often 0 or round, sometimes a half zloty, seldom negative.
    Grosz Money() {
        switch (Int(0, 9)) {
        case 0:
            return 0;
        case 1:
            return Int(0, 999);
        case 2:
            return Int(0, 2000) * 100 + 50;
        case 3:
            return -Int(1, 100000);
        case 4:
        case 5:
            return Int(0, 100000) * 100;
        default:
            return std::int64_t(Int(0, 2000000)) * 10 + Int(0, 9);
        }
    }
    Stored MaybeMoney(int nullPercent = 20) {
        if (Chance(nullPercent))
            return std::nullopt;
        return Money();
    }
    // A non-negative amount of another form's stored row.
    Grosz Part() { return Chance(15) ? 0 : std::int64_t(Int(0, 5000000)) * (Chance(50) ? 100 : 1); }
    // An amount near an OPP limit: up to two tens of grosze either side.
    Stored NearLimit(Grosz limit) {
        if (Chance(15))
            return std::nullopt;
        if (Chance(10))
            return 0;
        return std::max<Grosz>(0, limit + Int(-20, 20));
    }
    QString Text() {
        switch (Int(0, 3)) {
        case 0:
            return {};
        case 1:
            return "  ";
        default:
            return "Fundacja";
        }
    }

  private:
    std::mt19937 rng_;
};

// A PIT/ZG attachment: its stored tax, and the revenue and costs of its
// foreign position, either possibly missing.
struct Foreign {
    int nrZal;
    std::optional<Stored> tax; // nullopt: no PitZG row
    std::optional<std::pair<Grosz, Grosz>> pair;
};

std::vector<Foreign> GenForeign(Gen &g, int count) {
    std::vector<Foreign> out;
    for (int nr = 1; nr <= count + 1; ++nr) {
        Foreign f{nr, std::nullopt, std::nullopt};
        if (g.Chance(85))
            f.tax = g.Chance(15) ? Stored() : Stored(g.Chance(10) ? -100 : g.Part());
        if (g.Chance(80))
            f.pair = std::pair{g.Part(), g.Part()};
        out.push_back(f);
    }
    return out;
}

std::string Describe(const std::vector<Foreign> &zg) {
    std::ostringstream out;
    for (const Foreign &f : zg) {
        out << " ZG" << f.nrZal << "{tax " << (f.tax ? Amount(*f.tax) : "no row");
        if (f.pair)
            out << ", revenue " << Amount(f.pair->first) << ", costs " << Amount(f.pair->second);
        out << "}";
    }
    return out.str();
}

// ---- what a case stores and what it should give ------------------------

struct Expected {
    std::map<int, std::pair<Grosz, bool>> positions; // value and print flag
    Findings findings;
};

void Put(Expected &e, int n, Grosz value, bool print) {
    e.positions[n] = {value, print};
}

struct Pit38Case {
    bool row;
    int pitZG;
    bool nip3;
    std::map<int, Stored> amounts; // by position; 62 is KwotaOPP
    QString name, krs;
    std::vector<Foreign> zg;
};

struct Pit36LCase {
    bool row;
    int pitB;
    bool pitZ, nip1, nip3;
    int pitZG;
    std::map<int, Stored> amounts; // by position; 110 is KwotaOPP
    std::optional<int> p6_1, p6_2, year, p105, p106;
    bool p20, p21;
    QString name, krs;
    std::vector<std::pair<int, std::array<Grosz, 10>>> pitBRows; // nrZal, five revenues, five costs
    std::optional<std::array<Grosz, 4>> pitZRow;                 // PIT/Z 33 to 36
    std::vector<Foreign> zg;
    std::optional<std::pair<Stored, Stored>> utrata; // Gosp, Rol
};

const std::array<int, 5> kPitBRevenue = {11, 17, 26, 37, 48};
const std::array<int, 5> kPitBCosts = {12, 18, 28, 39, 50};

std::string Describe(const std::map<int, Stored> &amounts) {
    std::ostringstream out;
    for (const auto &[n, s] : amounts)
        if (s)
            out << " P" << n << "=" << Amount(*s);
    return out.str();
}

std::string Describe(const Pit38Case &c) {
    std::ostringstream out;
    out << "PIT-38 row " << c.row << " PitZGPod " << c.pitZG << " Nip3Pod " << c.nip3 << " OPP '"
        << c.name.toStdString() << "' '" << c.krs.toStdString() << "'\n " << Describe(c.amounts)
        << "\n"
        << Describe(c.zg);
    return out.str();
}

std::string Describe(const Pit36LCase &c) {
    std::ostringstream out;
    const auto opt = [](const std::optional<int> &v) {
        return v ? std::to_string(*v) : std::string("NULL");
    };
    out << "PIT-36L row " << c.row << " PitBPod " << c.pitB << " PitZPod " << c.pitZ << " PitZGPod "
        << c.pitZG << " Nip1Pod " << c.nip1 << " Nip3Pod " << c.nip3 << " P6 " << opt(c.p6_1) << "/"
        << opt(c.p6_2) << " P20 " << c.p20 << " P21 " << c.p21 << " P22 " << opt(c.year) << " P105 "
        << opt(c.p105) << " P106 " << opt(c.p106) << " OPP '" << c.name.toStdString() << "' '"
        << c.krs.toStdString() << "'\n " << Describe(c.amounts) << "\n";
    for (const auto &[nr, a] : c.pitBRows) {
        out << " B" << nr << "{";
        for (Grosz v : a)
            out << Amount(v) << " ";
        out << "}";
    }
    if (c.pitZRow)
        out << " Z{" << Amount((*c.pitZRow)[0]) << " " << Amount((*c.pitZRow)[1]) << " "
            << Amount((*c.pitZRow)[2]) << " " << Amount((*c.pitZRow)[3]) << "}";
    if (c.utrata)
        out << " Utrata{" << Amount(c.utrata->first) << " " << Amount(c.utrata->second) << "}";
    out << Describe(c.zg);
    return out.str();
}

// ---- PIT-38 --------------------------------------------------------------

Pit38Case GenPit38(Gen &g) {
    Pit38Case c;
    c.row = g.Chance(85);
    c.pitZG = g.Int(0, 3);
    c.nip3 = g.Chance(30);
    c.zg = GenForeign(g, c.pitZG);
    if (!c.row)
        return c;
    for (int n : {20, 21, 22, 23, 28, 32, 33, 36, 37, 38, 39, 40})
        c.amounts[n] = g.MaybeMoney();
    for (int n = 45; n <= 56; ++n)
        c.amounts[n] = g.MaybeMoney(60);
    // the rate in hundredths of a per cent: mostly 19, sometimes 100 or more
    c.amounts[30] = g.Chance(10)   ? Stored()
                    : g.Chance(50) ? Stored(1900)
                    : g.Chance(10) ? Stored(g.Int(10000, 12000))
                                   : Stored(g.Int(0, 9999));
    c.name = g.Text();
    c.krs = g.Text();
    return c;
}

Expected RefPit38(const Pit38Case &c) {
    const auto in = [&](int n) { return c.amounts.count(n) ? Taken(c.amounts.at(n)) : 0; };
    const auto empty = [&](int n) { return !c.amounts.count(n) || EmptyStored(c.amounts.at(n)); };
    Grosz revenue = 0, costs = 0, tax = 0;
    for (const Foreign &f : c.zg) {
        if (f.nrZal > c.pitZG)
            continue;
        if (f.pair)
            revenue += f.pair->first, costs += f.pair->second;
        if (f.tax)
            tax += Taken(*f.tax);
    }
    const Grosz rate = in(30) < 10000 ? in(30) : 0;
    Grosz p[64] = {};
    for (int n : {20, 21, 33, 36, 37, 38, 39, 40})
        p[n] = in(n);
    p[22] = in(22) + revenue;
    p[23] = in(23) + costs;
    p[32] = in(32) + tax;
    p[24] = p[20] + p[22];
    p[25] = p[21] + p[23];
    p[26] = Floor0(p[24] - p[25]);
    p[27] = Floor0(p[25] - p[24]);
    p[28] = std::min(in(28), p[26]);
    p[29] = Floor0(WholeZloty(p[26] - p[28]));
    p[30] = rate;
    p[31] = (p[29] * rate + 5000) / 10000; // rate in hundredths of a per cent
    p[34] = WholeZloty(Floor0(p[31] - p[32] - p[33]));
    p[35] = WholeZloty(Floor0(p[32] + p[33] - p[31]));
    p[41] = Floor0(p[38] - p[39] - p[40]);
    p[42] = Floor0(p[39] + p[40] - p[38]);
    const Grosz due = p[34] + p[36] + p[37] + p[41];
    const Grosz credit = p[35] + p[42];
    p[43] = Floor0(due - credit);
    p[44] = Floor0(credit - due);
    const Grosz opp = in(62) / 10 * 10;

    Expected e;
    const auto input = [&](int n, Grosz v, bool emptyFlag) { Put(e, n, v, v != 0 || !emptyFlag); };
    for (int n : {20, 21, 28, 33, 36, 37, 38, 39, 40})
        input(n, p[n], empty(n));
    input(30, rate, empty(30));
    for (int n : {22, 23, 32}) // the sums always keep the empty flag
        input(n, p[n], true);
    for (int n = 45; n <= 56; ++n)
        input(n, in(n), empty(n));
    input(62, opp, empty(62));
    Put(e, 24, p[24], e.positions[20].second || e.positions[22].second);
    Put(e, 25, p[25], e.positions[21].second || e.positions[23].second);
    Put(e, 26, p[26], p[26] != 0);
    Put(e, 27, p[27], p[27] != 0);
    for (int n : {29, 31, 34, 35, 41, 42, 43, 44})
        Put(e, n, p[n], true);
    Put(e, 57, c.nip3 ? 100 : 0, c.nip3);
    Put(e, 58, c.pitZG * 100, c.pitZG > 0);

    const bool requested =
        !c.name.trimmed().isEmpty() || !c.krs.trimmed().isEmpty() || opp > 0 || !empty(62);
    if (requested) {
        if (c.name.trimmed().isEmpty())
            e.findings.emplace_back(60, "Nazwa OPP nie podana");
        if (c.krs.trimmed().isEmpty())
            e.findings.emplace_back(61, "Numer KRS nie podany");
        if (opp <= 0)
            e.findings.emplace_back(62, "Wnioskowana kwota nie podana");
        if (OppLimitOf(p[34]) < opp)
            e.findings.emplace_back(62, "Wnioskowana kwota przekracza kwotę możliwego odliczenia");
    }
    return e;
}

// ---- PIT-36L -------------------------------------------------------------

Pit36LCase GenPit36L(Gen &g) {
    Pit36LCase c;
    c.row = g.Chance(85);
    c.pitB = g.Int(0, 3);
    c.pitZ = g.Chance(30);
    c.pitZG = g.Int(0, 2);
    c.nip1 = g.Chance(30);
    c.nip3 = g.Chance(30);
    for (int nr = 1; nr <= c.pitB + 1; ++nr) {
        if (g.Chance(15))
            continue; // a missing attachment row adds nothing
        std::array<Grosz, 10> a{};
        for (Grosz &v : a)
            v = g.Chance(50) ? 0 : g.Chance(5) ? -5000 : g.Part();
        c.pitBRows.emplace_back(nr, a);
    }
    if (g.Chance(70))
        c.pitZRow = std::array<Grosz, 4>{g.Part(), g.Part(), g.Part(), g.Part()};
    c.zg = GenForeign(g, c.pitZG);
    if (g.Chance(50))
        c.utrata = std::pair{g.Chance(60)   ? Stored(g.Part())
                             : g.Chance(50) ? Stored()
                                            : Stored(-1),
                             g.Chance(60) ? Stored(g.Part()) : Stored()};
    if (!c.row)
        return c;
    for (int n : {27, 28, 29, 32, 33, 34, 45, 48, 50, 55, 56, 57, 58, 59, 60})
        c.amounts[n] = g.MaybeMoney();
    for (int n = 65; n <= 100; ++n)
        if (g.Chance(15))
            c.amounts[n] = g.MaybeMoney(0);
    const int purpose = g.Int(0, 5);
    if (purpose < 4) {
        c.p6_1 = purpose != 1 && purpose != 2;
        c.p6_2 = purpose == 1;
    }
    c.p20 = g.Chance(30);
    c.p21 = g.Chance(30);
    if (g.Chance(60))
        c.year = g.Chance(20) ? 0 : g.Chance(10) ? -1 : g.Int(2002, 2006);
    if (g.Chance(70))
        c.p105 = g.Int(-1, 99);
    if (g.Chance(70))
        c.p106 = g.Int(0, 99);
    c.name = g.Text();
    c.krs = g.Text();
    return c;
}

Expected RefPit36L(const Pit36LCase &c) {
    const auto in = [&](int n) { return c.amounts.count(n) ? Taken(c.amounts.at(n)) : 0; };
    const auto empty = [&](int n) { return !c.amounts.count(n) || EmptyStored(c.amounts.at(n)); };
    Grosz bRevenue = 0, bCosts = 0;
    for (const auto &[nr, a] : c.pitBRows) {
        if (nr > c.pitB)
            continue;
        for (int i = 0; i < 5; ++i)
            bRevenue += Floor0(a[i]), bCosts += Floor0(a[5 + i]);
    }
    Grosz fRevenue = 0, fCosts = 0, fTax = 0;
    for (const Foreign &f : c.zg) {
        if (f.nrZal > c.pitZG)
            continue;
        if (f.pair)
            fRevenue += f.pair->first, fCosts += f.pair->second;
        if (f.tax)
            fTax += Taken(*f.tax);
    }
    const Grosz gosp = c.utrata ? Taken(c.utrata->first) : 0;
    const Grosz rol = c.utrata ? Taken(c.utrata->second) : 0;

    Grosz p[111] = {};
    for (int n : {27, 28, 29, 32, 33, 45, 50, 55, 56, 57, 58, 59, 60})
        p[n] = in(n);
    // the PIT/Z totals only when its row exists, else PIT/B with the foreign amounts
    if (c.pitZ && c.pitZRow) {
        for (int i = 0; i < 4; ++i)
            p[23 + i] = (*c.pitZRow)[i];
    } else {
        p[23] = bRevenue + fRevenue;
        p[24] = bCosts + fCosts;
        p[25] = Floor0(p[23] - p[24]);
        p[26] = Floor0(p[24] - p[23]);
    }
    p[30] = Floor0(p[28] - p[29]);
    p[31] = Floor0(p[29] - p[28]);
    p[34] = std::min(in(34), Floor0(p[25] + p[30] - p[33]));
    p[35] = Floor0(p[25] + p[30] - p[33] - p[34]);
    p[36] = gosp + rol;
    if (gosp > 0) {
        if (p[26] > 0) {
            p[38] = std::min(gosp, p[26]);
            p[37] = gosp - p[38];
            p[40] = p[26] - p[38];
        } else {
            p[37] = gosp;
        }
    }
    if (rol > 0) {
        if (p[31] > 0) {
            p[39] = std::min(rol, p[31]);
            p[37] += rol - p[39];
            p[41] = p[31] - p[39];
        } else {
            p[37] += rol;
        }
    }
    p[42] = p[35] + p[37];
    p[43] = WholeZloty(p[42]);
    p[44] = (p[43] * 19 + 50) / 100;
    p[46] = c.pitZG > 0 ? std::min(fTax, p[44]) : 0;
    p[47] = Floor0(p[44] + p[45] - p[46]);
    p[48] = std::min(in(48), p[47]);
    p[49] = Floor0(p[47] - p[48]);
    p[51] = WholeZloty(p[49] + p[50]);
    p[52] = p[27] + p[32];
    p[53] = Floor0(p[51] - p[52]);
    p[54] = Floor0(p[52] - p[51]);
    p[61] = WholeZloty(Floor0(p[58] - p[59] - p[60]));
    p[62] = WholeZloty(Floor0(p[59] + p[60] - p[58]));
    const Grosz due = p[51] + p[56] + p[57] + p[61];
    const Grosz credit = p[55] + p[62];
    p[63] = Floor0(due - credit);
    p[64] = Floor0(credit - due);
    p[110] = in(110);

    const int year = c.row && c.year && *c.year > 0 ? *c.year : 0;
    const auto count = [](const std::optional<int> &v) { return v && *v > 0 ? *v : 0; };
    const int p105 = c.row ? count(c.p105) : 0, p106 = c.row ? count(c.p106) : 0;
    const int zgCount = c.pitZG, zCount = c.pitZ ? 1 : 0;
    const int nips = (c.nip1 ? 1 : 0) + (c.nip3 ? 1 : 0);

    Expected e;
    Put(e, 22, year * 100, year > 0);
    const bool business = c.pitB > 0 || c.pitZ || c.pitZG > 0;
    Put(e, 23, p[23], business);
    Put(e, 24, p[24], business);
    for (int n : {25, 26, 30, 31, 36, 37, 38, 39})
        Put(e, n, p[n], p[n] != 0);
    Put(e, 40, p[40], p[40] != 0 || p[38] != 0);
    Put(e, 41, p[41], p[41] != 0 || p[39] != 0);
    for (int n : {35, 42, 43, 44, 47, 49, 51, 52, 53, 54, 61, 62, 63, 64})
        Put(e, n, p[n], true);
    Put(e, 46, p[46], p[46] != 0 || c.pitZG > 0);
    for (int n : {27, 28, 29, 32, 33, 34, 45, 48, 50, 55, 56, 57, 58, 59, 60, 110})
        Put(e, n, p[n], p[n] != 0 || !empty(n));
    for (int n = 65; n <= 100; ++n)
        Put(e, n, in(n), in(n) != 0 || !empty(n));
    Put(e, 101, c.pitB * 100, c.pitB > 0);
    Put(e, 102, zCount * 100, zCount > 0);
    Put(e, 103, zgCount * 100, zgCount > 0);
    Put(e, 104, nips * 100, nips > 0);
    Put(e, 105, p105 * 100, p105 > 0);
    Put(e, 106, p106 * 100, p106 > 0);

    // The purpose boxes are read as one of two: setting one sets the other to
    // the opposite, so a row with neither box stored still has one set and
    // "Cel złożenia formularza nie podany" cannot arise.
    const bool p21 = c.row && c.p21;
    if (year > 0 && !p21)
        e.findings.emplace_back(21, "Gdy wypełniono poz.22 należy zaznaczyć kwadrat w poz.21");
    if (p21 && year == 0)
        e.findings.emplace_back(22, "Gdy zaznaczono kwadrat w poz.21 należy wypełnić poz.22");
    if (p[33] + p[34] > p[25] + p[30]) {
        const char *text = "Suma kwot z poz.33 i 34 przekracza sumę kwot z poz.25 i 30";
        e.findings.emplace_back(33, text);
        e.findings.emplace_back(34, text);
    }
    // advances due and none paid: the whole tax would stand to pay
    if (p[52] > 0 && p[55] == 0)
        e.findings.emplace_back(55, "Należy sprawdzić, czy pozycja nie powinna być wypełniona");
    const bool requested =
        !c.name.trimmed().isEmpty() || !c.krs.trimmed().isEmpty() || p[110] > 0 || !empty(110);
    if (requested) {
        if (c.name.trimmed().isEmpty())
            e.findings.emplace_back(108, "Nazwa OPP nie podana");
        if (c.krs.trimmed().isEmpty())
            e.findings.emplace_back(109, "Numer KRS nie podany");
        if (p[110] <= 0)
            e.findings.emplace_back(110, "Wnioskowana kwota nie podana");
        if (OppLimitOf(p[51]) < p[110])
            e.findings.emplace_back(110, "Wnioskowana kwota przekracza kwotę możliwego odliczenia");
    }
    return e;
}

// ---- store and comparison --------------------------------------------------

class GeneratedReturns : public FormsTest {
  protected:
    static constexpr unsigned kSeed = 20070430;
    static constexpr int kCases = 200;

    static QVariant Raw(Grosz g) { return QVariant(qlonglong(g) * 100); }
    void Amounts(QVariantMap &row, const std::map<int, Stored> &amounts, int opp) {
        for (const auto &[n, s] : amounts)
            if (s)
                row[n == opp ? QString("KwotaOPP") : "P" + QString::number(n)] = Raw(*s);
    }
    // PIT/ZG attachments with the tax of `taxPos` and the revenue and costs of
    // `pairPos`, each with a row of the other return's part that must not count.
    void StoreForeign(int id, const std::vector<Foreign> &zg, int taxPos, int otherTax, int pairPos,
                      int otherPair) {
        for (const Foreign &f : zg) {
            if (f.tax) {
                QVariantMap row{
                    {"PodatId", id}, {"Rodz", "P"}, {"NrZal", f.nrZal}, {"P7", "Niemcy"}};
                if (*f.tax)
                    row["P" + QString::number(taxPos)] = Raw(**f.tax);
                row["P" + QString::number(otherTax)] = Raw(12345);
                Insert("PitZG", row);
            }
            if (f.pair)
                for (const auto &[pole, pair] :
                     {std::pair{pairPos, *f.pair},
                      std::pair{otherPair, std::pair<Grosz, Grosz>{777, 1}}})
                    Insert("Zagranica", {{"PodatId", id},
                                         {"Rodz", "P"},
                                         {"NrZal", f.nrZal},
                                         {"Pole", pole},
                                         {"Przychod", Raw(pair.first)},
                                         {"Koszty", Raw(pair.second)}});
        }
    }

    int Store(const Pit38Case &c) {
        const int id =
            Couple(0, {{"Glowny", "PIT-38"}, {"PitZGPod", c.pitZG}, {"Nip3Pod", c.nip3}});
        StoreForeign(id, c.zg, 33, 31, 32, 30);
        if (c.row) {
            QVariantMap row{{"PodatId", id}, {"NazwaOPP", c.name}, {"NumerOPP", c.krs}};
            Amounts(row, c.amounts, 62);
            Insert("Pit38", row);
        }
        return id;
    }

    int Store(const Pit36LCase &c) {
        const int id = Couple(0, {{"Glowny", "PIT-36L"},
                                  {"PitBPod", c.pitB},
                                  {"PitZPod", c.pitZ},
                                  {"PitZGPod", c.pitZG},
                                  {"Nip1Pod", c.nip1},
                                  {"Nip3Pod", c.nip3}});
        for (const auto &[nr, a] : c.pitBRows) {
            QVariantMap row{{"PodatId", id}, {"Rodz", "P"}, {"NrZal", nr}};
            for (int i = 0; i < 5; ++i) {
                row["P" + QString::number(kPitBRevenue[i])] = Raw(a[i]);
                row["P" + QString::number(kPitBCosts[i])] = Raw(a[5 + i]);
            }
            Insert("PitB", row);
        }
        if (c.pitZRow)
            Insert("PitZ", {{"PodatId", id},
                            {"Rodz", "P"},
                            {"P33", Raw((*c.pitZRow)[0])},
                            {"P34", Raw((*c.pitZRow)[1])},
                            {"P35", Raw((*c.pitZRow)[2])},
                            {"P36", Raw((*c.pitZRow)[3])}});
        StoreForeign(id, c.zg, 31, 33, 30, 32);
        if (c.utrata) {
            QVariantMap row{{"PodatId", id}, {"Rodz", "P"}};
            if (c.utrata->first)
                row["Gosp"] = Raw(*c.utrata->first);
            if (c.utrata->second)
                row["Rol"] = Raw(*c.utrata->second);
            Insert("Utrata", row);
        }
        // the spouse's loss of relief never counts
        Insert("Utrata", {{"PodatId", id}, {"Rodz", "M"}, {"Gosp", Raw(99900)}});
        if (c.row) {
            QVariantMap row{{"PodatId", id},
                            {"NazwaOPP", c.name},
                            {"NumerOPP", c.krs},
                            {"P20", c.p20},
                            {"P21", c.p21}};
            for (const auto &[column, v] :
                 {std::pair{"P6_1", c.p6_1}, std::pair{"P6_2", c.p6_2}, std::pair{"P22", c.year},
                  std::pair{"P105", c.p105}, std::pair{"P106", c.p106}})
                if (v)
                    row[column] = *v;
            Amounts(row, c.amounts, 110);
            Insert("Pit36L", row);
        }
        return id;
    }

    // The command computes only a saved return; one not yet saved is loaded
    // as its editor loads it and written out the same way.
    template <class Model> QJsonObject Json(int id, bool row, const QString &form) {
        if (row)
            return QJsonDocument::fromJson(QByteArray::fromStdString(Computed(id, form))).object();
        Model m(dm.get());
        EXPECT_TRUE(m.Load(id));
        m.Check();
        return QJsonDocument::fromJson(FormJson(m, *dm, false)).object();
    }
    // Every difference between the computed form and the reference, one a line.
    std::string Differences(const QJsonObject &json, const Expected &e) {
        std::ostringstream out;
        const QJsonObject positions = json["positions"].toObject();
        for (auto it = positions.begin(); it != positions.end(); ++it) {
            const int n = it.key().toInt();
            const QJsonObject p = it.value().toObject();
            const qlonglong raw = Money::Parse(p["value"].toString())->Raw();
            const bool print = p["print"].toBool();
            const auto want = e.positions.find(n);
            if (want == e.positions.end()) {
                out << "  position " << n << " not in the reference\n";
                continue;
            }
            if (raw != want->second.first * 100)
                out << "  P" << n << " = " << p["value"].toString().toStdString() << ", expected "
                    << Amount(want->second.first) << "\n";
            if (print != want->second.second)
                out << "  P" << n << " print " << print << ", expected " << want->second.second
                    << "\n";
        }
        for (const auto &[n, v] : e.positions)
            if (!positions.contains(QString::number(n)))
                out << "  position " << n << " missing from the form\n";
        Findings found;
        for (const QJsonValue &v : json["errors"].toArray())
            found.emplace_back(v.toObject()["pos"].toInt(), v.toObject()["text"].toString());
        if (found != e.findings) {
            out << "  findings:";
            for (const auto &[n, t] : found)
                out << " [" << n << " " << t.s.toStdString() << "]";
            out << "\n  expected:";
            for (const auto &[n, t] : e.findings)
                out << " [" << n << " " << t.s.toStdString() << "]";
            out << "\n";
        }
        return out.str();
    }
};

TEST_F(GeneratedReturns, Pit38AgreesWithTheReference) {
    Gen g(kSeed);
    for (int i = 0; i < kCases; ++i) {
        Pit38Case c = GenPit38(g);
        if (c.row) // the OPP amount around the limit of the tax the case gives
            c.amounts[62] = g.NearLimit(OppLimitOf(RefPit38(c).positions[34].first));
        const int id = Store(c);
        const std::string diff = Differences(Json<TPit38>(id, c.row, "PIT-38"), RefPit38(c));
        EXPECT_TRUE(diff.empty()) << "case " << i << ": " << Describe(c) << "\n" << diff;
    }
}

TEST_F(GeneratedReturns, Pit36LAgreesWithTheReference) {
    Gen g(kSeed + 1);
    for (int i = 0; i < kCases; ++i) {
        Pit36LCase c = GenPit36L(g);
        if (c.row)
            c.amounts[110] = g.NearLimit(OppLimitOf(RefPit36L(c).positions[51].first));
        const int id = Store(c);
        const std::string diff = Differences(Json<TPit36L>(id, c.row, "PIT-36L"), RefPit36L(c));
        EXPECT_TRUE(diff.empty()) << "case " << i << ": " << Describe(c) << "\n" << diff;
    }
}

} // namespace
