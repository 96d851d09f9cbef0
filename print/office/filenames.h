#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The names of the files that a taxpayer's whole return is written to.
namespace office {

struct NamedTaxpayer {
    int podatId = 0;
    QString surname, firstName, nip;
};

// Surname, first name and the NIP's digits joined by "_", in ASCII letters,
// digits and "-" alone (Polish letters without their marks, any other
// character a "-"), each part of bounded length: a name that every file system
// takes. "podatnik" when all three are empty.
QString FileStem(const NamedTaxpayer &taxpayer);

// Whether Windows keeps the name for a device (CON, NUL, COM1, …).
bool ReservedOnWindows(const QString &stem);

// The PDF file names of the taxpayers, in their order: no two the same, letter
// case ignored (some file systems ignore it). A name that two taxpayers share,
// or that Windows reserves, gets the PodatId added.
QStringList PdfFileNames(const std::vector<NamedTaxpayer> &taxpayers);

} // namespace office
