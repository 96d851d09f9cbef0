// The form tables: one table per return or attachment, its columns named after
// the positions of the printed form ("P35" is position 35, "P8_1" box 1 of
// position 8, "F5" position 5 of the NIP forms).
#include "app/schema.h"

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

namespace schema {
namespace {

// Names put together from a prefix and a position number are kept here, so
// that the `const char *` of a column stays valid for the whole run.
const char *Intern(const std::string &name) {
    static std::set<std::string> names;
    return names.insert(name).first->c_str();
}

// One position number, or a run of them from `first` to `last`.
struct Span {
    Span(int n) : first(n), last(n) {}
    Span(int f, int l) : first(f), last(l) {}
    int first;
    int last;
};

// Collects the columns of one table in their order.
class Columns {
  public:
    Columns &Add(const char *name, ColType type, int length = 0) {
        cols_.push_back({name, type, length});
        return *this;
    }
    Columns &Int32(const char *name) { return Add(name, ColType::Int32); }
    Columns &Int16(std::initializer_list<const char *> names) {
        return Each(names, ColType::Int16);
    }
    Columns &Bools(std::initializer_list<const char *> names) { return Each(names, ColType::Bool); }
    Columns &Dates(std::initializer_list<const char *> names) { return Each(names, ColType::Date); }
    Columns &Memos(std::initializer_list<const char *> names) { return Each(names, ColType::Memo); }
    Columns &Money(std::initializer_list<const char *> names) {
        return Each(names, ColType::Money);
    }
    Columns &Text(const char *name, int length) { return Add(name, ColType::Text, length); }

    // prefix + n + suffix for every n of the spans, all of one type
    Columns &Run(const char *prefix, std::initializer_list<Span> spans, ColType type,
                 const char *suffix = "", int length = 0) {
        for (const Span &s : spans)
            for (int n = s.first; n <= s.last; ++n)
                Add(Intern(prefix + std::to_string(n) + suffix), type, length);
        return *this;
    }
    // money positions P<n>
    Columns &Amounts(std::initializer_list<Span> spans) { return Run("P", spans, ColType::Money); }
    // the boxes <prefix>1 … <prefix>count of one position, e.g. "P308_" 2
    Columns &Boxes(const char *prefix, int count) {
        return Run(prefix, {{1, count}}, ColType::Bool);
    }
    // texts of one length at the listed positions
    Columns &Texts(const char *prefix, std::initializer_list<Span> spans, int length) {
        return Run(prefix, spans, ColType::Text, "", length);
    }
    // texts of consecutive positions from `first` on, one length each
    Columns &TextRun(const char *prefix, int first, std::initializer_list<int> lengths) {
        int n = first;
        for (int length : lengths)
            Text(Intern(prefix + std::to_string(n++)), length);
        return *this;
    }

    std::vector<Column> Take() { return std::move(cols_); }

  private:
    Columns &Each(std::initializer_list<const char *> names, ColType type) {
        for (const char *name : names)
            Add(name, type);
        return *this;
    }
    std::vector<Column> cols_;
};

// Address parts in the order country, voivodeship, county, municipality,
// street, house number, flat number, town, postal code, post office.
constexpr std::initializer_list<int> kAddress30 = {30, 30, 30, 30, 30, 10, 10, 30, 10, 30};
constexpr std::initializer_list<int> kAddress50 = {50, 50, 50, 50, 50, 10, 10, 50, 10, 50};

// The public-benefit organisation and the representative, closing every return.
Columns &OppAndProxy(Columns &c, int proxyLength) {
    return c.Text("NazwaOPP", 100)
        .Text("NumerOPP", 20)
        .Money({"KwotaOPP"})
        .Text("Pelnomocnik", proxyLength);
}

Table Pit36() {
    Columns c;
    c.Int32("PodatId")
        .Bools({"P8_1", "P8_2", "P35", "P36", "P37", "P38", "P35a", "P36a", "P37a", "P38a"})
        .Int16({"P39", "P40"})
        // income rows of the taxpayer, then of the spouse
        .Amounts(
            {41, 42, 45, 46, 48, 53, 55, 56, 59, 60, 61, 64, 65, 66, 69, 70, 71, 74, 75, 76, 79})
        .Amounts({84, 85, 88, 89, 91, 96, 98, 99, 102, 103, 104, 107})
        .Amounts({108, 109, 112, 113, 114, 117, 118, 119, 122})
        // deductions, tax and settlement
        .Amounts({{131, 136}, {141, 144}, 147, 148, 166, 170, 171, 174, 178, 179, {184, 194}})
        // the monthly parts
        .Amounts({{201, 296}})
        .Amounts({162, 163, 167, 168})
        .Text("Straty", 100)
        .Int16({"P306", "P307"})
        .Boxes("P308_", 2)
        .Boxes("P309_", 3)
        .Text("P310", 100)
        .Text("P311", 100);
    OppAndProxy(c, 60);
    return {"Pit36", "Pit36.db", c.Take(), {"PodatId"}};
}

Table Pit36L() {
    Columns c;
    c.Int32("PodatId")
        .Bools({"P6_1", "P6_2", "P20", "P21"})
        .Int16({"P22"})
        .Amounts({27, 28, 29, 32})
        .Text("Straty", 100)
        .Amounts({33, 34, 45, 48, 50, {55, 60}, {65, 100}})
        .Int16({"P105", "P106"})
        .Text("P107", 100);
    OppAndProxy(c, 80);
    return {"Pit36L", "Pit36L.db", c.Take(), {"PodatId"}};
}

Table Pit37() {
    Columns c;
    c.Int32("PodatId")
        .Bools({"P8_1", "P8_2"})
        .Amounts({35, 36, 39, 40, 42, 43, 44, 47, 48, 49, 52, 53, 54, 57, 62,  63,  66,  67,
                  69, 70, 71, 74, 75, 76, 79, 80, 81, 84, 89, 90, 95, 96, 102, 104, 105, 109})
        .Boxes("P120_", 2)
        .Boxes("P121_", 3)
        .Memos({"P122", "P123"});
    OppAndProxy(c, 80);
    return {"Pit37", "Pit37.db", c.Take(), {"PodatId"}};
}

Table Pit38() {
    Columns c;
    c.Int32("PodatId")
        .Bools({"P6_1", "P6_2"})
        .Amounts({20, 21, 22, 23, 28, 30, 32, 33, {36, 40}, {45, 56}})
        .Text("P59", 100);
    OppAndProxy(c, 80);
    return {"Pit38", "Pit38.db", c.Take(), {"PodatId"}};
}

Table PitB() {
    // a REGON has 9 or 14 digits
    constexpr int kRegonLength = 14;
    Columns c;
    c.Int32("PodatId")
        .Text("Rodz", 1)
        .Int16({"NrZal"})
        // B.1 and B.2: activities run alone
        .Text("P8", 80)
        .Text("P9", kRegonLength)
        .Text("P10", 100)
        .Amounts({11, 12})
        .Text("P14", 80)
        .Text("P15", kRegonLength)
        .Text("P16", 100)
        .Amounts({17, 18})
        // C.1 to C.3: partnerships
        .Memos({"P20"})
        .Amounts({21})
        .Text("P22", 13)
        .Text("P23", kRegonLength)
        .Memos({"P24"})
        .Amounts({{25, 28}})
        .Memos({"P31"})
        .Amounts({32})
        .Text("P33", 13)
        .Text("P34", kRegonLength)
        .Text("P35", 100)
        .Amounts({{36, 39}})
        .Memos({"P42"})
        .Amounts({43})
        .Text("P44", 13)
        .Text("P45", kRegonLength)
        .Text("P46", 100)
        .Amounts({{47, 50}});
    return {"PitB", "PitB.DB", c.Take(), {"PodatId", "Rodz", "NrZal"}};
}

Table PitD() {
    Columns c;
    c.Int32("PodatId")
        .Amounts({30, 31, {33, 36}})
        .Memos({"P37"})
        .Amounts({38, 39, 41, {43, 48}, 50, {52, 55}});
    return {"PitD", "PitD.db", c.Take(), {"PodatId"}};
}

Table Pit2K() {
    Columns c;
    c.Int32("PodatId")
        .Int16({"RokKred"})
        .Money({"KwKred"})
        .Int16({"RokBud", "RokZak"})
        .Bools({"Budowa", "Wklad", "Zakup", "Nadbud"})
        .Money({"KwWydat", "KwFakt"})
        .Dates({"DataDekl"});
    return {"Pit2K", "Pit2K.db", c.Take(), {"PodatId"}};
}

Table PitM() {
    Columns c;
    c.Int32("PodatId")
        .Text("Rodz", 1)
        .Amounts({7, 9, 10, 11, 14, 15, 16, 19, 20, 21, 24})
        .Boxes("P29_", 2);
    return {"PitM", "PitM.db", c.Take(), {"PodatId", "Rodz"}};
}

Table PitO() {
    Columns c;
    c.Int32("PodatId")
        .Int16({"NrZal", "Glowny"})
        .Bools({"Indyw"})
        .Amounts({{13, 24}, 26, 27, {30, 33}, 35, 36, 38, 39, 51, 52, 62, 63})
        .Memos({"P25", "P37"})
        .Int16({"P34"})
        // the two donees of part D
        .Texts("P", {42, 53}, 100)
        .Texts("P", {43, 54, 45, 56, 46, 57, 50, 61}, 30)
        .Texts("P", {47, 58, 48, 59, 49, 60}, 10);
    return {"PitO", "PitO.db", c.Take(), {"PodatId", "NrZal"}};
}

Table PitZ() {
    Columns c;
    c.Int32("PodatId")
        .Text("Rodz", 1)
        .Amounts({7, 8, 11, 12, 15, 16, {19, 23}, 24, 25})
        .Int16({"P28"})
        .Amounts({29, {33, 36}});
    return {"PitZ", "PitZ.db", c.Take(), {"PodatId", "Rodz"}};
}

Table PitZG() {
    Columns c;
    c.Int32("PodatId")
        .Text("Rodz", 1)
        .Int16({"NrZal"})
        .Text("P7", 80)
        .Amounts({11, 14, 17, 20, 23, 26}) // C.1 column d
        .Amounts({12, 15, 18, 21, 24})     // C.1 column b
        .Amounts({31, 33})
        .Text("P8", 2); // the country code, added in version 6: last, as a store upgraded has it
    return {"PitZG", "PitZG.db", c.Take(), {"PodatId", "Rodz", "NrZal"}};
}

Table Nip1() {
    Columns c;
    c.Int32("PodatId")
        .Text("Rodz", 1)
        .Boxes("F4_", 2)
        .Text("F5", 100)
        .Boxes("F6_", 2)
        .Text("F7", 100)
        .Text("F8", 11)
        .Texts("F", {{11, 13}}, 50)
        .Dates({"F14"}) // kept in the table, the birth date lives in the taxpayer row
        .Text("F15", 50)
        .Boxes("F16_", 2)
        .TextRun("F", 17, {50, 30, 15, 80})
        .Run("F21_", {{8, 15}, {17, 20}}, ColType::Bool)
        .Texts("F", {{22, 25}}, 30)
        .Dates({"F26"})
        .TextRun("F", 27, kAddress30) // kept in the table, the address lives in the taxpayer row
        .Bools({"F37", "F38"})
        .Dates({"F39"})
        .TextRun("F", 40, kAddress30) // registered address
        .Texts("F", {50, 51}, 30)
        .Memos({"F52"})
        .TextRun("F", 53, {30, 50, 80, 26}) // personal account
        .Bools({"F57"})
        .Dates({"F58"})
        .Text("F59", 9)
        .Memos({"F60"})
        .Text("F61", 7) // the PKD code: 51.53.B
        .Boxes("F62_", 3)
        .TextRun("F", 63, {30, 80, 80, 30, 30}) // refund account, the one given before
        .TextRun("F", 68, {30, 80, 80, 30})     // first business account
        .Bools({"F72"})
        .TextRun("F", 73, {30, 80, 80, 30}) // second business account
        .Bools({"F77"})
        .Boxes("F78_", 4)
        .Boxes("F79_", 2)
        .Text("F80", 10)
        .Text("F81", 80)
        .TextRun("F", 82, {30, 30, 30, 30, 50, 10, 10, 50, 10, 30}) // where the books are
        .Texts("F", {92, 93}, 80)
        .Dates({"F94"})
        .Text("F95", 11)
        .Texts("F", {96, 97}, 80)
        .Bools({"F98"})
        .Dates({"F99"})
        .TextRun("F", 100, kAddress50) // main place of business
        .Boxes("F110_", 2)
        .TextRun("F", 111, kAddress50) // another place of business
        .Text("F121", 80)
        .Int16({"F122", "F123"})
        .Boxes("F124_", 7)
        .Texts("F", {125, 126}, 50)
        .Text("F127", 10)
        .Text("F128", 80)
        .Dates({"F129"});
    return {"NIP1", "NIP1.DB", c.Take(), {"PodatId", "Rodz"}};
}

Table Nip3() {
    Columns c;
    c.Int32("PodatId")
        .Text("Rodz", 1)
        .Boxes("F4_", 2)
        .Text("F5", 100)
        .Boxes("F6_", 2)
        .Text("F7", 100)
        .Text("F8", 11)
        .Texts("F", {{11, 13}}, 30)
        .Dates({"F14"}) // kept in the table, the birth date lives in the taxpayer row
        .Text("F15", 50)
        .Boxes("F16_", 2)
        .TextRun("F", 17, {50, 50, 15, 80})
        .Run("F21_", {{8, 15}, {17, 20}}, ColType::Bool)
        .Texts("F", {{22, 25}}, 30)
        .Dates({"F26"})
        .Bools({"F37", "F38"})
        .Dates({"F39"})
        .TextRun("F", 40, kAddress30)       // registered address
        .TextRun("F", 50, {30, 20, 20})     // telephone, fax, e-mail
        .TextRun("F", 53, {30, 80, 80, 26}) // personal account
        .Bools({"F57"})
        .Dates({"F58"})
        .Bools({"F59", "F60"})
        .Texts("F", {61, 62}, 30)
        .Text("F63", 10)
        .Text("F64", 80)
        .Dates({"F65"})
        .Text("F67", 10)
        .Text("F68", 80);
    return {"Nip3", "Nip3.DB", c.Take(), {"PodatId", "Rodz"}};
}

} // namespace

std::vector<Table> FormTables() {
    return {Pit36(), Pit36L(), Pit37(), Pit38(), PitB(), PitD(), Pit2K(),
            PitM(),  PitO(),   PitZ(),  PitZG(), Nip1(), Nip3()};
}

} // namespace schema
