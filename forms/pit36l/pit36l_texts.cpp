// The wording of PIT-36L (4) as the editor and the printed pages show it: the
// titles of the parts, the lines of parts E to J and the heads of part D.
#include "forms/pit36l/pit36l.h"

#include <cstring>
#include <utility>

const char *Pit36LSection(const char *letter) {
    static const std::pair<const char *, const char *> titles[] = {
        {"A", "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"},
        {"B", "B. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA"},
        {"C", "C. INFORMACJE DODATKOWE"},
        {"D", "D. DOCHÓD / STRATA Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ ORAZ DZIAŁÓW "
              "SPECJALNYCH PRODUKCJI ROLNEJ"},
        {"E", "E. ODLICZENIA OD DOCHODU"},
        {"F", "F. KWOTY ZWIĘKSZAJĄCE DOCHÓD LUB ZMNIEJSZAJĄCE STRATĘ Z TYTUŁU UTRATY PRAWA DO "
              "ODLICZEŃ"},
        {"G", "G. OBLICZENIE PODATKU"},
        {"H", "H. PODATEK NALEŻNY I NALEŻNE ZALICZKI"},
        {"I", "I. ZALICZKI WPŁACONE, PODATEK OD ODPŁATNEGO ZBYCIA NIERUCHOMOŚCI I ZRYCZAŁTOWANY "
              "PODATEK DOCHODOWY"},
        {"J", "J. KWOTA DO ZAPŁATY / NADPŁATA"},
        {"K", "K. ZRYCZAŁTOWANY PODATEK, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY, WPŁACONY W "
              "POSZCZEGÓLNYCH MIESIĄCACH"},
        {"L", "L. ODSETKI, O KTÓRYCH MOWA W ART. 22e UST. 1 PKT 4 I UST. 2 USTAWY, W "
              "POSZCZEGÓLNYCH MIESIĄCACH"},
        {"M", "M. NALEŻNE ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1 PKT 1 USTAWY, W "
              "POSZCZEGÓLNYCH MIESIĄCACH / KWARTAŁACH"},
        {"N", "N. INFORMACJA O ZAŁĄCZNIKACH"},
        {"O", "O. INFORMACJE UZUPEŁNIAJĄCE"},
        {"P", "P. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU "
              "PUBLICZNEGO (OPP)"},
        {"Q", "Q. PODPIS PODATNIKA / PEŁNOMOCNIKA"},
        {"R", "R. ADNOTACJE URZĘDU SKARBOWEGO"},
    };
    for (const auto &[key, title] : titles)
        if (std::strcmp(key, letter) == 0)
            return title;
    return "";
}

const char *Pit36LLine(int n) {
    static const std::pair<int, const char *> lines[] = {
        {33, "Straty z lat ubiegłych"},
        {34, "Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a "
             "ustawy\nKwota odliczenia nie może przekroczyć sumy kwot z poz. 25 i 30 "
             "pomniejszonej o kwotę z poz. 33."},
        {35, "Dochód po odliczeniach\nOd sumy kwot z poz. 25 i 30 należy odjąć sumę kwot z poz. "
             "33 i 34."},
        {36, "Kwota odliczeń od dochodu, do których podatnik utracił prawo"},
        {37, "Kwoty zwiększające dochód"},
        {38, "Kwoty zmniejszające stratę z pozarolniczej działalności gospodarczej\nKwota nie "
             "może przekroczyć kwoty z poz. 26."},
        {39, "Kwoty zmniejszające stratę z działów specjalnych produkcji rolnej\nKwota nie może "
             "przekroczyć kwoty z poz. 31."},
        {40, "Strata z pozarolniczej działalności gospodarczej po zmniejszeniu\nOd kwoty z poz. "
             "26 należy odjąć kwotę z poz. 38."},
        {41, "Strata z działów specjalnych produkcji rolnej po zmniejszeniu\nOd kwoty z poz. 31 "
             "należy odjąć kwotę z poz. 39."},
        {42, "Dochód do opodatkowania\nSuma kwot z poz. 35 i 37."},
        {43, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"},
        {44, "Podatek od podstawy obliczenia\n19% kwoty z poz. 43."},
        {45, "Kwoty zwiększające podatek (doliczenia do podatku)"},
        {46, "Podatek zapłacony za granicą, o którym mowa w art. 30c ust. 4 i 5 ustawy\nKwota "
             "nie może przekroczyć kwoty z poz. 44."},
        {47, "Podatek po doliczeniach\nPoz. 44 + poz. 45 - poz. 46"},
        {48, "Składki na ubezpieczenie zdrowotne, o których mowa w art. 27b ust. 1 ustawy\nKwota "
             "odliczenia nie może przekroczyć kwoty z poz. 47."},
        {49, "Podatek po odliczeniu składek\nOd kwoty z poz. 47 należy odjąć kwotę z poz. 48."},
        {50, "Zryczałtowany podatek od dochodu z remanentu likwidacyjnego"},
        {51, "Podatek należny (po zaokrągleniu do pełnych złotych)\nSuma kwot z poz. 49 i 50."},
        {52, "Suma należnych zaliczek\nSuma kwot z poz. 27 i 32."},
        {53, "Różnica między podatkiem należnym a sumą należnych zaliczek\nOd kwoty z poz. 51 "
             "należy odjąć kwotę z poz. 52."},
        {54, "Różnica między sumą należnych zaliczek a podatkiem należnym\nOd kwoty z poz. 52 "
             "należy odjąć kwotę z poz. 51."},
        {55, "Suma zaliczek wpłaconych przez podatnika"},
        {56, "Podatek od dochodu z odpłatnego zbycia nieruchomości i praw, o którym mowa w art. "
             "30e ustawy"},
        {57, "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, "
             "niepobrany przez płatnika"},
        {58, "Zryczałtowany podatek od przychodów (dochodów), o których mowa w art. 30a ust. 1 "
             "pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"},
        {59, "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy\nKwota z poz. "
             "59 nie może przekroczyć kwoty z poz. 58."},
        {60, "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 10 ustawy"},
        {61, "Różnica podatku do zapłaty\nOd kwoty z poz. 58 należy odjąć sumę kwot z poz. 59 i "
             "60."},
        {62, "Nadwyżka podatku zapłaconego za granicą\nOd sumy kwot z poz. 59 i 60 należy odjąć "
             "kwotę z poz. 58."},
        {63, "KWOTA DO ZAPŁATY\nPoz. 51 + poz. 56 + poz. 57 + poz. 61 - poz. 55 - poz. 62"},
        {64, "NADPŁATA\nPoz. 55 + poz. 62 - poz. 51 - poz. 56 - poz. 57 - poz. 61"},
    };
    for (const auto &[pos, text] : lines)
        if (pos == n)
            return text;
    return "";
}

const char *Pit36LIncomeHead(int column) {
    static const char *const heads[] = {
        "Źródła przychodów", "Przychód",       "Koszty uzyskania przychodów",
        "Dochód (2 - 3)",    "Strata (3 - 2)", "Należne zaliczki"};
    return column >= 0 && column < 6 ? heads[column] : "";
}

const char *Pit36LIncomeRow(int row) {
    static const char *const rows[] = {"a. Pozarolnicza działalność gospodarcza",
                                       "b. Działy specjalne produkcji rolnej"};
    return row >= 0 && row < 2 ? rows[row] : "";
}
