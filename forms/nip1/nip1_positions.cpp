// The positions of NIP-1: the purpose and the office (part A), the person's
// identification, addresses and contact (part B), the business, its accounts,
// records, registration and places (part C), the attachments and the
// representative (parts D and E).
#include "forms/common/identificationpositions.h"
#include "forms/nip1/nip1.h"

namespace {

constexpr Position FCount(int n, const char *column, const char *caption) {
    return {n, PosKind::Number, PrintRule::Positive, 0, caption, column, IdField::None, 0};
}

// An address of part C in the residence's pattern, country to post office:
// where the records are (82), the main (100) and another place of business (111).
std::vector<Position> Address(int first) {
    static const char *const captions[] = {
        "Kraj",    "Województwo", "Powiat",      "Gmina",        "Ulica",
        "Nr domu", "Nr lokalu",   "Miejscowość", "Kod pocztowy", "Poczta",
    };
    static const char *const columns[] = {
        "F82",  "F83",  "F84",  "F85",  "F86",  "F87",  "F88",  "F89",  "F90",  "F91",
        "F100", "F101", "F102", "F103", "F104", "F105", "F106", "F107", "F108", "F109",
        "F111", "F112", "F113", "F114", "F115", "F116", "F117", "F118", "F119", "F120",
    };
    const int block = first == 82 ? 0 : first == 100 ? 1 : 2;
    std::vector<Position> out;
    for (int i = 0; i < 10; ++i)
        out.push_back(FText(first + i, columns[block * 10 + i], captions[i]));
    return out;
}

// A bank account from its bank's country; with its resignation box after it.
std::vector<Position> Account(int country, const char *const columns[5]) {
    std::vector<Position> out = {
        FText(country, columns[0], "Kraj siedziby banku"),
        FText(country + 1, columns[1], "Pełna nazwa banku"),
        FText(country + 2, columns[2], "Posiadacz rachunku"),
        FText(country + 3, columns[3], "Numer rachunku"),
    };
    if (columns[4])
        out.push_back(FBox(country + 4, 0, columns[4], "Rezygnacja z rachunku"));
    return out;
}

std::vector<Position> Contact() {
    static const char *const personal[] = {"F53", "F54", "F55", "F56", "F57"};
    return Joined(
        {{FText(50, "F50", "Telefon"), FText(51, "F51", "Faks"), FText(52, "F52", "E-mail")},
         Account(53, personal)});
}

std::vector<Position> Business() {
    static const char *const refund[] = {"F63", "F64", "F65", "F66", nullptr};
    return Joined({
        {
            FDate(58, "F58", "Data rozpoczęcia działalności gospodarczej"),
            FText(59, "F59", "Numer identyfikacyjny REGON"),
            MemoOf(60, "Rodzaj przeważającej działalności", "F60"),
            FText(61, "F61", "Kod PKD"),
            FBox(62, 1, "F62_1", "1. prowadzi zakład pracy chronionej ", kOneAtMost),
            FBox(62, 2, "F62_2", "2. nie prowadzi zakładu pracy chronionej", kOneAtMost),
            FBox(62, 3, "F62_3", "3. prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości"),
        },
        Account(63, refund),
        {FText(67, "F67", "Numer rachunku podany poprzednio")},
    });
}

std::vector<Position> BusinessAccounts() {
    static const char *const first[] = {"F68", "F69", "F70", "F71", "F72"};
    static const char *const second[] = {"F73", "F74", "F75", "F76", "F77"};
    return Joined({Account(68, first), Account(73, second)});
}

std::vector<Position> Records() {
    return Joined({
        {
            FBox(78, 1, "F78_1", "1. księgi rachunkowe", kOneAtMost),
            FBox(78, 2, "F78_2", "2. podatkowa księga przychodów i rozchodów", kOneAtMost),
            FBox(78, 3, "F78_3", "3. inne ewidencje", kOneAtMost),
            FBox(78, 4, "F78_4", "4. nie jest prowadzona", kOneAtMost),
            FBox(79, 1, "F79_1", "1. w biurze rachunkowym lub przez inny podmiot", kOneAtMost),
            FBox(79, 2, "F79_2", "2. we własnym zakresie", kOneAtMost),
            FText(80, "F80", "Numer Identyfikacji Podatkowej"),
            FText(81, "F81", "Nazwa pełna albo nazwisko i imię"),
        },
        Address(82),
    });
}

std::vector<Position> Registration() {
    return Joined({
        {
            FText(92, "F92", "Organ prowadzący ewidencję lub rejestr"),
            FText(93, "F93", "Nazwa rejestru lub ewidencji"),
            FDate(94, "F94", "Data wpisu lub zmiany"),
            FText(95, "F95", "Numer w rejestrze lub ewidencji"),
            FText(96, "F96", "Nazwa pełna"),
            FText(97, "F97", "Nazwa skrócona"),
            FBox(98, 0, "F98", "Adres do korespondencji"),
            FDate(99, "F99", "Data, od której adres jest aktualny"),
        },
        Address(100),
        {
            FBox(110, 1, "F110_1", "1. wykonywanie działalności pod tym adresem", kOneAtMost),
            FBox(110, 2, "F110_2", "2. zakończenie działalności pod tym adresem", kOneAtMost),
        },
        Address(111),
        {FText(121, "F121", "Opis nietypowego miejsca prowadzenia działalności")},
    });
}

std::vector<Position> Attachments() {
    static const char *const documents[] = {
        "1. pełnomocnictwo",
        "2. postanowienie sądu o ustanowieniu kuratora",
        "3. wpis do ewidencji działalności gospodarczej lub rejestru",
        "4. zaświadczenie o numerze identyfikacyjnym REGON",
        "5. dokument potwierdzający uprawnienia do korzystania z lokalu lub nieruchomości "
        "wskazanej w części C.5.1",
        "6. umowa z bankiem lub zaświadczenie dotyczące prowadzenia rachunku wskazanego w "
        "części C.2.1",
        "7. inne",
    };
    static const char *const columns[] = {"F124_1", "F124_2", "F124_3", "F124_4",
                                          "F124_5", "F124_6", "F124_7"};
    std::vector<Position> out = {
        FCount(122, "F122", "Liczba dołączonych formularzy NIP-B"),
        FCount(123, "F123", "Liczba dołączonych formularzy NIP-C lub wykazów"),
    };
    for (int box = 1; box <= 7; ++box)
        out.push_back(FBox(124, box, columns[box - 1], documents[box - 1]));
    return Joined({out,
                   {
                       FText(125, "F125", "Imię"),
                       FText(126, "F126", "Nazwisko"),
                       FText(127, "F127", "Numer Identyfikacji Podatkowej pełnomocnika"),
                       FText(128, "F128", "Adres do korespondencji"),
                       FDate(129, "F129", "Data wypełnienia"),
                   }});
}

} // namespace

const FormDef &Nip1Def() {
    // the form checks its identification itself
    static const FormDef def(
        kNip1, "NIP1", {1, 37, 68, 110},
        Joined({IdentificationPurpose(), IdentificationPerson(), IdentificationChanges(),
                IdentificationForeignIds(), IdentificationResidence(), IdentificationRegistered(),
                Contact(), Business(), BusinessAccounts(), Records(), Registration(),
                Attachments()}),
        {"GetPole", {.catalogue = false}});
    return def;
}
