#include "app/schema.h"

#include <QHash>

namespace schema {

namespace {

using enum ColType;

Column T(const char *name, int length) {
    return {name, Text, length};
}

std::vector<Column> TaxpayerColumns() {
    std::vector<Column> c = {
        {"PodatId", Auto},  {"Sposob", Int16},  T("Glowny", 10),   {"PitBPod", Int16},
        {"PitBMal", Int16}, {"PitDPod", Bool},  {"PitDMal", Bool}, {"Pit2K", Bool},
        {"PitMPod", Bool},  {"PitMMal", Bool},  {"PitO", Int16},   {"PitZPod", Bool},
        {"PitZMal", Bool},  {"Nip1Pod", Bool},  {"Nip1Mal", Bool}, {"Nip3Pod", Bool},
        {"Nip3Mal", Bool},  {"UrzadId", Int16},
    };
    // the person's fifteen columns, for the taxpayer and with the prefix M for the spouse
    static const char *person[][2] = {
        {"NIP", "13"},    {"Nazwisko", "50"}, {"Imie", "30"},    {"DataUr", nullptr},
        {"Pesel", "11"},  {"Kraj", "30"},     {"Wojew", "30"},   {"Powiat", "30"},
        {"Gmina", "30"},  {"Ulica", "30"},    {"Posesja", "10"}, {"Lokal", "10"},
        {"Miasto", "30"}, {"KodPoczt", "10"}, {"Poczta", "30"},  {"Konto", "50"},
    };
    static const std::vector<QByteArray> spouseNames = [] {
        std::vector<QByteArray> names;
        for (auto &p : person)
            names.push_back(QByteArray("M") + p[0]);
        return names;
    }();
    for (auto &p : person)
        c.push_back(p[1] ? T(p[0], atoi(p[1])) : Column{p[0], Date});
    for (size_t i = 0; i < std::size(person); ++i) {
        const char *name = spouseNames[i].constData();
        c.push_back(person[i][1] ? T(name, atoi(person[i][1])) : Column{name, Date});
    }
    c.insert(c.end(), {{"Notatki", RichMemo},
                       {"SSERPod", Bool},
                       {"SSERMal", Bool},
                       {"PitZGPod", Int16},
                       {"PitZGMal", Int16}});
    return c;
}

std::vector<Column> DefaultsColumns() {
    return {T("Kraj", 30),
            T("Wojew", 20),
            T("Powiat", 30),
            T("Gmina", 30),
            T("Miasto", 40),
            T("KodPoczt", 10),
            T("Poczta", 30),
            {"UrzadId", Int16},
            T("Biuro_NIP", 13),
            T("Biuro_Nazwa", 80),
            T("Biuro_AdresKor", 80),
            T("Biuro_Kraj", 30),
            T("Biuro_Wojew", 20),
            T("Biuro_Powiat", 30),
            T("Biuro_Gmina", 30),
            T("Biuro_Ulica", 40),
            T("Biuro_Posesja", 10),
            T("Biuro_Lokal", 10),
            T("Biuro_Miasto", 40),
            T("Biuro_KodPoczt", 10),
            T("Biuro_Poczta", 30),
            T("Biuro_Rep_NIP", 13),
            T("Biuro_Rep_Imie", 30),
            T("Biuro_Rep_Nazwisko", 50),
            T("Biuro_Rep_AdresKor", 90)};
}

std::vector<Column> RehabColumns() {
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> n;
        for (int i = 1; i <= 18; ++i)
            n.push_back("P" + QByteArray::number(i));
        return n;
    }();
    std::vector<Column> c = {{"PodatId", Int32}, T("Rodz", 1)};
    for (const QByteArray &n : names)
        c.push_back({n.constData(), Money});
    c.insert(c.end(), {T("Ed1", 50), T("Ed2", 50), T("Ed3", 50)});
    return c;
}

std::vector<Table> BuildTables() {
    std::vector<Table> tables;
    tables.push_back({"Podatnik", "Podatnik.db", TaxpayerColumns(), {"PodatId"}});
    for (Table &t : FormTables())
        tables.push_back(std::move(t));
    tables.push_back(
        {"Urzedy",
         "Urzedy.db",
         {{"UrzadId", Auto}, T("Nazwa", 80), T("NazwaA", 27), T("NazwaB", 27), T("Konto", 34)},
         {"UrzadId"}});
    tables.push_back({"Imiona", "Imiona.DB", {T("Imie", 20), T("Plec", 1)}, {"Imie", "Plec"}});
    tables.push_back({"Domysl", "Domysl.db", DefaultsColumns(), {}});
    tables.push_back({"Margin",
                      "Margin.db",
                      {T("SymbolPit", 10), {"Strona", Int16}, {"Lewy", Int16}, {"Gorny", Int16}},
                      {"SymbolPit", "Strona"}});
    tables.push_back({"Korekta",
                      "Korekta.db",
                      {T("Pit", 10),
                       {"Pole", Int16},
                       T("Opis", 5),
                       T("Hint", 65),
                       {"KorX", Int16},
                       {"KorY", Int16}},
                      {"Pit", "Pole"}});
    tables.push_back({"Kwoty",
                      "Kwoty.db",
                      {{"PodatId", Int32},
                       T("Rodz", 1),
                       T("Pit", 10),
                       {"NrZal", Int16},
                       {"Pole", Int16},
                       {"Porz", Auto},
                       T("Opis", 50),
                       {"Kwota", Money}},
                      {"Porz"}});
    tables.push_back({"OdlRehab", "OdlRehab.db", RehabColumns(), {"PodatId", "Rodz"}});
    tables.push_back({"OPP",
                      "OPP.db",
                      {T("KRS", 20), T("Nazwa", 120), T("Wojew", 30), T("Miasto", 50)},
                      {"KRS"}});
    tables.push_back({"Utrata",
                      "Utrata.db",
                      {{"PodatId", Int32}, T("Rodz", 1), {"Gosp", Money}, {"Rol", Money}},
                      {"PodatId", "Rodz"}});
    tables.push_back({"Zagranica",
                      "Zagranica.db",
                      {{"PodatId", Int32},
                       T("Rodz", 1),
                       {"NrZal", Int16},
                       {"Pole", Int16},
                       {"Przychod", Money},
                       {"Koszty", Money}},
                      {"PodatId", "Rodz", "NrZal", "Pole"}});
    return tables;
}

} // namespace

QString SqlType(ColType type) {
    switch (type) {
    case Auto:
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case Int16:
    case Int32:
    case Bool:
    case Money:
        return "INTEGER";
    case Date:
    case Text:
    case Memo:
    case RichMemo:
        return "TEXT";
    }
    return "TEXT";
}

const std::vector<Table> &Tables() {
    static const std::vector<Table> tables = BuildTables();
    return tables;
}

const Table *Find(const QString &name) {
    for (const Table &t : Tables())
        if (name.compare(t.name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

int TextLength(const QString &table, const QString &column) {
    // asked for every result column of every statement prepared: looked up,
    // not searched
    static const QHash<QString, int> lengths = [] {
        QHash<QString, int> byName;
        for (const Table &t : Tables())
            for (const Column &c : t.columns)
                if (c.type == ColType::Text)
                    byName.insert(QString(t.name).toLower() + '.' + c.name, c.length);
        return byName;
    }();
    return lengths.value(table.toLower() + '.' + column, 0);
}

QStringList CreateStatements(const Table &t) {
    QStringList columns;
    for (const Column &c : t.columns)
        columns << QString("%1 %2").arg(c.name, SqlType(c.type));
    QStringList out{QString("CREATE TABLE %1 (%2)").arg(t.name, columns.join(", "))};
    const bool autoKey =
        t.key.size() == 1 && std::any_of(t.columns.begin(), t.columns.end(), [&](const Column &c) {
            return c.type == Auto && QString(c.name) == t.key[0];
        });
    if (!t.key.empty() && !autoKey) {
        QStringList key;
        for (const char *k : t.key)
            key << k;
        out << QString("CREATE UNIQUE INDEX %1_Key ON %1 (%2)").arg(t.name, key.join(", "));
    }
    return out;
}

} // namespace schema
