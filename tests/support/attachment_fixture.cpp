#include "tests/support/attachment_fixture.h"

#include "app/globals.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"

#include <cmath>

void AttachmentPrintTest::SetUp() {
    StoreTest::SetUp();
    RegisterPrintCommands(); // the forms' printouts, as the program registers them
    Settings() = GlobalSettings{};
}

int AttachmentPrintTest::Taxpayer(int sposob, bool spouse) {
    QVariantMap row{{"Nazwisko", "Kowalski"}, {"Imie", "Jan"},
                    {"NIP", "526-000-12-46"}, {"Glowny", "PIT-37"},
                    {"Sposob", sposob},       {"PitO", 2},
                    {"PitDPod", 1},           {"Miasto", QString::fromUtf8("Łódź")},
                    {"KodPoczt", "90-001"}};
    if (spouse)
        row.insert({{"MNazwisko", "Kowalska"}, {"MImie", "Anna"}, {"MNIP", "123-456-32-18"}});
    return AddTaxpayer(row);
}

void AttachmentPrintTest::AddPitO(int id) {
    Insert("PitO", {{"PodatId", id},
                    {"NrZal", 1},
                    {"P13", Zl(100)},
                    {"P14", Zl(200)},
                    {"P21", Zl(0)},
                    {"P25", "Ulga abolicyjna"},
                    {"P26", Zl(300)},
                    {"P34", 2},
                    {"P35", Zl(555)},
                    {"P42", "Fundacja Pomocy"},
                    {"P43", "Polska"},
                    {"P45", QString::fromUtf8("Łódź")},
                    {"P51", Zl(150)}});
    Insert("PitO", {{"PodatId", id}, {"NrZal", 2}, {"P53", "Caritas"}, {"P62", Zl(77)}});
}

void AttachmentPrintTest::AddPitD(int id) {
    Insert("PitD", {{"PodatId", id},
                    {"P30", Zl(800)},
                    {"P31", Zl(0)},
                    {"P35", Zl(600)},
                    {"P36", Zl(200)},
                    {"P37", "Remont dachu"},
                    {"P38", Zl(250)},
                    {"P47", Zl(900)},
                    {"P54", Zl(50)}});
}

std::vector<PdfWord> AttachmentPrintTest::Render(int formCode, int id, int nrZal, bool overprint,
                                                 int role) {
    const PrintoutFactory *factory = printouts::Find(formCode);
    EXPECT_NE(factory, nullptr);
    if (!factory)
        return {};
    auto printout = (*factory)(*dm, PrintTarget{id, role, nrZal});
    EXPECT_NE(printout, nullptr);
    if (!printout)
        return {};
    const QString path = dir.filePath("attachment.pdf");
    EXPECT_TRUE(SavePrintoutPdf(*dm, *printout, path, overprint));
    return PdfWords(path);
}

QRectF PaperBox(double left, double top, double width, double height) {
    return QRectF(left + 10, top + 4, width, height); // the band's margins
}

qlonglong Zl(double zloty) {
    return std::llround(zloty * 10000);
}
