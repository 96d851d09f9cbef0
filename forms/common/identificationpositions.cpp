#include "forms/common/identificationpositions.h"

std::vector<Position> IdentificationPurpose() {
    return {
        Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej"),
        FBox(4, 1, "F4_1", "1. zgłoszenie identyfikacyjne", kOneAtMost),
        FBox(4, 2, "F4_2", "2. zgłoszenie aktualizacyjne", kOneAtMost),
        FText(5, "F5", "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie"),
        FBox(6, 1, "F6_1", "1. nie", kOneAtMost),
        FBox(6, 2, "F6_2", "2. tak", kOneAtMost),
        FText(7, "F7", "Naczelnik urzędu skarbowego poprzednio właściwy"),
    };
}

std::vector<Position> IdentificationPerson() {
    return {
        Ident(kRegisterPesel, IdField::Pesel, "Numer PESEL"),
        FText(8, "F8", "Numer PESEL"),
        Ident(9, IdField::Nazwisko, "Nazwisko"),
        Ident(10, IdField::Imie, "Pierwsze imię"),
        FText(11, "F11", "Drugie imię"),
        FText(12, "F12", "Imię ojca"),
        FText(13, "F13", "Imię matki"),
        Ident(14, IdField::DataUr, "Data urodzenia"),
        FText(15, "F15", "Miejsce urodzenia"),
        FBox(16, 1, "F16_1", "1. kobieta", kOneAtMost),
        FBox(16, 2, "F16_2", "2. mężczyzna", kOneAtMost),
        FText(17, "F17", "Nazwisko rodowe"),
        FText(18, "F18", "Rodzaj dokumentu stwierdzającego tożsamość"),
        FText(19, "F19", "Seria i numer dokumentu stwierdzającego tożsamość"),
        FText(20, "F20", "Obywatelstwo"),
    };
}

std::vector<Position> IdentificationChanges() {
    static const char *const columns[] = {"F21_8",  "F21_9",  "F21_10", "F21_11",
                                          "F21_12", "F21_13", "F21_14", "F21_15",
                                          "F21_17", "F21_18", "F21_19", "F21_20"};
    std::vector<Position> boxes;
    for (const char *column : columns)
        boxes.push_back(FBox(21, QByteArray(column + 4).toInt(), column, ""));
    return boxes;
}

std::vector<Position> IdentificationForeignIds() {
    return {
        FText(22, "F22", "Kraj wydania numeru identyfikacyjnego"),
        FText(23, "F23", "Zagraniczny numer identyfikacyjny"),
        FText(24, "F24", "Kraj wydania numeru identyfikacyjnego"),
        FText(25, "F25", "Zagraniczny numer identyfikacyjny"),
    };
}

std::vector<Position> IdentificationResidence() {
    return {
        FDate(26, "F26", "Data zamieszkania"),     Ident(27, IdField::Kraj, "Kraj"),
        Ident(28, IdField::Wojew, "Województwo"),  Ident(29, IdField::Powiat, "Powiat"),
        Ident(30, IdField::Gmina, "Gmina"),        Ident(31, IdField::Ulica, "Ulica"),
        Ident(32, IdField::Posesja, "Nr domu"),    Ident(33, IdField::Lokal, "Nr lokalu"),
        Ident(34, IdField::Miasto, "Miejscowość"), Ident(35, IdField::KodPoczt, "Kod pocztowy"),
        Ident(36, IdField::Poczta, "Poczta"),
    };
}

std::vector<Position> IdentificationRegistered() {
    return {
        FBox(37, 0, "F37", "Brak adresu zameldowania"),
        FBox(38, 0, "F38", "Adres do korespondencji jest adresem zameldowania"),
        FDate(39, "F39", "Data zameldowania"),
        FText(40, "F40", "Kraj"),
        FText(41, "F41", "Województwo"),
        FText(42, "F42", "Powiat"),
        FText(43, "F43", "Gmina"),
        FText(44, "F44", "Ulica"),
        FText(45, "F45", "Nr domu"),
        FText(46, "F46", "Nr lokalu"),
        FText(47, "F47", "Miejscowość"),
        FText(48, "F48", "Kod pocztowy"),
        FText(49, "F49", "Poczta"),
    };
}
