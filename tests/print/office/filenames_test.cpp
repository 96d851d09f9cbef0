#include "print/office/filenames.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using office::NamedTaxpayer;

TEST(PdfFileName, StemIsPlainAsciiOfSurnameFirstNameAndNip) {
    struct Case {
        NamedTaxpayer taxpayer;
        QString stem;
    } cases[] = {
        {{1, "Wiśniewski", "Łukasz", "526-000-12-46"}, "Wisniewski_Lukasz_5260001246"},
        {{1, "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż", "", ""}, "ACELNOSZZ-acelnoszz"},
        {{1, "Nowak/Kowalska", "Jan\\Maria", "526 000 12 46"},
         "Nowak-Kowalska_Jan-Maria_5260001246"},
        {{1, "..", ".Jan.", ""}, "Jan"},
        {{1, "St. Nowak", "A:B*C?\"<>|", ""}, "St-Nowak_A-B-C"},
        {{1, "Müller-Lüdenscheidt", "Dvořák", ""}, "Muller-Ludenscheidt_Dvorak"},
        {{1, "Иванов", "Jan", ""}, "Jan"},
        {{1, "  ", "", "brak"}, "podatnik"},
        {{1, QString(60, 'x'), QString(40, 'y'), "52600012461234567"},
         QString(40, 'x') + "_" + QString(25, 'y') + "_5260001246123"},
        {{1, QString(39, 'x') + " Nowak", "", ""}, QString(39, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.taxpayer.surname.toStdString());
        EXPECT_EQ(office::FileStem(c.taxpayer), c.stem);
    }
}

// Every name of a run is its own, letter case ignored; names Windows keeps
// for devices are never used.
TEST(PdfFileName, NamesOfARunNeverClashAndAvoidReservedNames) {
    struct Case {
        const char *what;
        std::vector<NamedTaxpayer> taxpayers;
        QStringList names;
    } cases[] = {
        {"different NIPs keep their names",
         {{3, "Nowak", "Jan", "526-000-12-46"}, {4, "Nowak", "Jan", "123-456-32-18"}},
         {"Nowak_Jan_5260001246.pdf", "Nowak_Jan_1234563218.pdf"}},
        {"the same name and NIP get their PodatId",
         {{3, "Nowak", "Jan", ""}, {4, "Nowak", "Jan", ""}, {5, "Zając", "Ewa", ""}},
         {"Nowak_Jan_3.pdf", "Nowak_Jan_4.pdf", "Zajac_Ewa.pdf"}},
        {"letter case and Polish letters do not make a name different",
         {{3, "Łoś", "Jan", "1"}, {4, "LOS", "JAN", "1"}},
         {"Los_Jan_1_3.pdf", "LOS_JAN_1_4.pdf"}},
        {"a PodatId added meets another's own name",
         {{5, "Nowak", "Jan", ""}, {6, "Nowak", "Jan", ""}, {9, "Nowak", "Jan", "5"}},
         {"Nowak_Jan_5.pdf", "Nowak_Jan_6.pdf", "Nowak_Jan_5-2.pdf"}},
        {"device names",
         {{7, "con", "", ""}, {8, "LPT1", "", ""}, {9, "Nul", "", ""}, {10, "Conrad", "", ""}},
         {"con_7.pdf", "LPT1_8.pdf", "Nul_9.pdf", "Conrad.pdf"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList names = office::PdfFileNames(c.taxpayers);
        EXPECT_EQ(names, c.names);
        QSet<QString> folded;
        for (const QString &n : names)
            folded.insert(n.toLower());
        EXPECT_EQ(folded.size(), names.size());
    }
}

} // namespace
