// The wording of PIT-38 (4) as the editor and the printed pages show it: the
// titles of the parts.
#include "forms/pit38/pit38.h"

#include <cstring>

const char *Pit38Section(const char *letter) {
    static const std::pair<const char *, const char *> titles[] = {
        {"A", "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"},
        {"B", "B. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA"},
        {"C", "C. DOCHODY / STRATY, O KTÓRYCH MOWA W ART. 30b USTAWY"},
        {"D", "D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"},
        {"E", "E. PODATEK OD ODPŁATNEGO ZBYCIA NIERUCHOMOŚCI I ZRYCZAŁTOWANY PODATEK "
              "DOCHODOWY, KWOTA DO ZAPŁATY / NADPŁATA"},
        {"F", "F. ZRYCZAŁTOWANY PODATEK, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY, WPŁACONY W "
              "POSZCZEGÓLNYCH MIESIĄCACH"},
        {"G", "G. INFORMACJA O ZAŁĄCZNIKACH I INFORMACJE UZUPEŁNIAJĄCE"},
        {"H", "H. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU "
              "PUBLICZNEGO (OPP)"},
        {"I", "I. PODPIS PODATNIKA / PEŁNOMOCNIKA"},
        {"J", "J. ADNOTACJE URZĘDU SKARBOWEGO"},
    };
    for (const auto &[key, title] : titles)
        if (std::strcmp(key, letter) == 0)
            return title;
    return "";
}
