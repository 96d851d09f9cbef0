// The positions of NIP-3: the purpose and the office (part A), the person's
// identification and addresses (part B), the end of the business (part C),
// the person or representative (part D) and the body passing the form on.
#include "forms/common/identificationpositions.h"
#include "forms/nip3/nip3.h"

namespace {

std::vector<Position> Contact() {
    return {
        FText(50, "F50", "Telefon"),
        FText(51, "F51", "Faks"),
        FText(52, "F52", "E-mail"),
    };
}

std::vector<Position> PartsCD() {
    return {
        FText(53, "F53", "Kraj siedziby banku"),
        FText(54, "F54", "Pełna nazwa banku"),
        FText(55, "F55", "Posiadacz rachunku"),
        FText(56, "F56", "Numer rachunku"),
        FBox(57, 0, "F57", "Rezygnacja z rachunku"),
        FDate(58, "F58", "Data zakończenia działalności gospodarczej"),
        FBox(59, 0, "F59", "Dokument potwierdzający zakończenie działalności"),
        FBox(60, 0, "F60", "Pełnomocnictwo lub postanowienie sądu o ustanowieniu kuratora"),
        FText(61, "F61", "Imię"),
        FText(62, "F62", "Nazwisko"),
        FText(63, "F63", "Numer Identyfikacji Podatkowej pełnomocnika"),
        FText(64, "F64", "Adres do korespondencji"),
        FDate(65, "F65", "Data wypełnienia"),
        FText(67, "F67", "Numer Identyfikacji Podatkowej podmiotu przekazującego"),
        FText(68, "F68", "Pieczęć, pełna nazwa albo nazwisko i imię"),
    };
}

} // namespace

const FormDef &Nip3Def() {
    // the form checks its identification itself
    static const FormDef def(
        kNip3, "Nip3", {1, 37},
        Joined({IdentificationPurpose(), IdentificationPerson(), IdentificationChanges(),
                IdentificationForeignIds(), IdentificationResidence(), IdentificationRegistered(),
                Contact(), PartsCD()}),
        {"GetPole", {.catalogue = false}});
    return def;
}
